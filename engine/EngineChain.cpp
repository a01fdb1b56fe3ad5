#include "Engine.h"
#include "NumberText.h"

namespace quorvel {

TCalcEngine::TCalcEngine(IWindowOps& window, char separator)
    : Window(window), DecimalSeparator(separator) {}

std::string TCalcEngine::Show(Extended value) const {
    return Format(value, DecimalSeparator);
}

void TCalcEngine::FormActivate() {
    InputLimit = 15;
    NewChain = 1;
    UnlightLamp();
    Window.SetDisplayText("0");
    AngleUnit = AngleCode::Degrees;
    Window.FocusEqualsKey();
}

void TCalcEngine::ApplyPending() {
    const bool chainGoesOn = NewChain == 0 && EqualsDone == 0;
    const Extended accumulator = Accumulator;
    const Extended operand = Operand;
    if (PendingOp == PendingCode::Add && chainGoesOn) {
        StoreDouble(Add(accumulator, operand), Accumulator);
    }
    if (PendingOp == PendingCode::Subtract && chainGoesOn) {
        StoreDouble(Sub(accumulator, operand), Accumulator);
    }
    if (PendingOp == PendingCode::Multiply && chainGoesOn) {
        StoreDouble(Mul(accumulator, operand), Accumulator);
    }
    if (PendingOp == PendingCode::Divide && chainGoesOn) {
        StoreDouble(Div(accumulator, operand), Accumulator);
    }
    if (PendingOp == PendingCode::Root && chainGoesOn) {
        const Extended logarithm =
            Ln(accumulator); // before 1 / degree: -8 with degree 0 is invalid
        StoreDouble(Exp(Mul(logarithm, Div(1, operand))), Accumulator);
    }
    if (PendingOp == PendingCode::Power && chainGoesOn) {
        StoreDouble(Exp(Mul(Ln(accumulator), operand)), Accumulator);
    }
    if (NewChain == 1) {
        Accumulator = Operand;
        NewChain = 0;
    }
}

// A display of "0" is the number 0 here, unlike for the other keys: "5 - 0 =" shows 5.
void TCalcEngine::OperationKey(std::string_view code) {
    StoreDouble(Parse(Window.DisplayText(), DecimalSeparator), Operand);
    ApplyPending();
    PendingOp = code;
    Window.SetDisplayText(Show(Accumulator));
    EqualsDone = 0;
    LastKey = code;
}

void TCalcEngine::StartRootOrPower(std::string_view pendingCode, std::string_view keyCode) {
    StoreDouble(Parse(Window.DisplayText(), DecimalSeparator), Operand);
    ApplyPending();
    PendingOp = pendingCode;
    Window.SetDisplayText("0"); // the degree or exponent is typed as a new number
    EqualsDone = 0;
    LastKey = keyCode;
}

void TCalcEngine::Button14Click() {
    const std::string text = Window.DisplayText();
    StoreDouble(Parse(text, DecimalSeparator), Operand);
    ApplyPending();
    NewChain = 1;
    EqualsDone = 1;
    if (LastKey != KeyCode::Equals) {
        StoreDouble(Parse(text, DecimalSeparator), RepeatOperand);
    } else {
        // Repeating: the accumulator was just reloaded from the display as shown.
        const Extended accumulator = Accumulator;
        const Extended repeat = RepeatOperand;
        if (PendingOp == PendingCode::Add) {
            StoreDouble(Add(accumulator, repeat), Accumulator);
        } else if (PendingOp == PendingCode::Subtract) {
            StoreDouble(Sub(accumulator, repeat), Accumulator);
        } else if (PendingOp == PendingCode::Multiply) {
            StoreDouble(Mul(accumulator, repeat), Accumulator);
        } else if (PendingOp == PendingCode::Divide) {
            StoreDouble(Div(accumulator, repeat), Accumulator);
        }
    }
    LastKey = KeyCode::Equals;
    Window.SetDisplayText(Show(Accumulator));
}

void TCalcEngine::Button16Click() {
    Window.SetDisplayText("0");
    Accumulator = 0;
    LastKey = KeyCode::ClearEntry;
}

void TCalcEngine::Button17Click() {
    Window.SetDisplayText("0");
    MemoryValue = 0;
    Accumulator = 0;
    UnlightLamp();
    LastKey = KeyCode::ClearAll;
}

void TCalcEngine::LightLamp() {
    Window.SetImageVisible(TImage::Image2, false);
    Window.SetImageVisible(TImage::Image1, true);
}

void TCalcEngine::UnlightLamp() {
    Window.SetImageVisible(TImage::Image2, true);
    Window.SetImageVisible(TImage::Image1, false);
}

} // namespace quorvel
