#include "Engine.h"
#include "NumberText.h"

namespace quorvel {

namespace {

Extended Reciprocal(Extended x) {
    return Div(1, x);
}

Extended Percent(Extended x) {
    return Mul(x, PercentFactor);
}

} // namespace

// The result is shown from the extended value, so it may lie beyond the double range ("1E600").
void TCalcEngine::ShowFunction(Extended (*function)(Extended), TKeyCode keyCode) {
    Show(function(Shown()));
    LastKey = keyCode;
}

// Square root; a display of "0" stays as it is.
void TCalcEngine::BitBtn1Click() {
    if (Window.DisplayText() == "0") {
        return;
    }
    ShowFunction(Sqrt, KeyCode::SquareRoot);
}

void TCalcEngine::Button26Click() {
    ShowFunction(Reciprocal, KeyCode::Reciprocal);
}

void TCalcEngine::Button27Click() {
    ShowFunction(Ln, KeyCode::Logarithm);
}

void TCalcEngine::BitBtn5Click() {
    ShowFunction(Exp, KeyCode::Exponential);
}

void TCalcEngine::Button28Click() {
    ShowFunction(Percent, KeyCode::Percent);
}

// "h!": the factorial of a whole number from 2 to 170, multiplied in doubles.
void TCalcEngine::Button25Click() {
    const std::string text = Window.DisplayText();
    if (text == "0") {
        return;
    }
    const Extended x = Shown();
    const std::int64_t whole = RoundToInteger(x);
    if (x != static_cast<Extended>(whole) || !(x > 1)) {
        return; // not a whole number above 1: nothing to show, and no error
    }
    // The text itself must read as an integer: "5,0" and "1E15" fail although whole.
    const std::int32_t n = ParseInteger(text);
    double product = 1;
    for (std::int32_t i = 1; i <= n; ++i) {
        StoreDouble(Mul(product, i), product); // overflows at 171
    }
    Show(product);
    LastKey = KeyCode::Factorial;
}

} // namespace quorvel
