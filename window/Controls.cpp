#include "Controls.h"

namespace quorvel {

namespace {
constexpr auto Picture = TControlType::Picture;
constexpr auto Notice = TControlType::Notice;
constexpr auto Push = TControlType::PushButton;
constexpr auto Bitmap = TControlType::BitmapButton;
constexpr auto Display = TControlType::Display;
constexpr auto Radio = TControlType::RadioButton;

constexpr TFontStyle Digits{"Arial", -24, true};
constexpr TFontStyle Keys{"Arial", -19, true};
constexpr TFontStyle Trig{"Arial", -16, true};
constexpr TFontStyle ArcTrig{"Arial", -9, true};
constexpr TFontStyle Plain{};
} // namespace

const TFontStyle WindowFont{"MS Sans Serif", -11};

// clang-format off
const std::array<TControlRow, 49> ControlTable = {{
    {"Image1", Picture, 256, 56, 17, 17, ":/pictures/lamp-lit.xpm", Plain, nullptr, NoTabStop, false},
    {"Image2", Picture, 256, 56, 17, 17, ":/pictures/lamp-unlit.xpm", Plain, "Индикатор памяти", NoTabStop},
    {"Label1", Notice, 34, 324, 230, 13, "Quorvel Calculator v1.1 © Quorvel", {"MS Sans Serif", -11}, nullptr, NoTabStop},
    {"Button1", Push, 8, 240, 33, 33, "1", Digits, nullptr, 0},
    {"Button2", Push, 48, 240, 33, 33, "2", Digits, nullptr, 1},
    {"Button3", Push, 88, 240, 33, 33, "3", Digits, nullptr, 2},
    {"Button4", Push, 8, 200, 33, 33, "4", Digits, nullptr, 3},
    {"Button5", Push, 48, 200, 33, 33, "5", Digits, nullptr, 4},
    {"Button6", Push, 88, 200, 33, 33, "6", Digits, nullptr, 5},
    {"Button7", Push, 8, 160, 33, 33, "7", Digits, nullptr, 6},
    {"Button8", Push, 48, 160, 33, 33, "8", Digits, nullptr, 7},
    {"Button9", Push, 88, 160, 33, 33, "9", Digits, nullptr, 8},
    {"Button10", Push, 8, 280, 33, 33, "0", Digits, nullptr, 9},
    {"Button11", Push, 48, 280, 33, 33, "00", Digits, nullptr, 10},
    {"Button12", Push, 88, 280, 33, 33, ".", Digits, "Разделитель целой и дробной части", 11},
    {"Button13", Push, 128, 240, 33, 33, "+", Digits, "Сложить", 12},
    {"Button14", Push, 168, 280, 33, 33, "=", Digits, "Вычислить результат", 13},
    {"Button15", Push, 88, 80, 33, 33, "+/-", {"Arial", -20, true}, "Отрицательные/положительные числа", 14},
    {"Button16", Push, 8, 120, 33, 33, "CE", Keys, "Очистить экран", 15},
    {"Button17", Push, 8, 80, 33, 33, "AC", Keys, "Очистить экран и память", 16},
    {"Button18", Push, 128, 280, 33, 33, "-", Digits, "Вычесть", 17},
    {"Button19", Push, 128, 200, 33, 33, ":", {"Arial", -24, true, false, true}, "Разделить", 18},
    {"Button20", Push, 128, 160, 33, 33, "x", {"Franklin Gothic Medium", -24, true}, "Умножить", 19},
    {"Button21", Push, 48, 120, 33, 33, "MC", Keys, "Очистить память", 20},
    {"Button22", Push, 168, 120, 33, 33, "M+", Keys, "Добавить в память", 21},
    {"Button23", Push, 128, 120, 33, 33, "M-", Keys, "Вычесть из памяти", 22},
    {"Button24", Push, 88, 120, 33, 33, "MR", Keys, "Вывести содержимое памяти", 23},
    {"BitBtn1", Bitmap, 168, 160, 33, 33, ":/pictures/sqrt.png", Plain, "Квадратный корень из числа", 24},
    {"BitBtn2", Bitmap, 48, 80, 33, 33, ":/pictures/backspace.png", Keys, "Удалить последнюю цифру", 25},
    {"Button25", Push, 168, 200, 33, 33, "h!", Keys, "Факториал числа", 26},
    {"Button26", Push, 168, 240, 33, 33, "1/x", Keys, "Деление единицы на число", 27},
    {"BitBtn3", Bitmap, 168, 80, 33, 33, ":/pictures/root.png", Plain, "Корень из числа любой степени", 28},
    {"Edit1", Display, 16, 8, 257, 41, "", {"Garamond", -25}, nullptr, 29},
    {"BitBtn4", Bitmap, 208, 80, 33, 33, ":/pictures/power.png", Plain, "Возвести число в любую степень", 30},
    {"Button27", Push, 248, 80, 33, 33, "ln", Keys, "Натуральный логарифм числа (по основанию e)", 31},
    {"BitBtn5", Bitmap, 208, 120, 33, 33, ":/pictures/exp.png", Plain, "Возвести число e в степень", 32},
    {"Button28", Push, 248, 120, 33, 33, "%", Keys, "Выразить в процентах", 33},
    {"Button29", Push, 128, 80, 33, 33, "П", {"Monotype Corsiva", -19, true, true}, "Число Пи", 34},
    {"Button30", Push, 208, 200, 33, 33, "cos", Trig, "Найти косинус угла", 35},
    {"Button31", Push, 208, 160, 33, 33, "sin", Trig, "Найти синус угла", 36},
    {"Button32", Push, 208, 240, 33, 33, "tg", Trig, "Найти тангенс угла", 37},
    {"Button33", Push, 208, 280, 33, 33, "ctg", Trig, "Найти котангенс угла", 38},
    {"Button34", Push, 248, 160, 33, 33, "arcsin", ArcTrig, "Найти арксинус угла", 39},
    {"Button35", Push, 248, 200, 33, 33, "arccos", ArcTrig, "Найти арккосинус угла", 40},
    {"Button36", Push, 248, 240, 33, 33, "arctg", ArcTrig, "Найти арктангенс угла", 41},
    {"Button37", Push, 248, 280, 33, 33, "arcctg", ArcTrig, "Найти арккотангенс угла", 42},
    {"RadioButton1", Radio, 16, 56, 49, 17, "Deg", Plain, "Режим градусов", 43, true, true},
    {"RadioButton2", Radio, 56, 56, 49, 17, "Rad", Plain, "Режим радиан", 44},
    {"RadioButton3", Radio, 96, 56, 49, 17, "Grad", Plain, "Режим град", 45},
}};
// clang-format on

} // namespace quorvel
