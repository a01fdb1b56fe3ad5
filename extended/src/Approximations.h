#pragma once

// The fast paths' approximations: each computes its step's exact value with the 128-bit kit, within
// an error bound that the step passes to wide::RoundToExtended, or gives nothing for arguments it
// leaves to MPFR. The tests measure each against MPFR.
#include "Extended.h"
#include "WideFloat.h"

#include <optional>

namespace quorvel {

// The error bound the fast paths round with, in units of the last of 128 bits: each path's own
// bound lies below 2^13 of them (atan2's, the widest), most near 2^8.
inline constexpr std::uint64_t ApproximationErrorUnits = 1ULL << 16;

// ln 2 as loaded times log2 x; nothing for powers of two, which are exact elsewhere.
std::optional<wide::TWide> ApproximateLn(Extended x);
// 2^y for |y| in [2^-65, 2^14).
std::optional<wide::TWide> ApproximateExp2(Extended y);
// sin x or cos x for normal x with |x| < 2^63.
std::optional<wide::TWide> ApproximateSinOrCos(Extended x, bool cosine);
// The angle of (x, y) for finite nonzero y and x.
std::optional<wide::TWide> ApproximateArcTan2(Extended y, Extended x);

// 10^n for |n| up to 56 x 92, within 2^-125 of its value: the decimal conversions' scale.
wide::TWide PowerOfTen(int n);

} // namespace quorvel
