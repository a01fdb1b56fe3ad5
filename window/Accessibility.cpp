#include "Unit3.h"

#include <QString>
#include <QWidget>

namespace quorvel {

namespace {

struct TAccessibleName {
    const char* Control;
    const char* Name;
};

// What a screen reader says for each control. Captions such as ":" or "П" and the picture keys
// would say nothing useful; the Russian hints become the descriptions.
constexpr TAccessibleName AccessibleNames[] = {
    {"Image1", "Memory in use"},
    {"Image2", "Memory empty"},
    {"Button1", "1"},
    {"Button2", "2"},
    {"Button3", "3"},
    {"Button4", "4"},
    {"Button5", "5"},
    {"Button6", "6"},
    {"Button7", "7"},
    {"Button8", "8"},
    {"Button9", "9"},
    {"Button10", "0"},
    {"Button11", "Double zero"},
    {"Button12", "Decimal separator"},
    {"Button13", "Add"},
    {"Button14", "Equals"},
    {"Button15", "Change sign"},
    {"Button16", "Clear entry"},
    {"Button17", "All clear"},
    {"Button18", "Subtract"},
    {"Button19", "Divide"},
    {"Button20", "Multiply"},
    {"Button21", "Memory clear"},
    {"Button22", "Memory add"},
    {"Button23", "Memory subtract"},
    {"Button24", "Memory recall"},
    {"BitBtn1", "Square root"},
    {"BitBtn2", "Backspace"},
    {"Button25", "Factorial"},
    {"Button26", "Reciprocal"},
    {"BitBtn3", "Root of any degree"},
    {"Edit1", "Display"},
    {"BitBtn4", "Power"},
    {"Button27", "Natural logarithm"},
    {"BitBtn5", "e to the power x"},
    {"Button28", "Percent"},
    {"Button29", "Pi"},
    {"Button30", "Cosine"},
    {"Button31", "Sine"},
    {"Button32", "Tangent"},
    {"Button33", "Cotangent"},
    {"Button34", "Arc sine"},
    {"Button35", "Arc cosine"},
    {"Button36", "Arc tangent"},
    {"Button37", "Arc cotangent"},
    {"RadioButton1", "Degrees"},
    {"RadioButton2", "Radians"},
    {"RadioButton3", "Grads"},
};

} // namespace

void TForm1::SetAccessibleNames() {
    for (const TAccessibleName& entry : AccessibleNames) {
        auto* control =
            findChild<QWidget*>(QString::fromLatin1(entry.Control), Qt::FindDirectChildrenOnly);
        control->setAccessibleName(QString::fromUtf8(entry.Name));
        control->setAccessibleDescription(control->toolTip());
    }
}

} // namespace quorvel
