<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, вибрано</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не вдалося записати до стандартного виведення: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>невідомий параметр %1 (див. --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>параметр %1 потребує значення (див. --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>параметр %1 потребує значення, як у %2=VALUE (див. --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, невеликий точний калькулятор для стільниці</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Використання: %1 [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показати версію і вийти</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Стандартні параметри Qt, з одним або двома дефісами, приймаються і передаються Qt:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet і -qmljsdebugger також як -style=STYLE; див. qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>Калькулятору потрібен дисплей X або Wayland; без стільниці запустіть його через
xvfb-run. Підручник: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Пам’ять зайнята</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Пам’ять порожня</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Індикатор пам’яті</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Два нулі</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Роздільник цілої та дробової частини</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in galculator (“Add”); found within kcalc (“Add to memory”: “Додати до даних у пам&apos;яті”)</translatorcomment>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in galculator (“Enter”)</translatorcomment>
        <translation>Обчислити результат</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in galculator (“Change sign”), kcalc (“Change sign”)</translatorcomment>
        <translation>Змінити знак</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Від’ємні/додатні числа</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Очистити введення</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”)</translatorcomment>
        <translation>Очистити дисплей</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Очистити дисплей і пам’ять</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in galculator (“Subtract”); found within kcalc (“Subtract from memory”: “Відняти від того, що в пам&apos;яті”)</translatorcomment>
        <translation>Відняти</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide (÷)”)</translatorcomment>
        <translation>Поділити</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in galculator (“Multiply”), gnome-calculator (“Multiply (×)”)</translatorcomment>
        <translation>Помножити</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Очистити пам’ять</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Очистити пам’ять</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Додати до пам’яті</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>Додати до даних у пам’яті</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Відняти від пам’яті</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>Відняти від того, що в пам’яті</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>Виклик з пам’яті</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Показати вміст пам’яті</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Квадратний корінь з числа</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”), kcalc (“Backspace”)</translatorcomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Вилучити останню цифру</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), kcalc (“Factorial”); found within gnome-calculator (“Factorial is only defined for non-negative real numbers”: “Факторіал припустимий лише для невід&apos;ємних дійсних чисел”)</translatorcomment>
        <translation>Факторіал</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Факторіал числа</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обернене число</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Одиниця, поділена на число</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Корінь будь-якого степеня</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Корінь будь-якого степеня з числа</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word found within galculator (“Clear display”: “Очистити дисплей”)</translatorcomment>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word found within gnome-calculator (“The power of zero is undefined for a negative exponent”: “Степінь від нуля не визначена для від&apos;ємних експонент”)</translatorcomment>
        <translation>Степінь</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Піднести число до будь-якого степеня</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in kcalc (“Natural log”)</translatorcomment>
        <translation>Натуральний логарифм</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Натуральний логарифм числа (за основою e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e у степені x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Піднести число e до степеня</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), kcalc (“Percent”)</translatorcomment>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Виразити у відсотках</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi (π)”)</translatorcomment>
        <translation>Пі</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>Число пі</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Знайти косинус кута</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Знайти синус кута</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in kcalc (“Tangent”)</translatorcomment>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Знайти тангенс кута</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Котангенс</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Знайти котангенс кута</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Знайти арксинус кута</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Знайти арккосинус кута</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word found within kcalc (“Inverse hyperbolic tangent”: “Гіперболічний арктангенс”)</translatorcomment>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Знайти арктангенс кута</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Арккотангенс</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Знайти арккотангенс кута</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”); found within kcalc (“Degrees, radians or grads”: “Градуси, радіани і гради”)</translatorcomment>
        <translation>Градуси</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Режим градусів</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “Градуси, радіани і гради”)</translatorcomment>
        <translation>Радіани</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Режим радіанів</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in galculator (“_Gradians”), gnome-calculator (“Gradians”); found within kcalc (“Degrees, radians or grads”: “Градуси, радіани і гради”)</translatorcomment>
        <translation>Гради</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Режим градів</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Нічого вставити</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Занадто довго</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Не число</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Поза діапазоном</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>не вдалося відкрити дисплей; без стільниці запустіть: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 — непридатний коефіцієнт масштабування: вкажіть число, більше за 0 і не більше за 16, або вилучіть змінну</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 — непридатна роздільна здатність шрифту: вкажіть не більше 1536 точок на дюйм або вилучіть змінну</translation>
    </message>
</context>
</TS>
