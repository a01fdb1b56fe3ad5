#pragma once

#include <stdexcept>
#include <string_view>

namespace quorvel {

// The codes PendingOp, LastKey and AngleUnit hold. They stay short texts compared exactly, as the
// calculator has always kept them, but each field has a type of its own that only this file can
// make: a bare or misspelt text, or a code of another field, does not compile where a code is
// expected. A code made with no text is the empty one a field holds before it is first set.
template <typename TKind> class TCode {
public:
    constexpr TCode() = default;

    constexpr std::string_view Text() const { return Value; }
    constexpr bool Empty() const { return Value.empty(); }

    friend constexpr bool operator==(TCode a, TCode b) { return a.Value == b.Value; }

private:
    friend TKind;
    consteval explicit TCode(std::string_view text) : Value(text) {}

    std::string_view Value;
};

struct PendingCode;
struct KeyCode;
struct AngleCode;
using TPendingCode = TCode<PendingCode>;
using TKeyCode = TCode<KeyCode>;
using TAngleCode = TCode<AngleCode>;

// PendingOp: the operation the next operation key or "=" applies.
struct PendingCode {
    static constexpr TPendingCode Add{"+"};
    static constexpr TPendingCode Subtract{"-"};
    static constexpr TPendingCode Multiply{"*"};
    static constexpr TPendingCode Divide{"/"};
    static constexpr TPendingCode Root{"root(n)"};
    static constexpr TPendingCode Power{"step(n)"};
};

// LastKey: the key handled last. The four operation keys use their PendingOp code.
struct KeyCode {
    static constexpr TKeyCode Add{PendingCode::Add.Text()};
    static constexpr TKeyCode Subtract{PendingCode::Subtract.Text()};
    static constexpr TKeyCode Multiply{PendingCode::Multiply.Text()};
    static constexpr TKeyCode Divide{PendingCode::Divide.Text()};
    static constexpr TKeyCode DoubleZero{"00"};
    static constexpr TKeyCode Separator{"."};
    static constexpr TKeyCode Backspace{"<-"};
    static constexpr TKeyCode ChangeSign{"+/-"};
    static constexpr TKeyCode Pi{"pi"};
    static constexpr TKeyCode Root{"root(x,n)"};
    static constexpr TKeyCode Power{"x^n"};
    static constexpr TKeyCode Equals{"="};
    static constexpr TKeyCode ClearEntry{"c/ce"};
    static constexpr TKeyCode ClearAll{"ac"};
    static constexpr TKeyCode MemoryClear{"mc"};
    static constexpr TKeyCode MemoryAdd{"m+"};
    static constexpr TKeyCode MemorySubtract{"m-"};
    static constexpr TKeyCode MemoryRecall{"mr"};
    static constexpr TKeyCode SquareRoot{"sqrt(x)"};
    static constexpr TKeyCode Reciprocal{"1/x"};
    static constexpr TKeyCode Logarithm{"ln"};
    static constexpr TKeyCode Exponential{"e^x"};
    static constexpr TKeyCode Percent{"%"};
    static constexpr TKeyCode Factorial{"h!"};
    static constexpr TKeyCode Sine{"sin"};
    static constexpr TKeyCode Cosine{"cos"};
    static constexpr TKeyCode Tangent{"tg"};
    static constexpr TKeyCode Cotangent{"ctg"};
    static constexpr TKeyCode ArcSine{"arcsin"};
    static constexpr TKeyCode ArcCosine{"arccos"};
    static constexpr TKeyCode ArcTangent{"arctg"};
    static constexpr TKeyCode ArcCotangent{"arcctg"};
    static constexpr TKeyCode Paste{"paste"}; // a number pasted, not a key; no handler asks for it

    // A digit key's code is its digit.
    static constexpr TKeyCode Digit(char digit) {
        if (digit < '0' || digit > '9') {
            throw std::logic_error("a digit key's code is a digit");
        }
        return Digits[digit - '0'];
    }

private:
    static constexpr TKeyCode Digits[] = {
        TKeyCode("0"), TKeyCode("1"), TKeyCode("2"), TKeyCode("3"), TKeyCode("4"),
        TKeyCode("5"), TKeyCode("6"), TKeyCode("7"), TKeyCode("8"), TKeyCode("9")};
};

// AngleUnit: the unit the trigonometric keys read and show angles in.
struct AngleCode {
    static constexpr TAngleCode Degrees{"degrees"};
    static constexpr TAngleCode Radians{"radians"};
    static constexpr TAngleCode Grads{"grads"};
};

// One of the four arithmetic operations: the PendingOp codes "=" repeats, and the LastKey codes
// after which a typed digit starts a new number.
template <typename TKind> constexpr bool IsArithmeticCode(TCode<TKind> code) {
    return code == TKind::Add || code == TKind::Subtract || code == TKind::Multiply ||
           code == TKind::Divide;
}

} // namespace quorvel
