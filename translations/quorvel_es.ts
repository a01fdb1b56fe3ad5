<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, seleccionado</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opción desconocida %1 (vea --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>la opción %1 necesita un valor (vea --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>la opción %1 necesita un valor, como en %2=VALUE (vea --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, una calculadora de escritorio pequeña y exacta</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Uso: %1 [OPCIÓN]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Las opciones estándar de Qt, con uno o dos guiones, se aceptan y se pasan a Qt:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet y -qmljsdebugger también como -style=STYLE; vea qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>La calculadora necesita una pantalla X o Wayland; sin escritorio, ejecútela con
xvfb-run. El manual: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Memoria en uso</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memoria vacía</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Indicador de memoria</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Doble cero</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translatorcomment>Word as in galculator (“Decimal point”)</translatorcomment>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Separador de la parte entera y la parte decimal</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in galculator (“Add”), gnome-calculator (“Add [+]”)</translatorcomment>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in gnome-calculator (“Calculate Result”)</translatorcomment>
        <translation>Calcular el resultado</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in galculator (“Change sign”), kcalc (“Change sign”)</translatorcomment>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Números negativos/positivos</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”)</translatorcomment>
        <translation>Borrar pantalla</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in galculator (“Reset calculator (clear all)”), kcalc (“Clear all”)</translatorcomment>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Borrar la pantalla y la memoria</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in galculator (“Subtract”), gnome-calculator (“Subtract [-]”); found within kcalc (“Subtract from memory”: “Restar de la memoria”)</translatorcomment>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide [/]”)</translatorcomment>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in galculator (“Multiply”), gnome-calculator (“Multiply [*]”)</translatorcomment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translation>Borrar la memoria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Sumar a la memoria</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Añadir a la memoria</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Restar de memoria</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Restar de la memoria</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memoria</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Mostrar el contenido de la memoria</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Raíz cuadrada del número</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”), kcalc (“Backspace”)</translatorcomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Borrar el último dígito</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Factorial del número</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in kcalc (“Reciprocal”)</translatorcomment>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Uno dividido por el número</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Raíz de cualquier grado</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Raíz de cualquier grado del número</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word found within galculator (“Add current display value to memory”: “Añadir el contenido de la pantalla a la memoria”), gnome-calculator (“Clear Display [Escape]”: “Limpiar la pantalla [Escape]”), kcalc (“&amp;Display font:”: “Tipo &amp;de letra para la pantalla:”)</translatorcomment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”); found within kcalc (“Third power”: “Tercera potencia”)</translatorcomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Elevar el número a cualquier potencia</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Logaritmo natural del número (en base e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e elevado a x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Elevar el número e a una potencia</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), gnome-calculator (“Percentage [%]”), kcalc (“Percent”)</translatorcomment>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Expresar como porcentaje</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>El número pi</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Hallar el coseno del ángulo</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Hallar el seno del ángulo</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Hallar la tangente del ángulo</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Hallar la cotangente del ángulo</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Hallar el arcoseno del ángulo</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Hallar el arcocoseno del ángulo</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”); found within gnome-calculator (“Arctangent function is undefined for values i and -i”: “La función arcotangente no está definida para valores i y -i”)</translatorcomment>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Hallar la arcotangente del ángulo</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcocotangente</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Hallar la arcocotangente del ángulo</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”), kcalc (“&amp;Deg”)</translatorcomment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Modo grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Grados, radianes o gradianes”)</translatorcomment>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Modo radianes</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in galculator (“_Gradians”), gnome-calculator (“Gradians”); found within kcalc (“Degrees, radians or grads”: “Grados, radianes o gradianes”)</translatorcomment>
        <translation>Gradianes</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Modo gradianes</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Nada que pegar</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Demasiado largo</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>No es un número</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuera de rango</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>no se puede abrir una pantalla; sin escritorio, ejecute: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 no es un factor de escala utilizable: indique un número mayor que 0 y como mucho 16, o elimine la variable</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 no es una resolución de fuente utilizable: indique como mucho 1536 puntos por pulgada, o elimine la variable</translation>
    </message>
</context>
</TS>
