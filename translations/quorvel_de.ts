<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>Option %1 braucht einen Wert (siehe --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>Option %1 braucht einen Wert, wie in %2=VALUE (siehe --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, ein kleiner, exakter Taschenrechner für den Desktop</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Verwendung: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Die Standardoptionen von Qt, mit einem oder zwei Bindestrichen, gehen an Qt:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet und -qmljsdebugger auch als -style=STYLE; siehe qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>Der Rechner braucht eine X- oder Wayland-Anzeige; ohne Desktop starten Sie ihn
mit xvfb-run. Das Handbuch: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Speicher belegt</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Speicher leer</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Speicheranzeige</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Doppelnull</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Trennzeichen zwischen ganzzahligem Teil und Nachkommastellen</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in galculator (“Sum”), gnome-calculator (“Add [+]”)</translatorcomment>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in gnome-calculator (“Calculate Result”)</translatorcomment>
        <translation>Ergebnis berechnen</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in kcalc (“Change sign”)</translatorcomment>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Negative/positive Zahlen</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”); found within gnome-calculator (“Clear Display [Escape]”: “Die Anzeige löschen [Escape]”)</translatorcomment>
        <translation>Anzeige löschen</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Anzeige und Speicher löschen</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in galculator (“Subtract”), gnome-calculator (“Subtract [-]”); found within kcalc (“Subtract from memory”: “Vom Speicher subtrahieren”)</translatorcomment>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide [/]”)</translatorcomment>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in gnome-calculator (“Multiply [*]”)</translatorcomment>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translatorcomment>Word found within galculator (“Add current display value to memory”: “Aktuell angezeigten Wert zum Speicher addieren”)</translatorcomment>
        <translation>Speicher addieren</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word found within galculator (“Add current display value to memory”: “Aktuell angezeigten Wert zum Speicher addieren”)</translatorcomment>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translatorcomment>Word found within kcalc (“Subtract from memory”: “Vom Speicher subtrahieren”)</translatorcomment>
        <translation>Speicher subtrahieren</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>Speicherabruf</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Speicherinhalt anzeigen</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Quadratwurzel der Zahl</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”), kcalc (“Backspace”)</translatorcomment>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Letzte Ziffer löschen</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Fakultät der Zahl</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in gnome-calculator (“Inverse [Ctrl+I]”)</translatorcomment>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Eins geteilt durch die Zahl</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Wurzel beliebigen Grades</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Wurzel beliebigen Grades aus der Zahl</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word as in galculator (“Display”); found within gnome-calculator (“Clear Display [Escape]”: “Die Anzeige löschen [Escape]”), kcalc (“Button &amp; Display Colors”: “Farbe für Tasten und Anzeige”)</translatorcomment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”); found within kcalc (“Third power”: “Dritte Potenz”)</translatorcomment>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Die Zahl mit beliebigem Exponenten potenzieren</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Natürlicher Logarithmus der Zahl (zur Basis e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e hoch x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Die Zahl e potenzieren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), kcalc (“Percent”)</translatorcomment>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>In Prozent ausdrücken</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>Die Zahl Pi</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Kosinus des Winkels berechnen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Sinus des Winkels berechnen</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Tangens des Winkels berechnen</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Kotangens des Winkels berechnen</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Arcussinus</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Arcussinus des Winkels berechnen</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arcuskosinus</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Arcuskosinus des Winkels berechnen</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Arcustangens</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Arcustangens des Winkels berechnen</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcuskotangens</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Arcuskotangens des Winkels berechnen</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”), kcalc (“&amp;Deg”)</translatorcomment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Modus Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Grad, Bogenmaß oder Gon”)</translatorcomment>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Modus Bogenmaß</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in gnome-calculator (“Gradians”), kcalc (“&amp;Grad”)</translatorcomment>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Modus Gon</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Nichts zum Einfügen</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Zu lang</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Außerhalb des Wertebereichs</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>Anzeige kann nicht geöffnet werden; ohne Desktop starten mit: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 ist kein brauchbarer Skalierungsfaktor: geben Sie eine Zahl über 0 und höchstens 16 an oder entfernen Sie die Variable</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 ist keine brauchbare Schriftauflösung: geben Sie höchstens 1536 Punkte pro Zoll an oder entfernen Sie die Variable</translation>
    </message>
</context>
</TS>
