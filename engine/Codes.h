#pragma once

#include <string_view>

namespace quorvel {

// The codes PendingOp, LastKey and AngleUnit hold. They stay short texts compared exactly, as the
// calculator has always kept them; each is named once here, so a misspelt code does not compile.

// PendingOp: the operation the next operation key or "=" applies.
namespace PendingCode {
inline constexpr std::string_view Add = "+";
inline constexpr std::string_view Subtract = "-";
inline constexpr std::string_view Multiply = "*";
inline constexpr std::string_view Divide = "/";
inline constexpr std::string_view Root = "root(n)";
inline constexpr std::string_view Power = "step(n)";
} // namespace PendingCode

// LastKey: the key handled last. A digit key's code is its digit; the four operation keys use
// their PendingOp code.
namespace KeyCode {
inline constexpr std::string_view DoubleZero = "00";
inline constexpr std::string_view Separator = ".";
inline constexpr std::string_view Backspace = "<-";
inline constexpr std::string_view ChangeSign = "+/-";
inline constexpr std::string_view Pi = "pi";
inline constexpr std::string_view Root = "root(x,n)";
inline constexpr std::string_view Power = "x^n";
inline constexpr std::string_view Equals = "=";
inline constexpr std::string_view ClearEntry = "c/ce";
inline constexpr std::string_view ClearAll = "ac";
inline constexpr std::string_view MemoryClear = "mc";
inline constexpr std::string_view MemoryAdd = "m+";
inline constexpr std::string_view MemorySubtract = "m-";
inline constexpr std::string_view MemoryRecall = "mr";
inline constexpr std::string_view SquareRoot = "sqrt(x)";
inline constexpr std::string_view Reciprocal = "1/x";
inline constexpr std::string_view Logarithm = "ln";
inline constexpr std::string_view Exponential = "e^x";
inline constexpr std::string_view Percent = "%";
inline constexpr std::string_view Factorial = "h!";
inline constexpr std::string_view Sine = "sin";
inline constexpr std::string_view Cosine = "cos";
inline constexpr std::string_view Tangent = "tg";
inline constexpr std::string_view Cotangent = "ctg";
inline constexpr std::string_view ArcSine = "arcsin";
inline constexpr std::string_view ArcCosine = "arccos";
inline constexpr std::string_view ArcTangent = "arctg";
inline constexpr std::string_view ArcCotangent = "arcctg";
inline constexpr std::string_view Paste = "paste"; // a number pasted, not a key: nothing tests it
} // namespace KeyCode

// AngleUnit: the unit the trigonometric keys read and show angles in.
namespace AngleCode {
inline constexpr std::string_view Degrees = "degrees";
inline constexpr std::string_view Radians = "radians";
inline constexpr std::string_view Grads = "grads";
} // namespace AngleCode

// One of the four arithmetic operations: the PendingOp codes "=" repeats, and the LastKey codes
// after which a typed digit starts a new number.
constexpr bool IsArithmeticCode(std::string_view code) {
    return code == PendingCode::Add || code == PendingCode::Subtract ||
           code == PendingCode::Multiply || code == PendingCode::Divide;
}

} // namespace quorvel
