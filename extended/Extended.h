#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

// The checks below look for infinities and NaNs; an optimiser told that there are none removes
// them, and every fault would go unseen.
#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__
#error "the calculator needs IEEE infinities and NaNs: build it without -ffast-math"
#endif

namespace quorvel {

// The 80-bit extended format, in software: a sign, a 15-bit biased exponent and a 64-bit
// significand whose integer bit is explicit, with gradual underflow, infinities and NaNs. Every
// step on it is rounded once, to nearest with ties to even, so a value is the same on every
// processor. Only the encodings arithmetic produces are made: the integer bit is set exactly when
// the exponent field is not 0, and an infinity's fraction is 0.
//
// Exponents come three ways. The field holds the biased exponent (Exponent()). The arithmetic
// writes a finite nonzero value as MPFR does, 0.1xxx x 2^e, so that it lies in [2^(e-1), 2^e)
// (BinaryExponent(), FromSignificand()). Constants are written by the exponent of their lowest
// bit (FromBits()).
class Extended {
public:
    static constexpr int Bias = 16383;
    static constexpr std::uint16_t MaxField = 0x7FFF; // infinities and NaNs
    static constexpr std::uint64_t IntegerBit = 1ULL << 63;
    // The format's range, as e: the smallest subnormal value is 2^-16445, the smallest normal one
    // 2^-16382, and every finite value lies below 2^16384.
    static constexpr int MinBinaryExponent = -16444;
    static constexpr int MinNormalBinaryExponent = -16381;
    static constexpr int MaxBinaryExponent = 16384;

    constexpr Extended() = default;

    // Exact: every double is an extended value.
    constexpr Extended(double value) { *this = FromDouble(value); }
    // The platform's long double is no extended value on most processors: it never enters.
    Extended(long double) = delete;

    // Exact for every integer of up to 64 bits.
    template <std::integral TInteger>
    requires(!std::same_as<TInteger, bool>) constexpr Extended(TInteger value) {
        const bool negative = value < 0;
        // Through the unsigned type, so the most negative value has a magnitude too.
        const auto bits = static_cast<std::uint64_t>(value);
        *this = FromInteger(negative, negative ? 0 - bits : bits);
    }

    // A value from its fields; the caller gives one of the encodings described above.
    static constexpr Extended FromFields(bool negative, std::uint16_t exponent,
                                         std::uint64_t significand) {
        Extended value;
        value.SignAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
        value.Bits = significand;
        return value;
    }

    // significand x 2^(e - 64), its top bit set: a value of the format, the subnormal ones too
    // (whose bits below the format's last the caller has made zero).
    static constexpr Extended FromSignificand(bool negative, int e, std::uint64_t significand) {
        if (e < MinNormalBinaryExponent) {
            return FromFields(negative, 0, significand >> (MinNormalBinaryExponent - e));
        }
        return FromFields(negative, static_cast<std::uint16_t>(e - 1 + Bias), significand);
    }

    static constexpr Extended Infinity() { return FromFields(false, MaxField, IntegerBit); }
    static constexpr Extended NaN() { return FromFields(false, MaxField, IntegerBit | 1ULL << 62); }
    static constexpr Extended Largest() { return FromFields(false, MaxField - 1, ~0ULL); }
    static constexpr Extended SmallestNormal() { return FromFields(false, 1, IntegerBit); }

    constexpr bool IsNegative() const { return (SignAndExponent & 0x8000) != 0; }
    constexpr std::uint16_t Exponent() const { return SignAndExponent & MaxField; }
    constexpr std::uint64_t Significand() const { return Bits; }
    constexpr bool IsNaN() const { return Exponent() == MaxField && Bits != IntegerBit; }
    constexpr bool IsInfinite() const { return Exponent() == MaxField && Bits == IntegerBit; }
    constexpr bool IsFinite() const { return Exponent() != MaxField; }
    constexpr bool IsZero() const { return Exponent() == 0 && Bits == 0; }
    // Zero, or below the smallest normal value.
    constexpr bool IsZeroOrSubnormal() const { return Exponent() == 0; }
    // e of a finite nonzero value, a subnormal one too: the value lies in [2^(e-1), 2^e).
    constexpr int BinaryExponent() const {
        return IsZeroOrSubnormal() ? MinNormalBinaryExponent - std::countl_zero(Bits)
                                   : Exponent() - Bias + 1;
    }

    constexpr Extended Abs() const { return FromFields(false, Exponent(), Bits); }
    constexpr Extended operator-() const { return FromFields(!IsNegative(), Exponent(), Bits); }

    // IEEE comparisons: a NaN is unordered, and the two zeros are equal.
    friend constexpr bool operator==(Extended a, Extended b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) {
            return std::partial_ordering::unordered;
        }
        if (a.IsZero() && b.IsZero()) {
            return std::partial_ordering::equivalent;
        }
        if (a.IsNegative() != b.IsNegative()) {
            return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // The encodings of one sign are ordered as the magnitudes: exponent first.
        const auto magnitude = [](Extended x) { return std::pair(x.Exponent(), x.Bits); };
        const auto order = magnitude(a) <=> magnitude(b);
        return a.IsNegative() ? 0 <=> order : order <=> 0;
    }

private:
    std::uint64_t Bits = 0;
    std::uint16_t SignAndExponent = 0;
    static_assert(sizeof(Bits) == 8);

    static constexpr Extended FromInteger(bool negative, std::uint64_t magnitude);
    static constexpr Extended FromDouble(double value);
};

constexpr Extended Extended::FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) {
        return FromFields(negative, 0, 0);
    }
    const int shift = std::countl_zero(magnitude);
    return FromSignificand(negative, 64 - shift, magnitude << shift);
}

constexpr Extended Extended::FromDouble(double value) {
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    // The bits of a double are a number, not bytes: the same on either byte order.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
    if (exponent == 0x7FF) {
        // An infinity, or a NaN keeping its payload and made quiet.
        return FromFields(negative, MaxField,
                          fraction == 0 ? IntegerBit : IntegerBit | 1ULL << 62 | fraction << 11);
    }
    if (exponent == 0) {
        if (fraction == 0) {
            return FromFields(negative, 0, 0);
        }
        // A subnormal double is a normal extended value: fraction x 2^-1074.
        const int shift = std::countl_zero(fraction);
        return FromSignificand(negative, -1074 + 64 - shift, fraction << shift);
    }
    return FromSignificand(negative, exponent - 1022, IntegerBit | fraction << 11);
}

// Constants whose last bit matters are built from their significand bits, not decimal literals:
// significand x 2^exponentOfLowestBit, a normal value of the format.
constexpr Extended FromBits(std::uint64_t significand, int exponentOfLowestBit) {
    const int shift = std::countl_zero(significand);
    return Extended::FromSignificand(false, exponentOfLowestBit + 64 - shift, significand << shift);
}

// One unit above the extended value nearest to pi, as the trigonometric keys use it.
inline constexpr Extended Pi = FromBits(0xC90FDAA22168C236ULL, -62);
// Sines, cosines and angles below this (the extended value nearest 1E-14) are taken as zero.
inline constexpr Extended ZeroThreshold = FromBits(0xB424DC35095CD80FULL, -110);
// Percent multiplies by the extended value nearest 0.01; dividing by 100 would round differently.
inline constexpr Extended PercentFactor = FromBits(0xA3D70A3D70A3D70AULL, -70);
// log2(e) rounded to the extended format, the factor of e to a power.
inline constexpr Extended Log2E = FromBits(0xB8AA3B295C17F0BCULL, -63);
// ln 2 rounded to the extended format, the factor of the natural logarithm.
inline constexpr Extended Ln2 = FromBits(0xB17217F7D1CF79ACULL, -64);

// The numeric faults a step raises. Each carries the error box's text without its closing full
// stop.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Checked steps: each computes one rounded extended result and throws the fault it raises. They
// may be called from any thread, whatever MPFR settings the thread or the process has.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended x);
Extended Ln(Extended x);        // ln 2 x log2(x), one rounding
Extended Exp(Extended x);       // 2 raised to (x x log2 e)
Extended Sin(Extended radians); // 0 from 2^63 radians up
Extended Cos(Extended radians); // 0 from 2^63 radians up
Extended ArcTan2(Extended y, Extended x);

// Rounds to nearest, ties to even, into a signed 64-bit integer; EInvalidOp outside its range.
std::int64_t RoundToInteger(Extended x);

// Rounds to a double and stores it; EOverflow beyond the double range leaves target unchanged.
void StoreDouble(Extended value, double& target);

// The 18 significant digits of a finite nonzero value's magnitude, correctly rounded (ties to
// even), and the decimal exponent that makes it 0.d1d2...d18 x 10^Exponent.
struct TDecimalDigits {
    char Digits[18];
    int Exponent;
};
TDecimalDigits DecimalDigits(Extended value);

// A decimal number as its parts, as a reader of numbers has found them: the value is
// Integer.Fraction x 10^Exponent, negative or not. The digit runs hold '0' to '9' only, and
// either may be empty.
struct TDecimalParts {
    bool Negative = false;
    std::string_view Integer;
    std::string_view Fraction;
    int Exponent = 0;
};

// The value of a decimal number, correctly rounded, subnormal below the normal range and infinite
// beyond the largest value.
Extended FromDecimal(const TDecimalParts& number);

} // namespace quorvel
