<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, geselecteerd</translation>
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
        <translation>kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>onbekende optie %1 (zie --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>optie %1 vereist een waarde (zie --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>optie %1 vereist een waarde, zoals in %2=VALUE (zie --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, een kleine, exacte rekenmachine voor het bureaublad</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Gebruik: %1 [OPTIE]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>De standaardopties van Qt, met een of twee streepjes, worden aan Qt doorgegeven:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet en -qmljsdebugger ook als -style=STYLE; zie qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>De rekenmachine heeft een X- of Wayland-scherm nodig; start hem zonder bureaublad
met xvfb-run. De handleiding: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Geheugen in gebruik</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Geheugen leeg</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Geheugenindicator</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Dubbele nul</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Scheidingsteken tussen het gehele en het gebroken deel</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in gnome-calculator (“Add [+]”); found within kcalc (“Add display to memory”: “Getal in het scherm optellen bij geheugen”)</translatorcomment>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translation>Resultaat berekenen</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in kcalc (“Change sign”)</translatorcomment>
        <translation>Ander teken</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Negatieve/positieve getallen</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Invoer wissen</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in gnome-calculator (“Clear Display [Escape]”)</translatorcomment>
        <translation>Scherm leegmaken</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Scherm en geheugen leegmaken</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in gnome-calculator (“Subtract [-]”); found within kcalc (“Subtract from memory”: “Aftrekken van geheugen”)</translatorcomment>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in gnome-calculator (“Divide [/]”), kcalc (“Division”)</translatorcomment>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in gnome-calculator (“Multiply [*]”), kcalc (“Multiplication”)</translatorcomment>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Bij geheugen optellen</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Bij inhoud geheugen optellen</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Aftrekken van geheugen</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translation>Van inhoud geheugen aftrekken</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>Getal uit geheugen</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Inhoud van het geheugen tonen</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Vierkantswortel van het getal</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in kcalc (“Backspace”)</translatorcomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Laatste cijfer wissen</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Faculteit</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Faculteit van het getal</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in kcalc (“Reciprocal”); found within gnome-calculator (“Inverse”: “Omgekeerde waarde”)</translatorcomment>
        <translation>Omgekeerde</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Eén gedeeld door het getal</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Wortel van willekeurige graad</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Wortel van willekeurige graad uit het getal</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word found within gnome-calculator (“Clear Display [Escape]”: “Scherm leegmaken [Escape]”), kcalc (“Add display to memory”: “Getal in het scherm optellen bij geheugen”)</translatorcomment>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in kcalc (“pow”); found within gnome-calculator (“The power of zero is undefined for a negative exponent”: “Nul tot een negatieve macht verheffen is niet gedefinieerd”)</translatorcomment>
        <translation>Macht</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Het getal tot een willekeurige macht verheffen</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Natuurlijke logaritme</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Natuurlijke logaritme van het getal (met grondtal e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e tot de macht x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Het getal e tot een macht verheffen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in kcalc (“Percent”)</translatorcomment>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Uitdrukken in procenten</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>Het getal pi</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in gnome-calculator (“Cosine”); found within kcalc (“Cosine”: “Cosinus hyperbolicus”)</translatorcomment>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Cosinus van de hoek bepalen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Sinus van de hoek bepalen</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Tangens van de hoek bepalen</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Cotangens van de hoek bepalen</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”); found within gnome-calculator (“Inverse sine is undefined for values outside [-1, 1]”: “Arcsinus is niet gedefinieerd voor waarden buiten [-1, 1]”)</translatorcomment>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Arcsinus van de hoek bepalen</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”); found within gnome-calculator (“Inverse cosine is undefined for values outside [-1, 1]”: “Arccosinus is niet gedefinieerd voor waarden buiten [-1, 1]”)</translatorcomment>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Arccosinus van de hoek bepalen</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Arctangens</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Arctangens van de hoek bepalen</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arccotangens</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Arccotangens van de hoek bepalen</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in gnome-calculator (“Degrees”); found within kcalc (“Degrees, radians or grads”: “Graden, radialen of decimale graad”)</translatorcomment>
        <translation>Graden</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Modus graden</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Graden, radialen of decimale graad”)</translatorcomment>
        <translation>Radialen</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Modus radialen</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in gnome-calculator (“Gradians”)</translatorcomment>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Modus gon</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Niets om te plakken</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Te lang</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Geen getal</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Buiten bereik</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>kan geen scherm openen; start zonder bureaublad met: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 is geen bruikbare schaalfactor: geef een getal boven 0 en hoogstens 16, of verwijder de variabele</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 is geen bruikbare letterresolutie: geef hoogstens 1536 punten per inch, of verwijder de variabele</translation>
    </message>
</context>
</TS>
