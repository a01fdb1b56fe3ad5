<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, sélectionné</translation>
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
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>l’option %1 demande une valeur (voir --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>l’option %1 demande une valeur, comme dans %2=VALUE (voir --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, une petite calculatrice de bureau exacte</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Usage&#xa0;: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Les options standard de Qt, avec un ou deux tirets, sont transmises à Qt&#xa0;:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet, -qmljsdebugger aussi en -style=STYLE&#xa0;; voir qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>La calculatrice a besoin d’un affichage X ou Wayland&#xa0;; sans bureau, lancez-la avec
xvfb-run. Le manuel&#xa0;: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Mémoire vide</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Indicateur de mémoire</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Double zéro</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translatorcomment>Word as in kcalc (“Decimal point”)</translatorcomment>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Séparateur de la partie entière et de la partie décimale</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in gnome-calculator (“Add [+]”)</translatorcomment>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translation>Calculer le résultat</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in galculator (“Change sign”), kcalc (“Change sign”)</translatorcomment>
        <translation>Changer le signe</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Nombres négatifs/positifs</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”)</translatorcomment>
        <translation>Effacer l’affichage</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Effacer l’affichage et la mémoire</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in gnome-calculator (“Subtract [-]”)</translatorcomment>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide [/]”), kcalc (“Division”)</translatorcomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in galculator (“Multiply”), gnome-calculator (“Multiply [*]”), kcalc (“Multiplication”)</translatorcomment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Effacement de mémoire</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Addition en mémoire</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add display to memory”)</translatorcomment>
        <translation>Ajouter au contenu de la mémoire</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Soustraction en mémoire</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Soustraire au contenu de la mémoire</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>Rappel de mémoire</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Afficher le contenu de la mémoire</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square Foot”), kcalc (“Square root”)</translatorcomment>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Racine carrée du nombre</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in kcalc (“Backspace”)</translatorcomment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Effacer le dernier chiffre</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Factorielle du nombre</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in gnome-calculator (“Inverse [Ctrl+I]”), kcalc (“Reciprocal”); found within galculator (“Inverse mode”: “Mode inverse”)</translatorcomment>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Un divisé par le nombre</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Racine de degré quelconque</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Racine de degré quelconque du nombre</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word as in galculator (“Display”); found within gnome-calculator (“Clear Display [Escape]”: “Efface l’affichage [Échap]”), kcalc (“&amp;Display font:”: “Police &amp;d&apos;affichage&#xa0;:”)</translatorcomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”); found within kcalc (“10 to the power of x”: “10 à la puissance x”)</translatorcomment>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Élever le nombre à une puissance quelconque</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), kcalc (“Natural log”)</translatorcomment>
        <translation>Logarithme naturel</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Logarithme naturel du nombre (en base e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e à la puissance x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Élever le nombre e à une puissance</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in gnome-calculator (“Percentage [%]”), kcalc (“Percent”)</translatorcomment>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Exprimer en pourcentage</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi (π)”), kcalc (“Pi”)</translatorcomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>Le nombre pi</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Calculer le cosinus de l’angle</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Calculer le sinus de l’angle</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Calculer la tangente de l’angle</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Calculer la cotangente de l’angle</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Calculer l’arc sinus de l’angle</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Calculer l’arc cosinus de l’angle</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Calculer l’arc tangente de l’angle</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arc cotangente</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Calculer l’arc cotangente de l’angle</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”); found within kcalc (“Degrees, radians or grads”: “Degrés, radians ou grades”)</translatorcomment>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Mode degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Degrés, radians ou grades”)</translatorcomment>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Mode radians</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in galculator (“_Gradians”), gnome-calculator (“Gradians”); found within kcalc (“Degrees, radians or grads”: “Degrés, radians ou grades”)</translatorcomment>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Mode grades</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Rien à coller</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Trop long</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Pas un nombre</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Hors limites</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>impossible d’ouvrir un affichage&#xa0;; sans bureau, lancez&#xa0;: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 n’est pas un facteur d’échelle utilisable&#xa0;: donnez un nombre supérieur à 0 et au plus 16, ou retirez la variable</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 n’est pas une résolution de police utilisable&#xa0;: donnez au plus 1536 points par pouce, ou retirez la variable</translation>
    </message>
</context>
</TS>
