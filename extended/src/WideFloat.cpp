#include "WideFloat.h"

namespace quorvel::wide {

TWide Reciprocal(TWide d) {
    // With D = d's significand as a fraction in [1/2, 1): a first quotient y0 <= 1/D from the top
    // 64 bits, short by e = 1 - D y0 <= 2^-62, then one Newton step y1 = y0 + y0 e, short by e^2.
    const std::uint64_t top = d.Significand.Hi;
    const std::uint64_t y0 = top == ~0ULL ? 1ULL << 63 : Divide({1ULL << 63, 0}, top + 1).Quotient;
    // D y0 = product / 2^191, at most 1; e x 2^191 is below 2^129.
    const TProduct192 product = MulFull(y0, d.Significand);
    const std::uint64_t e0 = 0 - product.Low;
    const std::uint64_t borrow0 = product.Low != 0 ? 1 : 0;
    const std::uint64_t e1 = 0 - product.High.Lo - borrow0;
    const std::uint64_t borrow1 = (product.High.Lo != 0 || borrow0 != 0) ? 1 : 0;
    const std::uint64_t e2 = (1ULL << 63) - product.High.Hi - borrow1;
    const TUInt128 error = {e2 << 62 | e1 >> 2, e1 << 62 | e0 >> 2}; // e x 2^189
    // y0 e in units of 2^-127: (y0 x 2^63)(e x 2^189) / 2^125.
    const TUInt128 correction = ShiftRight(MulFull(y0, error).High, 61);
    const TUInt128 y1 = quorvel::wide::Add({y0, 0}, correction); // y1 x 2^127
    return Normalized(y1, 1 - d.Exponent, d.Negative);
}

std::optional<Extended> RoundToExtended(const std::optional<TWide>& x, std::uint64_t errorUnits) {
    if (!x || x->IsZero() || RoundingInDoubt(x->Significand.Lo, errorUnits)) {
        return std::nullopt;
    }
    constexpr std::uint64_t half = 1ULL << 63;
    const std::uint64_t below = x->Significand.Lo;
    std::uint64_t significand = x->Significand.Hi;
    int exponent = x->Exponent;
    // A tie is left only where the value is exact.
    if ((below > half || (below == half && (significand & 1) != 0)) && ++significand == 0) {
        significand = half;
        ++exponent;
    }
    if (exponent < Extended::MinNormalBinaryExponent || exponent > Extended::MaxBinaryExponent) {
        return std::nullopt;
    }
    return Extended::FromSignificand(x->Negative, exponent, significand);
}

} // namespace quorvel::wide
