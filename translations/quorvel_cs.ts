<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, vybráno</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nelze zapisovat na standardní výstup: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>neznámý přepínač %1 (viz --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>přepínač %1 vyžaduje hodnotu (viz --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>přepínač %1 vyžaduje hodnotu, jako v %2=VALUE (viz --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, malá přesná kalkulačka pro pracovní plochu</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Použití: %1 [PŘEPÍNAČ]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>vypíše tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>vypíše verzi a skončí</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Standardní přepínače Qt, s jednou nebo dvěma pomlčkami, jsou předány Qt:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet a -qmljsdebugger také jako -style=STYLE; viz qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>Kalkulačka potřebuje displej X nebo Wayland; bez pracovního prostředí ji spusťte
pomocí xvfb-run. Manuál: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Paměť obsazena</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Paměť prázdná</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Indikátor paměti</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Dvě nuly</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Oddělovač celé a desetinné části</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in galculator (“Sum”)</translatorcomment>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Rovná se</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in gnome-calculator (“Calculate Result”)</translatorcomment>
        <translation>Spočítat výsledek</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in kcalc (“Change sign”)</translatorcomment>
        <translation>Změnit znaménko</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Záporná/kladná čísla</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Smazat vstup</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in gnome-calculator (“Clear Display [Escape]”)</translatorcomment>
        <translation>Smazat displej</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Vyprázdnit vše</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Smazat displej a paměť</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in galculator (“Subtract”)</translatorcomment>
        <translation>Odčítání</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide (÷)”), kcalc (“Division”)</translatorcomment>
        <translation>Dělení</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in galculator (“Multiply”), gnome-calculator (“Multiply (×)”), kcalc (“Multiplication”)</translatorcomment>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Vyčištění paměti</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translation>Vyčistit paměť</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Přičtení do paměti</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Přidat do paměti</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Odečtení z paměti</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Odečíst z paměti</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>Vyvolání paměti</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Zobrazit obsah paměti</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Root [Ctrl+R]”), kcalc (“Square root”)</translatorcomment>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Druhá odmocnina čísla</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”), kcalc (“Backspace”)</translatorcomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Smazat poslední číslici</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Faktoriál</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Faktoriál čísla</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in gnome-calculator (“Inverse [Ctrl+I]”), kcalc (“Reciprocal”)</translatorcomment>
        <translation>Převrácená hodnota</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Jedna dělená číslem</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Odmocnina libovolného stupně</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Odmocnina libovolného stupně z čísla</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word as in galculator (“Display”); found within gnome-calculator (“Clear Display [Escape]”: “Smazat displej [Esc]”), kcalc (“&amp;Display font:”: “Písmo pro &amp;displej:”)</translatorcomment>
        <translation>Displej</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”), gnome-calculator (“Exponent [^ or **]”); found within kcalc (“10 to the power of x”: “x. mocnina 10”)</translatorcomment>
        <translation>Mocnina</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Umocnit číslo na libovolnou mocninu</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Přirozený logaritmus</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Přirozený logaritmus čísla (o základu e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e na mocninu x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Umocnit číslo e</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), kcalc (“Percent”)</translatorcomment>
        <translation>Procento</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Vyjádřit v procentech</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi (π)”), kcalc (“Pi”)</translatorcomment>
        <translation>Pí</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translatorcomment>Word found within gnome-calculator (“Pi [Ctrl+P]”: “Ludolfovo číslo Pí [Ctrl+P]”)</translatorcomment>
        <translation>Číslo pí</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Najít kosinus úhlu</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Najít sinus úhlu</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in kcalc (“Tangent”); found within gnome-calculator (“Arctangent function is undefined for values i and -i”: “Funkce arkus tangens není definována pro hodnoty i a -i”)</translatorcomment>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Najít tangens úhlu</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Najít kotangens úhlu</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Najít arkussinus úhlu</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Najít arkuskosinus úhlu</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Najít arkustangens úhlu</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arkuskotangens</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Najít arkuskotangens úhlu</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”); found within kcalc (“Degrees, radians or grads”: “Stupně, radiány nebo grady”)</translatorcomment>
        <translation>Stupně</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Režim stupňů</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Stupně, radiány nebo grady”)</translatorcomment>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Režim radiánů</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word found within gnome-calculator (“gradian,gradians,grad”: “gradián,gradiány,gradiánů,grad,grady,gradů,gon,gony,gonů”), kcalc (“Degrees, radians or grads”: “Stupně, radiány nebo grady”)</translatorcomment>
        <translation>Grady</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Režim gradů</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Není co vložit</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Příliš dlouhé</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Není číslo</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Mimo rozsah</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>nelze otevřít displej; bez pracovního prostředí spusťte: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 není použitelný faktor měřítka: zadejte číslo větší než 0 a nejvýše 16, nebo proměnnou zrušte</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 není použitelné rozlišení písma: zadejte nejvýše 1536 bodů na palec, nebo proměnnou zrušte</translation>
    </message>
</context>
</TS>
