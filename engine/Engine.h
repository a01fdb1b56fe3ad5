#pragma once

#include "Extended.h"
#include "WindowOps.h"

#include <cstdint>
#include <string>

namespace quorvel {

// The calculator's variables under their own names. Codes are short texts compared exactly.
struct TEngineState {
    std::int32_t InputLimit = 0; // characters a typed number may reach
    std::int32_t NewChain = 0;   // 1: the next operation key or "=" starts a chain from the display
    std::int32_t EqualsDone = 0; // 1: "=" was the last operation
    double Operand = 0;          // the right-hand number, parsed from the display
    double Accumulator = 0;      // the running result
    double MemoryValue = 0;      // the memory register
    double RepeatOperand = 0;    // the right-hand number that a repeated "=" applies again
    std::string PendingOp;       // "+", "-", "*", "/", "root(n)", "step(n)" or empty
    std::string AngleUnit;       // "degrees", "radians" or "grads"
    std::string LastKey;         // the code of the last key handled

    bool operator==(const TEngineState&) const = default;
};

// One method per key, each holding that key's whole action; a failure propagates as an
// exception after whatever the key changed before the failing step.
class TCalcEngine : private TEngineState {
public:
    TCalcEngine(IWindowOps& window, char separator);

    const TEngineState& State() const { return *this; }
    char Separator() const { return DecimalSeparator; }
    void SetSeparator(char separator) { DecimalSeparator = separator; }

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
    void Button13Click() { OperationKey("+"); }
    void Button18Click() { OperationKey("-"); }
    void Button20Click() { OperationKey("*"); }
    void Button19Click() { OperationKey("/"); }
    void BitBtn3Click() { StartRootOrPower("root(n)", "root(x,n)"); }
    void BitBtn4Click() { StartRootOrPower("step(n)", "x^n"); }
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
    void RadioButton1Click() { AngleUnit = "degrees"; }
    void RadioButton2Click() { AngleUnit = "radians"; }
    void RadioButton3Click() { AngleUnit = "grads"; }

private:
    void ApplyPending();
    void NormalizeEntry();

    void ClearBeforeTyping();
    void DigitKey(char digit);
    void OperationKey(const char* code);
    void StartRootOrPower(const char* pendingCode, const char* keyCode);
    void MemoryAddOrSubtract(bool subtract, const char* keyCode);
    void LightLamp();
    void UnlightLamp();
    void ShowFunction(Extended (*function)(Extended), const char* keyCode);
    double ThresholdedTrig(bool cosine);
    void ShowTrigQuotient(bool cotangent, const char* keyCode);
    void InverseTrig(Extended (*radians)(Extended), const char* keyCode);
    std::string Show(Extended value) const;

    IWindowOps& Window;
    char DecimalSeparator;
};

} // namespace quorvel
