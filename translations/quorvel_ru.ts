<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, выбрано</translation>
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
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>неизвестный параметр %1 (см. --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>параметру %1 нужно значение (см. --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>параметру %1 нужно значение, например %2=VALUE (см. --help)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator, небольшой точный настольный калькулятор</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Использование: %1 [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Стандартные параметры Qt принимаются и передаются Qt, с одним или двумя дефисами:</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style, -stylesheet и -qmljsdebugger также в виде -style=STYLE; см. qt6options(7)).</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>Калькулятору нужен дисплей X или Wayland; без рабочего стола запустите его через
xvfb-run. Руководство: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>Память занята</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Память пуста</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>Индикатор памяти</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>Два нуля</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>Разделитель целой и дробной части</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in gnome-calculator (“Add [+]”)</translatorcomment>
        <translation>Сложить</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in gnome-calculator (“Calculate Result”)</translatorcomment>
        <translation>Вычислить результат</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in kcalc (“Change sign”)</translatorcomment>
        <translation>Сменить знак</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>Отрицательные/положительные числа</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Очистить ввод</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translation>Очистить экран</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>Очистить экран и память</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in gnome-calculator (“Subtract [-]”); found within kcalc (“Subtract from memory”: “Вычесть из числа в памяти”)</translatorcomment>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in gnome-calculator (“Divide [/]”)</translatorcomment>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in gnome-calculator (“Multiply [*]”)</translatorcomment>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Прибавить к памяти</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translation>Добавить в память</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Вычесть из памяти</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translation>Вычесть из памяти</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>Вывести содержимое памяти</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>Квадратный корень из числа</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Стереть последний символ</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Удалить последнюю цифру</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>Факториал</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>Факториал числа</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное число</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>Деление единицы на число</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>Корень любой степени</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>Корень из числа любой степени</translation>
    </message>
    <message>
        <source>Display</source>
        <translatorcomment>Word found within galculator (“Clear display”: “Очистить дисплей”), gnome-calculator (“Clear Display [Escape]”: “Очистить дисплей [Escape]”)</translatorcomment>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in kcalc (“Exponent”); found within galculator (“Power”: “Возведение в степень”), gnome-calculator (“Exponent [^ or **]”: “Возвести в степень [^ или **]”)</translatorcomment>
        <translation>Степень</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>Возвести число в любую степень</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>Натуральный логарифм числа (по основанию e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e в степени x</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>Возвести число e в степень</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), gnome-calculator (“Percentage [%]”), kcalc (“Percent”)</translatorcomment>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>Выразить в процентах</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in gnome-calculator (“Pi (π)”); found within galculator (“Pi”: “Число Пи”), kcalc (“Pi”: “Число Пи”)</translatorcomment>
        <translation>Пи</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translatorcomment>Word as in galculator (“Pi”), gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>Число Пи</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>Найти косинус угла</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>Найти синус угла</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>Найти тангенс угла</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Котангенс</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>Найти котангенс угла</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>Найти арксинус угла</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>Найти арккосинус угла</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>Найти арктангенс угла</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Арккотангенс</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>Найти арккотангенс угла</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”), gnome-calculator (“Degrees”), kcalc (“&amp;Deg”)</translatorcomment>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>Режим градусов</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”), kcalc (“&amp;Rad”)</translatorcomment>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>Режим радиан</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in galculator (“_Gradians”), gnome-calculator (“Gradians”), kcalc (“&amp;Grad”)</translatorcomment>
        <translation>Грады</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>Режим град</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>Нечего вставить</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Слишком длинно</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Не число</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Вне диапазона</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>не удаётся открыть дисплей; без рабочего стола запустите: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 — непригодный коэффициент масштабирования: укажите число больше 0 и не больше 16 или удалите переменную</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 — непригодное разрешение шрифта: укажите не больше 1536 точек на дюйм или удалите переменную</translation>
    </message>
</context>
</TS>
