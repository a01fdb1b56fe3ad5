#pragma once

// The fast paths' approximations. Each computes its step's exact value with the 128-bit kit and
// gives nothing for the arguments it leaves to MPFR; the step rounds it with its own error bound,
// derived above it, in the one rounding step (wide::RoundToExtended). The tests measure each
// approximation against MPFR at 256 bits and require its error below that bound.
//
// The budgets count in units of 2^-128: a relative error of n of them, or an absolute one on a
// value below 2, is at most n units of the last of the result's 128 bits, the unit the rounding
// takes. Each term is an upper bound, rounded up. The kit's own steps (WideFloat.h) cost, relative:
// a product 4, a sum of operands of one sign 2, a quotient 22; a constant rounded to 128 bits, 1.
#include "Extended.h"
#include "WideFloat.h"

#include <cstdint>
#include <optional>

namespace quorvel {

// ln x, as the step defines it: the loaded ln 2 times log2 x.
// Method: x = 2^k m with m in [1/sqrt 2, sqrt 2); log2 m = 2 atanh(s) log2 e with
//   s = (m - 1) / (m + 1), |s| < 0.1716, and atanh(s) / s = S(s^2) = sum s^2j / (2j + 1), 23
//   terms by Horner's rule; then the loaded ln 2 times (k + log2 m).
// Special cases: nothing for x <= 0, infinities, NaNs and powers of two; for 2^k the step rounds
//   the product ln 2 k, which is exact.
// Accuracy, relative:
//   s, a quotient of exact numbers                                             22
//   S: the terms left out, s^46 / 47 / (1 - s^2) < 2^-122.5                    46
//      its coefficients and products, each below 2^-127, over 1 - s^2          3
//      s^2: twice s's error and a product, times dS/d(s^2) < 0.35              1
//   ln m = 2 s S, a product                                                    4
//   log2 m: log2 e, a constant, and a product                                  1 + 4
//   k + log2 m, a sum: below 2^-126 of it, as |log2 m| <= 1/2 <= |k|           4
//   times the loaded ln 2, a product                                           4
inline constexpr std::uint64_t LnErrorUnits = 22 + 46 + 3 + 1 + 4 + (1 + 4) + 4 + 4;
std::optional<wide::TWide> ApproximateLn(Extended x);

// 2^y, the power of two of the step e^x (y = x log2 e, rounded to extended).
// Method: y = n + f with n the nearest integer and |f| <= 1/2, both exact; 2^f = e^g with
//   g = f ln 2, |g| < 0.3466, by the Taylor series, 25 terms by Horner's rule; 2^n scales.
// Special cases: nothing for |y| below 2^-65 (the step gives 1) or from 2^14 (beyond the range),
//   zeros, infinities and NaNs.
// Accuracy, absolute on e^g, which lies in [1/sqrt 2, sqrt 2):
//   the terms left out, |g|^25 / 25! / (1 - |g| / 26) < 2^-121.9               70
//   the coefficients 1/n! (each below 1.5 x 2^-127 low) and the products       4
//   g: ln 2 to 128 bits and a product, below 1.25 x 2^-128, times e^g          2
inline constexpr std::uint64_t Exp2ErrorUnits = 70 + 4 + 2;
std::optional<wide::TWide> ApproximateExp2(Extended y);

// sin x or cos x.
// Method: x = (4k + q) pi/2 + r with |r| <= pi/4, from 256 bits of 2/pi; then, as q and the
//   function ask, sin r = r S(r^2), 15 terms, or cos r = C(r^2), 16 terms, by Horner's rule, with
//   the quadrant's sign.
// Special cases: nothing for zeros, subnormal numbers, |x| from 2^63 (the step gives 0),
//   infinities and NaNs, nor where 2x/pi lies within 2^-65 of an integer: x so near a multiple
//   of pi/2 needs more of 2/pi than the reduction has.
// Accuracy, relative (sin's; cos's comes to 23):
//   r: 2/pi's bits beyond the 256, below 2^-193, over 2x/pi's distance to an
//      integer, at least 2^-65                                                 1
//      that distance's first 128 bits kept                                     2
//      times pi/2, a constant, a product                                       1 + 4
//   r's error, which sin r carries at most unchanged (r cot r <= 1)            (the 8 above)
//   r^2 = u: a product, times dS/du <= 1/6, over S >= 0.9                      1
//   S: its coefficients and products, over 1 - u (u < 0.617)                   12
//      the terms left out, u^15 / 31! < 2^-123.1, over S >= 0.9                33
//   r S, a product                                                             4
inline constexpr std::uint64_t SinOrCosErrorUnits = (1 + 2 + (1 + 4)) + 1 + 12 + 33 + 4;
std::optional<wide::TWide> ApproximateSinOrCos(Extended x, bool cosine);

// The angle of the point (x, y), in (-pi, pi].
// Method: z = min(|x|, |y|) / max(|x|, |y|) in (0, 1]; arctan z = arctan c + arctan u with c the
//   nearest multiple of 1/32 (a table) and u = (z - c) / (1 + z c), |u| <= 1/64, where
//   arctan u = u A(u^2) = u sum (-1)^j u^2j / (2j + 1), 10 terms by Horner's rule (below 1/64,
//   arctan z = z A(z^2)); then pi/2 minus that where |y| > |x|, pi minus that where x < 0, and
//   y's sign.
// Special cases: nothing for zeros, infinities and NaNs, which take MPFR's rules, the IEEE ones.
// Accuracy, relative to the angle:
//   z, a quotient: the angle carries its relative error at most unchanged      22
//   z - c, a difference: below 2^-127 of max(z, c) <= 2 z, over arctan z >= z pi/4  6
//   1 + z c, a product and a sum, times |u| / arctan z <= 1                    4
//   u, a quotient, times |u| / arctan z <= 1.0001                              23
//   arctan u: A's terms left out (u^20 / 21 < 2^-124.3), its coefficients and
//     products, u^2 and u A, times |arctan u| / arctan z <= 1                  21
//   arctan c, a constant, which is at most 2 arctan z                          2
//   their sum                                                                  4
//   pi/2 - the angle, at least pi/4 and the angle: the constant, a difference  2 + 3
//   pi - the angle, at least pi/2 and the angle: the constant, a difference    2 + 3
//   (Below 1/64, z A(z^2) takes the place of the lines from z - c to the sum.)
inline constexpr std::uint64_t ArcTan2ErrorUnits = 22 + 6 + 4 + 23 + 21 + 2 + 4 + (2 + 3) + (2 + 3);
std::optional<wide::TWide> ApproximateArcTan2(Extended y, Extended x);

// 10^n for |n| up to 56 x 92, the scale of the decimal conversions.
// Method: 10^(56 k) from a table, times 10^b for b from 0 to 55, which is exact.
// Accuracy, relative: the table's entry, a constant, and a product, 1 + 4.
inline constexpr std::uint64_t PowerOfTenErrorUnits = 1 + 4;
wide::TWide PowerOfTen(int n);

// The decimal conversions' fast paths, whole: their result where their error bound decides it,
// nothing where the step goes the MPFR way.
// The 18 digits of a finite nonzero value's magnitude: the value times a power of ten, a product,
// to one unit of the 64 bits below its point, which are cut there.
inline constexpr std::uint64_t DigitsErrorUnits = PowerOfTenErrorUnits + 4 + 1;
std::optional<TDecimalDigits> DecimalDigitsFastPath(Extended value);
// The value of digits x 10^exponent, for up to 19 digits, which are exact: a product.
inline constexpr std::uint64_t FromDecimalErrorUnits = PowerOfTenErrorUnits + 4;
std::optional<Extended> FromDecimalFastPath(bool negative, std::uint64_t digits, int exponent);

} // namespace quorvel
