<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selezionato</translation>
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
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opzione sconosciuta %1 (vedere --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>l’opzione %1 richiede un valore (vedere --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>l’opzione %1 richiede un valore, come in %2=VALUE (vedere --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, una piccola calcolatrice esatta per il desktop</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Utilizzo: %1 [OPZIONE]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Le opzioni standard di Qt, con uno o due trattini, sono accettate e passate a Qt:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet e -qmljsdebugger anche come -style=STYLE; vedi qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>La calcolatrice richiede un display X o Wayland; senza desktop eseguirla con
xvfb-run. Il manuale: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Memoria in uso</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memoria vuota</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Indicatore di memoria</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Doppio zero</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Separatore tra parte intera e parte decimale</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in gnome-calculator (“Add [+]”)</translatorcomment>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in gnome-calculator (“Calculate Result”)</translatorcomment>
        <translation>Calcola il risultato</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in galculator (“Change sign”), kcalc (“Change sign”)</translatorcomment>
        <translation>Cambia segno</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Numeri negativi/positivi</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Pulisci immissione</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”)</translatorcomment>
        <translation>Pulisci il display</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Pulisci tutto</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Pulisci il display e la memoria</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in gnome-calculator (“Subtract [-]”)</translatorcomment>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in gnome-calculator (“Divide [/]”), kcalc (“Division”)</translatorcomment>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in gnome-calculator (“Multiply [*]”), kcalc (“Multiplication”)</translatorcomment>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Pulisci memoria</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translation>Pulisci la memoria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Somma in memoria</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Aggiungi alla memoria</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Sottrazione dalla memoria</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Sottrai dalla memoria</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>Richiama memoria</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Mostra il contenuto della memoria</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Radice quadrata del numero</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”), kcalc (“Backspace”)</translatorcomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Cancella l’ultima cifra</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Fattoriale</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Fattoriale del numero</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in kcalc (“Reciprocal”)</translatorcomment>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Uno diviso il numero</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Radice di qualsiasi indice</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Radice di qualsiasi indice del numero</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word as in galculator (“Display”); found within gnome-calculator (“Clear Display [Escape]”: “Pulisce il display [Esc]”), kcalc (“&amp;Display font:”: “Carattere del &amp;display:”)</translatorcomment>
        <translation>Display</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”); found within gnome-calculator (“The power of zero is undefined for a negative exponent”: “La potenza di zero non è definita per un esponente negativo”)</translatorcomment>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Eleva il numero a qualsiasi potenza</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Logaritmo naturale del numero (in base e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e alla x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Eleva il numero e a una potenza</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), gnome-calculator (“Percentage [%]”), kcalc (“Percent”)</translatorcomment>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Esprimi in percentuale</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi [Ctrl+P]”)</translatorcomment>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>Il numero pi greco</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Trova il coseno dell’angolo</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Trova il seno dell’angolo</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Trova la tangente dell’angolo</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Trova la cotangente dell’angolo</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Trova l’arcoseno dell’angolo</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Trova l’arcocoseno dell’angolo</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”); found within gnome-calculator (“Arctangent function is undefined for values i and -i”: “La funzione arcotangente non è definita per valori i e -i”)</translatorcomment>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Trova l’arcotangente dell’angolo</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcocotangente</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Trova l’arcocotangente dell’angolo</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”); found within kcalc (“Degrees, radians or grads”: “Gradi, radianti o gradi centesimali”)</translatorcomment>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Modalità gradi</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Gradi, radianti o gradi centesimali”)</translatorcomment>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Modalità radianti</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word found within kcalc (“Degrees, radians or grads”: “Gradi, radianti o gradi centesimali”)</translatorcomment>
        <translation>Gradi centesimali</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Modalità gradi centesimali</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Niente da incollare</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Troppo lungo</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Non è un numero</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuori intervallo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>impossibile aprire un display; senza desktop eseguire: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 non è un fattore di scala utilizzabile: indicare un numero maggiore di 0 e al massimo 16, oppure rimuovere la variabile</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 non è una risoluzione dei caratteri utilizzabile: indicare al massimo 1536 punti per pollice, oppure rimuovere la variabile</translation>
    </message>
</context>
</TS>
