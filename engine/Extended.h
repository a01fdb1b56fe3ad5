#pragma once

#include <cstdint>
#include <limits>

// The checks below look for infinities and NaNs; an optimiser told that there are none removes
// them, and every fault would go unseen.
#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__
#error "the calculator needs IEEE infinities and NaNs: build it without -ffast-math"
#endif

namespace quorvel {

// The x87 80-bit format: every arithmetic step of the calculator is computed and rounded in it.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "needs the x87 80-bit long double");
static_assert(std::numeric_limits<double>::digits == 53);

// Constants whose last bit matters are built from their significand bits, not decimal literals.
constexpr Extended FromBits(std::uint64_t significand, int exponentOfLowestBit) {
    Extended value = static_cast<Extended>(significand);
    for (; exponentOfLowestBit < 0; ++exponentOfLowestBit) {
        value /= 2; // exact: only the exponent changes
    }
    return value;
}

// One unit above the extended value nearest to pi, as the trigonometric keys use it.
inline constexpr Extended Pi = FromBits(0xC90FDAA22168C236ULL, -62);
// Sines, cosines and angles below this (the extended value nearest 1E-14) are taken as zero.
inline constexpr Extended ZeroThreshold = FromBits(0xB424DC35095CD80FULL, -110);
// Percent multiplies by the extended value nearest 0.01; dividing by 100 would round differently.
inline constexpr Extended PercentFactor = FromBits(0xA3D70A3D70A3D70AULL, -70);
// log2(e) rounded to the extended format, the factor of e to a power.
inline constexpr Extended Log2E = FromBits(0xB8AA3B295C17F0BCULL, -63);

// Faults are found by the checked steps below, from the NaN and infinite results a masked
// processor gives, never by traps: this masks every exception of the x87 and SSE units, sets
// 64-bit precision and rounding to nearest, keeps subnormal numbers and clears the flags.
void MakeFloatingPointSettings();

// Checked steps: each computes one rounded extended result and throws the fault it raises.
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

} // namespace quorvel
