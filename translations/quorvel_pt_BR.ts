<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selecionado</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opção desconhecida %1 (veja --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>a opção %1 precisa de um valor (veja --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>a opção %1 precisa de um valor, como em %2=VALUE (veja --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, uma pequena calculadora exata para a área de trabalho</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Uso: %1 [OPÇÃO]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>As opções padrão do Qt são aceitas e passadas ao Qt, com um ou dois traços iniciais:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet e -qmljsdebugger também como -style=STYLE; veja qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>A calculadora precisa de uma tela X ou Wayland; sem área de trabalho, execute-a
com xvfb-run. O manual: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Memória em uso</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memória vazia</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Indicador de memória</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Zero duplo</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Separador da parte inteira e da parte fracionária</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in gnome-calculator (“Add [+]”); found within kcalc (“Add display to memory”: “Adicionar dados do visor à memória”)</translatorcomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translation>Calcular o resultado</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in kcalc (“Change sign”)</translatorcomment>
        <translation>Alterar sinal</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Números negativos/positivos</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Limpar entrada</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in gnome-calculator (“Clear Display [Escape]”)</translatorcomment>
        <translation>Limpar o visor</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Limpar o visor e a memória</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in gnome-calculator (“Subtract [-]”); found within kcalc (“Subtract from memory”: “Subtrair da memória”)</translatorcomment>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in gnome-calculator (“Divide [/]”)</translatorcomment>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in gnome-calculator (“Multiply [*]”)</translatorcomment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Limpar a memória</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Limpar a memória</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Somar à memória</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Adicionar à memória</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Subtrair da memória</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Subtrair da memória</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memória</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Mostrar o conteúdo da memória</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Raiz quadrada do número</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in kcalc (“Backspace”)</translatorcomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Apagar o último dígito</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Fatorial</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Fatorial do número</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in kcalc (“Reciprocal”)</translatorcomment>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Um dividido pelo número</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Raiz de qualquer índice</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Raiz de qualquer índice do número</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word found within gnome-calculator (“Clear Display [Escape]”: “Limpar o visor [Tecla Esc]”), kcalc (“&amp;Display font:”: “Fonte &amp;do visor:”)</translatorcomment>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”); found within gnome-calculator (“The power of zero is undefined for a negative exponent”: “A potência de zero é indefinida para um expoente negativo”), kcalc (“10 to the power of x”: “10 elevado a potência de x”)</translatorcomment>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Elevar o número a qualquer potência</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Logaritmo natural do número (na base e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e elevado a x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Elevar o número e a uma potência</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in gnome-calculator (“Percentage [%]”), kcalc (“Percent”)</translatorcomment>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Expressar em porcentagem</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>O número pi</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Calcular o cosseno do ângulo</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Calcular o seno do ângulo</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Calcular a tangente do ângulo</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Calcular a cotangente do ângulo</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Calcular o arco seno do ângulo</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Calcular o arco cosseno do ângulo</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Calcular o arco tangente do ângulo</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arco cotangente</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Calcular o arco cotangente do ângulo</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in gnome-calculator (“Degrees”), kcalc (“&amp;Deg”)</translatorcomment>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Modo graus</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Graus, radianos ou grados”)</translatorcomment>
        <translation>Radianos</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Modo radianos</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in gnome-calculator (“Gradians”); found within kcalc (“Degrees, radians or grads”: “Graus, radianos ou grados”)</translatorcomment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Modo grados</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Nada para colar</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Longo demais</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Não é um número</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fora do intervalo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>não foi possível abrir uma tela; sem área de trabalho, execute: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 não é um fator de escala utilizável: informe um número maior que 0 e no máximo 16, ou remova a variável</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 não é uma resolução de fonte utilizável: informe no máximo 1536 pontos por polegada, ou remova a variável</translation>
    </message>
</context>
</TS>
