#include "Engine.h"
#include "NumberText.h"

#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

Extended Root(Extended radicand, Extended degree) {
    // ln before 1 / degree: -8 with degree 0 is an invalid operation, not a division by zero.
    const Extended logarithm = Ln(radicand);
    return Exp(Mul(logarithm, Div(1, degree)));
}

Extended Power(Extended base, Extended exponent) {
    return Exp(Mul(Ln(base), exponent));
}

// The checked steps a pending operation applies to the accumulator and the operand.
using TOperation = Extended (*)(Extended, Extended);

// Returned rather than applied here: a fault of the four operations then unwinds no frame of its
// own, which keeps a chain that fails key after key (a division by zero pending) quick.
TOperation OperationOf(TPendingCode pending) {
    constexpr std::pair<TPendingCode, TOperation> operations[] = {
        {PendingCode::Add, Add},    {PendingCode::Subtract, Sub}, {PendingCode::Multiply, Mul},
        {PendingCode::Divide, Div}, {PendingCode::Root, Root},    {PendingCode::Power, Power},
    };
    for (const auto& [code, operation] : operations) {
        if (code == pending) {
            return operation;
        }
    }
    throw std::logic_error("no operation is pending");
}

} // namespace

TCalcEngine::TCalcEngine(IWindowOps& window, char separator)
    : Window(window), DecimalSeparator(separator) {}

Extended TCalcEngine::Shown() const {
    return Parse(Window.DisplayText(), DecimalSeparator);
}

void TCalcEngine::Show(Extended value) {
    Window.SetDisplayText(Format(value, DecimalSeparator));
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
    if (NewChain == 0 && EqualsDone == 0 && !PendingOp.Empty()) {
        StoreDouble(OperationOf(PendingOp)(Accumulator, Operand), Accumulator);
    }
    if (NewChain == 1) {
        Accumulator = Operand;
        NewChain = 0;
    }
}

// "+", "-", "x" and ":". A display of "0" is the number 0 here, unlike for the other keys:
// "5 - 0 =" shows 5.
void TCalcEngine::OperationKey(TPendingCode pendingCode, TKeyCode keyCode) {
    StoreDouble(Shown(), Operand);
    ApplyPending();
    PendingOp = pendingCode;
    Show(Accumulator);
    EqualsDone = 0;
    LastKey = keyCode;
}

// The root and power keys: the degree or exponent is typed next, as a new number.
void TCalcEngine::StartRootOrPower(TPendingCode pendingCode, TKeyCode keyCode) {
    StoreDouble(Shown(), Operand);
    ApplyPending();
    PendingOp = pendingCode;
    Window.SetDisplayText("0");
    EqualsDone = 0;
    LastKey = keyCode;
}

// "=": ends the chain; pressed again, repeats the last of the four operations with its operand.
void TCalcEngine::Button14Click() {
    StoreDouble(Shown(), Operand);
    ApplyPending();
    NewChain = 1;
    EqualsDone = 1;
    if (LastKey != KeyCode::Equals) {
        RepeatOperand = Operand; // the display as just stored
    } else if (IsArithmeticCode(PendingOp)) {
        // Repeating: the accumulator was just reloaded from the display as shown.
        StoreDouble(OperationOf(PendingOp)(Accumulator, RepeatOperand), Accumulator);
    }
    LastKey = KeyCode::Equals;
    Show(Accumulator);
}

// "CE": clears the entry.
void TCalcEngine::Button16Click() {
    Window.SetDisplayText("0");
    Accumulator = 0;
    LastKey = KeyCode::ClearEntry;
}

// "AC": clears the entry and the memory.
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
