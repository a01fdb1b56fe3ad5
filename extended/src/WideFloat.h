#pragma once

// The 128-bit kit: integer arithmetic on 128 bits, and binary floating numbers with a 128-bit
// significand. The fast paths of the extended steps (Approximations.h) compute with them, well
// above the 64 bits of the result, and round only when their error bound leaves no doubt. Integer
// code only, so no processor setting reaches it.
#include "Extended.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace quorvel::wide {

struct TUInt128 {
    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;

    friend constexpr bool operator==(TUInt128, TUInt128) = default;
    friend constexpr auto operator<=>(TUInt128 a, TUInt128 b) {
        return a.Hi != b.Hi ? a.Hi <=> b.Hi : a.Lo <=> b.Lo;
    }
};

// The full product of two 64-bit numbers.
constexpr TUInt128 MulFull(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 TNative;
    const TNative product = static_cast<TNative>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    const std::uint64_t aLo = a & 0xFFFFFFFF;
    const std::uint64_t aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFF;
    const std::uint64_t bHi = b >> 32;
    const std::uint64_t low = aLo * bLo;
    const std::uint64_t cross1 = aLo * bHi;
    const std::uint64_t cross2 = aHi * bLo;
    const std::uint64_t middle = (low >> 32) + (cross1 & 0xFFFFFFFF) + (cross2 & 0xFFFFFFFF);
    return {aHi * bHi + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32),
            middle << 32 | (low & 0xFFFFFFFF)};
#endif
}

constexpr TUInt128 Add(TUInt128 a, TUInt128 b) {
    const std::uint64_t lo = a.Lo + b.Lo;
    return {a.Hi + b.Hi + (lo < a.Lo ? 1 : 0), lo};
}

constexpr TUInt128 Sub(TUInt128 a, TUInt128 b) {
    return {a.Hi - b.Hi - (a.Lo < b.Lo ? 1 : 0), a.Lo - b.Lo};
}

constexpr TUInt128 ShiftRight(TUInt128 a, int n) {
    if (n >= 128) {
        return {};
    }
    if (n >= 64) {
        return {0, a.Hi >> (n - 64)};
    }
    if (n == 0) {
        return a;
    }
    return {a.Hi >> n, a.Hi << (64 - n) | a.Lo >> n};
}

constexpr TUInt128 ShiftLeft(TUInt128 a, int n) {
    if (n >= 128) {
        return {};
    }
    if (n >= 64) {
        return {a.Lo << (n - 64), 0};
    }
    if (n == 0) {
        return a;
    }
    return {a.Hi << n | a.Lo >> (64 - n), a.Lo << n};
}

constexpr int LeadingZeros(TUInt128 a) {
    return a.Hi != 0 ? std::countl_zero(a.Hi) : 64 + std::countl_zero(a.Lo);
}

// The high half of the 256-bit product, rounded down: below the exact value by less than 1.
constexpr TUInt128 MulHigh(TUInt128 a, TUInt128 b) {
    const TUInt128 low = MulFull(a.Lo, b.Lo);
    const TUInt128 cross1 = MulFull(a.Lo, b.Hi);
    const TUInt128 cross2 = MulFull(a.Hi, b.Lo);
    const TUInt128 high = MulFull(a.Hi, b.Hi);
    const TUInt128 middle = Add(Add({0, low.Hi}, {0, cross1.Lo}), {0, cross2.Lo});
    return Add(Add(Add(high, {0, cross1.Hi}), {0, cross2.Hi}), {0, middle.Hi});
}

// The 192-bit product of a 64-bit and a 128-bit number: High holds its top 128 bits.
struct TProduct192 {
    TUInt128 High;
    std::uint64_t Low = 0;
};

constexpr TProduct192 MulFull(std::uint64_t a, TUInt128 b) {
    const TUInt128 low = MulFull(a, b.Lo);
    const TUInt128 high = MulFull(a, b.Hi);
    const TUInt128 top = Add(high, {0, low.Hi});
    return {top, low.Lo};
}

// n / d and its remainder, where n.Hi < d, so the quotient has 64 bits.
struct TQuotient64 {
    std::uint64_t Quotient = 0;
    std::uint64_t Remainder = 0;
};

constexpr TQuotient64 Divide(TUInt128 n, std::uint64_t d) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 TNative;
    const TNative numerator = static_cast<TNative>(n.Hi) << 64 | n.Lo;
    return {static_cast<std::uint64_t>(numerator / d), static_cast<std::uint64_t>(numerator % d)};
#else
    // One quotient bit at a time: the remainder stays below d and the numerator's bits shift in.
    std::uint64_t remainder = n.Hi;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = remainder << 1 | (n.Lo >> bit & 1);
        quotient <<= 1;
        if (carry || remainder >= d) {
            remainder -= d;
            quotient |= 1;
        }
    }
    return {quotient, remainder};
#endif
}

// A binary floating number: Significand x 2^(Exponent - 128), with the top bit of Significand
// set, or 0 when Significand is 0. The same convention as MPFR's: the value lies in
// [2^(Exponent-1), 2^Exponent).
struct TWide {
    TUInt128 Significand;
    int Exponent = 0;
    bool Negative = false;

    constexpr bool IsZero() const { return Significand == TUInt128{}; }
};

// Shifts the significand up until its top bit is set.
constexpr TWide Normalized(TUInt128 significand, int exponent, bool negative) {
    if (significand == TUInt128{}) {
        return {{}, 0, negative};
    }
    const int shift = LeadingZeros(significand);
    return {ShiftLeft(significand, shift), exponent - shift, negative};
}

// An extended value, exactly (finite, and not zero).
constexpr TWide FromExtended(Extended x) {
    const int shift = std::countl_zero(x.Significand());
    return {{x.Significand() << shift, 0}, x.BinaryExponent(), x.IsNegative()};
}

constexpr TWide Negated(TWide x) {
    x.Negative = !x.Negative;
    return x;
}

// The product, below the exact value's magnitude by less than 2^-126 of it.
constexpr TWide Mul(TWide a, TWide b) {
    if (a.IsZero() || b.IsZero()) {
        return {{}, 0, a.Negative != b.Negative};
    }
    const TUInt128 product = MulHigh(a.Significand, b.Significand);
    if ((product.Hi >> 63) != 0) {
        return {product, a.Exponent + b.Exponent, a.Negative != b.Negative};
    }
    return {ShiftLeft(product, 1), a.Exponent + b.Exponent - 1, a.Negative != b.Negative};
}

// The sum, within one unit of the last place of the larger operand, or of the sum where it carries
// (so within 2^-127 of the sum's magnitude for operands of one sign); where the operands cancel,
// that bound stays absolute.
constexpr TWide Add(TWide a, TWide b) {
    if (b.IsZero()) {
        return a;
    }
    if (a.IsZero()) {
        return b;
    }
    if (a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Significand < b.Significand)) {
        const TWide larger = b;
        b = a;
        a = larger;
    }
    const TUInt128 aligned = ShiftRight(b.Significand, a.Exponent - b.Exponent);
    if (a.Negative == b.Negative) {
        const TUInt128 sum = quorvel::wide::Add(a.Significand, aligned);
        if (sum < a.Significand) { // carried out of the top bit
            return {
                {sum.Hi >> 1 | 1ULL << 63, sum.Hi << 63 | sum.Lo >> 1}, a.Exponent + 1, a.Negative};
        }
        return {sum, a.Exponent, a.Negative};
    }
    return Normalized(Sub(a.Significand, aligned), a.Exponent, a.Negative);
}

constexpr TWide Sub(TWide a, TWide b) {
    return Add(a, Negated(b));
}

// 1 / d, below the exact value's magnitude by less than ReciprocalErrorUnits x 2^-128 of it (d not
// zero): e^2 + 2^-127 for the first quotient's error e < 2^-62, below 2^-123.8.
inline constexpr std::uint64_t ReciprocalErrorUnits = 18;
TWide Reciprocal(TWide d);

// a / b, within 22 x 2^-128 of the exact value's magnitude: the reciprocal's error and a product's.
inline TWide Div(TWide a, TWide b) {
    return Mul(a, Reciprocal(b));
}

// The tests' switch: while it is set, every rounding below is in doubt, so that every step declines
// its fast path and goes the MPFR way, which must give the same bits. The program never sets it.
inline bool DeclineFastPaths = false;

// Whether rounding an approximation leaves the result in doubt: `dropped` holds its bits below the
// last one kept, as a fraction of that bit (x 2^64, so a midpoint is 2^63), and the approximation
// lies less than errorUnits of them from the exact value. An errorUnits of 0 says that it is the
// exact value: nothing is in doubt, and a midpoint is a tie.
inline bool RoundingInDoubt(std::uint64_t dropped, std::uint64_t errorUnits) {
    constexpr std::uint64_t half = 1ULL << 63;
    return DeclineFastPaths || (dropped >= half ? dropped - half : half - dropped) < errorUnits;
}

// The one rounding of the fast paths: the extended value nearest to x, ties to even, where x lies
// less than errorUnits units of the last place of its significand (2^-128 of 2^Exponent) from the
// exact result, or is exact for an errorUnits of 0. Nothing where there is no x, where its error
// leaves the rounding in doubt, or where the result is not a normal number of the format: the
// callers go the MPFR way there.
std::optional<Extended> RoundToExtended(const std::optional<TWide>& x, std::uint64_t errorUnits);

} // namespace quorvel::wide
