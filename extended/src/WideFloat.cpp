#include "WideFloat.h"

#include "ExtendedMpfr.h"

#include <array>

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

namespace {

// Bits 64 w ... 64 w + 63 of a number's significand, counted from its top.
std::uint64_t SignificandWord(mpfr_srcptr value, int w) {
    const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
    const auto count =
        static_cast<int>(mpfr_custom_get_size(mpfr_get_prec(value)) / sizeof(mp_limb_t));
    return GetSignificand(limbs + count - (w + 1) * LimbsOf64Bits);
}

// The value of a number of 128 bits.
TWide FromMpfr(mpfr_srcptr value) {
    return {{SignificandWord(value, 0), SignificandWord(value, 1)},
            static_cast<int>(mpfr_get_exp(value)),
            mpfr_signbit(value) != 0};
}

// MPFR's widest exponent range while the tables are computed; 10^5000 lies beyond the extended
// one. The range the thread had comes back afterwards.
class TWidestExponentRange {
public:
    TWidestExponentRange() : Min(mpfr_get_emin()), Max(mpfr_get_emax()) {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
    }
    ~TWidestExponentRange() {
        mpfr_set_emin(Min);
        mpfr_set_emax(Max);
    }
    TWidestExponentRange(const TWidestExponentRange&) = delete;
    TWidestExponentRange& operator=(const TWidestExponentRange&) = delete;

private:
    mpfr_exp_t Min;
    mpfr_exp_t Max;
};

TWideTables ComputeTables() {
    const TWidestExponentRange range;
    TWideTables tables{};
    TMpfrNumber value(128);
    TMpfrNumber ln2(256);
    mpfr_const_log2(ln2.Get(), MPFR_RNDN);
    mpfr_set(value.Get(), ln2.Get(), MPFR_RNDN);
    tables.Ln2 = FromMpfr(value.Get());
    mpfr_ui_div(value.Get(), 1, ln2.Get(), MPFR_RNDN);
    tables.Log2E = FromMpfr(value.Get());
    mpfr_const_pi(value.Get(), MPFR_RNDN);
    tables.Pi = FromMpfr(value.Get());
    mpfr_div_2ui(value.Get(), value.Get(), 1, MPFR_RNDN);
    tables.HalfPi = FromMpfr(value.Get());

    // 2/pi to 256 bits: the top of a 320-bit significand, as 2/pi lies in [1/2, 1).
    TMpfrNumber twoOverPi(320);
    mpfr_const_pi(twoOverPi.Get(), MPFR_RNDN);
    mpfr_ui_div(twoOverPi.Get(), 2, twoOverPi.Get(), MPFR_RNDN);
    for (int w = 0; w < 4; ++w) {
        tables.TwoOverPi[w] = SignificandWord(twoOverPi.Get(), w);
    }

    for (int j = 0; j <= 32; ++j) {
        mpfr_set_ui(value.Get(), static_cast<unsigned long>(j), MPFR_RNDN);
        mpfr_div_2ui(value.Get(), value.Get(), 5, MPFR_RNDN);
        mpfr_atan(value.Get(), value.Get(), MPFR_RNDN);
        tables.ArcTanOfSteps[j] = j == 0 ? TWide{} : FromMpfr(value.Get());
    }

    TMpfrNumber ten(8);
    mpfr_set_ui(ten.Get(), 10, MPFR_RNDN);
    for (int k = TWideTables::MinPowerIndex; k <= TWideTables::MaxPowerIndex; ++k) {
        mpfr_pow_si(value.Get(), ten.Get(), TWideTables::PowerStep * k, MPFR_RNDN);
        tables.PowersOfTen[k - TWideTables::MinPowerIndex] = FromMpfr(value.Get());
    }
    return tables;
}

// 10^b for b = 0 ... 55, exactly: 5^b has at most 128 bits.
constexpr std::array<TWide, TWideTables::PowerStep> SmallPowersOfTen = [] {
    std::array<TWide, TWideTables::PowerStep> powers{};
    TUInt128 five = {0, 1};
    for (int b = 0; b < TWideTables::PowerStep; ++b) {
        powers[static_cast<std::size_t>(b)] = Normalized(five, 128 + b, false);
        const TUInt128 low = MulFull(five.Lo, 5);
        five = {five.Hi * 5 + low.Hi, low.Lo};
    }
    return powers;
}();

} // namespace

const TWideTables& Tables() {
    static const TWideTables tables = ComputeTables();
    return tables;
}

TWide PowerOfTen(int n) {
    const int step = TWideTables::PowerStep;
    const int index = n >= 0 ? n / step : -((-n + step - 1) / step);
    const TWide& large = Tables().PowersOfTen[index - TWideTables::MinPowerIndex];
    return Mul(large, SmallPowersOfTen[static_cast<std::size_t>(n - index * step)]);
}

} // namespace quorvel::wide
