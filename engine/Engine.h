#pragma once

#include "Codes.h"
#include "Extended.h"
#include "PasteText.h"
#include "WindowOps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

struct TKeyBinding;

// What a paste did: the number took, or the paste rule refused the text (and nothing changed). A
// paste computes nothing, so unlike a key it has no fault to report.
struct TPasteTaken {
    bool operator==(const TPasteTaken&) const = default;
};
using TPasteResult = std::variant<TPasteTaken, TPasteRefusal>;

// The calculator's variables under their own names. Codes are short texts compared exactly, each
// named in Codes.h.
struct TEngineState {
    std::int32_t InputLimit = 0; // characters a typed number may reach
    std::int32_t NewChain = 0;   // 1: the next operation key or "=" starts a chain from the display
    std::int32_t EqualsDone = 0; // 1: "=" was the last operation
    double Operand = 0;          // the right-hand number, parsed from the display
    double Accumulator = 0;      // the running result
    double MemoryValue = 0;      // the memory register
    double RepeatOperand = 0;    // the right-hand number that a repeated "=" applies again
    TPendingCode PendingOp;      // empty before the first operation
    TAngleCode AngleUnit;        // empty until FormActivate
    TKeyCode LastKey;            // the last key handled; empty before the first

    bool operator==(const TEngineState&) const = default;
};

// One method per key, each holding that key's whole action; a failure propagates as an
// exception after whatever the key changed before the failing step. Whatever shows the engine
// presses keys through Press, which turns a failure into the error box's text.
class TCalcEngine : private TEngineState {
public:
    TCalcEngine(IWindowOps& window, char separator);

    const TEngineState& State() const { return *this; }

    // Presses a key as a click on it does: runs its handler, unless it is the angle switch
    // already selected, which runs nothing. Returns the error box's text when the handler
    // failed, or nothing when it ran to its end. This is the program's one catch: the window,
    // the driver and the fuzz target all press keys here.
    std::optional<std::string> Press(const TKeyBinding& key);

    // Pastes a number: the display shows what the paste rule (PasteText.h) makes of the
    // clipboard's text and LastKey becomes "paste"; a text the rule refuses changes nothing, and
    // the result says why. Focus, lamp, PendingOp and the numbers stay as they are.
    TPasteResult Paste(std::string_view clipboard);

    void FormActivate();

    // Number entry.
    void Button1Click() { DigitKey('1'); }
    void Button2Click() { DigitKey('2'); }
    void Button3Click() { DigitKey('3'); }
    void Button4Click() { DigitKey('4'); }
    void Button5Click() { DigitKey('5'); }
    void Button6Click() { DigitKey('6'); }
    void Button7Click() { DigitKey('7'); }
    void Button8Click() { DigitKey('8'); }
    void Button9Click() { DigitKey('9'); }
    void Button10Click() { DigitKey('0'); }
    void Button11Click(); // "00"
    void Button12Click(); // decimal separator
    void BitBtn2Click();  // backspace
    void Button15Click(); // "+/-"
    void Button29Click(); // pi

    // The operation chain.
    void Button13Click() { OperationKey(PendingCode::Add, KeyCode::Add); }
    void Button18Click() { OperationKey(PendingCode::Subtract, KeyCode::Subtract); }
    void Button20Click() { OperationKey(PendingCode::Multiply, KeyCode::Multiply); }
    void Button19Click() { OperationKey(PendingCode::Divide, KeyCode::Divide); }
    void BitBtn3Click() { StartRootOrPower(PendingCode::Root, KeyCode::Root); }
    void BitBtn4Click() { StartRootOrPower(PendingCode::Power, KeyCode::Power); }
    void Button14Click(); // "="
    void Button16Click(); // "CE"
    void Button17Click(); // "AC"

    // Memory.
    void Button21Click(); // "MC"
    void Button22Click(); // "M+"
    void Button23Click(); // "M-"
    void Button24Click(); // "MR"

    // One-operand functions.
    void BitBtn1Click();  // square root
    void Button26Click(); // "1/x"
    void Button27Click(); // "ln"
    void BitBtn5Click();  // e to a power
    void Button28Click(); // "%"
    void Button25Click(); // "h!"

    // Trigonometry and angle units.
    void Button31Click(); // "sin"
    void Button30Click(); // "cos"
    void Button32Click(); // "tg"
    void Button33Click(); // "ctg"
    void Button34Click(); // "arcsin"
    void Button35Click(); // "arccos"
    void Button36Click(); // "arctg"
    void Button37Click(); // "arcctg"
    void RadioButton1Click() { AngleUnit = AngleCode::Degrees; }
    void RadioButton2Click() { AngleUnit = AngleCode::Radians; }
    void RadioButton3Click() { AngleUnit = AngleCode::Grads; }

private:
    void ApplyPending();
    void NormalizeEntry();

    void ClearBeforeTyping();
    void DigitKey(char digit);
    void OperationKey(TPendingCode pendingCode, TKeyCode keyCode);
    void StartRootOrPower(TPendingCode pendingCode, TKeyCode keyCode);
    void MemoryAddOrSubtract(bool subtract, TKeyCode keyCode);
    void LightLamp();
    void UnlightLamp();
    void ShowFunction(Extended (*function)(Extended), TKeyCode keyCode);
    Extended DisplayedAngle();
    double ThresholdedTrig(bool cosine);
    void ShowTrigQuotient(bool cotangent, TKeyCode keyCode);
    void InverseTrig(Extended (*radians)(Extended), TKeyCode keyCode);
    Extended Shown() const;    // the displayed number; EConvertError when the text is none
    void Show(Extended value); // formats a number into the display

    IWindowOps& Window;
    char DecimalSeparator;
};

} // namespace quorvel
