<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, wybrano</translation>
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
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>nieznana opcja %1 (zob. --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>opcja %1 wymaga wartości (zob. --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>opcja %1 wymaga wartości, jak w %2=VALUE (zob. --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, mały, dokładny kalkulator na pulpit</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Użycie: %1 [OPCJA]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Standardowe opcje Qt, z jednym lub dwoma myślnikami, są przekazywane do Qt:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet i -qmljsdebugger także jako -style=STYLE; zob. qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>Kalkulator wymaga ekranu X lub Wayland; bez pulpitu należy go uruchomić przez
xvfb-run. Podręcznik: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Pamięć zajęta</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Pamięć pusta</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Wskaźnik pamięci</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Podwójne zero</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Separator części całkowitej i ułamkowej</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in galculator (“Add”)</translatorcomment>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translation>Oblicz wynik</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in galculator (“Change sign”), kcalc (“Change sign”)</translatorcomment>
        <translation>Zmień znak</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Liczby ujemne/dodatnie</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Wyczyść wpis</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”)</translatorcomment>
        <translation>Wyczyść wyświetlacz</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Wyczyść wyświetlacz i pamięć</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in galculator (“Subtract”)</translatorcomment>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide (÷)”), kcalc (“Division”)</translatorcomment>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in galculator (“Multiply”), gnome-calculator (“Multiply (×)”), kcalc (“Multiplication”)</translatorcomment>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Wyczyść pamięć</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Wyczyść pamięć</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Dodaj do pamięci</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Dodaj do pamięci</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Odejmij od pamięci</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Odejmij od pamięci</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Przywołaj z pamięci</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Wyświetl zawartość pamięci</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Pierwiastek kwadratowy z liczby</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in kcalc (“Backspace”)</translatorcomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Usuń ostatnią cyfrę</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Silnia</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Silnia liczby</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in kcalc (“Reciprocal”)</translatorcomment>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Jeden podzielony przez liczbę</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Pierwiastek dowolnego stopnia</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Pierwiastek dowolnego stopnia z liczby</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word found within galculator (“Clear display”: “Wyczyść wyświetlacz”), gnome-calculator (“Clear Display [Escape]”: “Czyści wyświetlacz [Escape]”), kcalc (“Result Display”: “Wyświetlacz wyniku”)</translatorcomment>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”); found within gnome-calculator (“The power of zero is undefined for a negative exponent”: “Potęga zera jest nieokreślona dla ujemnego wykładnika”), kcalc (“Third power”: “Trzecia potęga”)</translatorcomment>
        <translation>Potęga</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Podnieś liczbę do dowolnej potęgi</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Logarytm naturalny liczby (o podstawie e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e do potęgi x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Podnieś liczbę e do potęgi</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), gnome-calculator (“Percentage [%]”), kcalc (“Percent”)</translatorcomment>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Wyraź w procentach</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>Liczba pi</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Oblicz cosinus kąta</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Oblicz sinus kąta</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Oblicz tangens kąta</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Oblicz cotangens kąta</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Oblicz arcus sinus kąta</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Oblicz arcus cosinus kąta</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Oblicz arcus tangens kąta</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcus cotangens</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Oblicz arcus cotangens kąta</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”); found within kcalc (“Degrees, radians or grads”: “Stopnie, radiany lub grady”)</translatorcomment>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Tryb stopni</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Stopnie, radiany lub grady”)</translatorcomment>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Tryb radianów</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in gnome-calculator (“Gradians”); found within kcalc (“Degrees, radians or grads”: “Stopnie, radiany lub grady”)</translatorcomment>
        <translation>Grady</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Tryb gradów</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Nie ma czego wkleić</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Za długie</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>To nie jest liczba</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Poza zakresem</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>nie można otworzyć ekranu; bez pulpitu należy uruchomić: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 nie jest użytecznym współczynnikiem skalowania: podaj liczbę większą od 0 i nie większą niż 16 albo usuń zmienną</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 nie jest użyteczną rozdzielczością czcionki: podaj najwyżej 1536 punktów na cal albo usuń zmienną</translation>
    </message>
</context>
</TS>
