// The transcendental steps, correctly rounded. Each first computes with 128-bit integers and keeps
// the result when its error bound leaves the rounding in no doubt; the rare rest, and the edges of
// the range, go through MPFR, which widens its precision until it can round.
#include "Approximations.h"
#include "Extended.h"
#include "ExtendedMpfr.h"
#include "WideFloat.h"

#include <array>

namespace quorvel {

namespace {

using wide::TUInt128;
using wide::TWide;

// Fixed-point numbers in [0, 2): value x 2^127.
constexpr TUInt128 FixedOne = {1ULL << 63, 0};

constexpr TUInt128 DivideSmall(TUInt128 n, std::uint64_t d) {
    const std::uint64_t parts[4] = {n.Hi >> 32, n.Hi & 0xFFFFFFFF, n.Lo >> 32, n.Lo & 0xFFFFFFFF};
    std::uint64_t quotient[4] = {};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t current = remainder << 32 | parts[i];
        quotient[i] = current / d;
        remainder = current % d;
    }
    return {quotient[0] << 32 | quotient[1], quotient[2] << 32 | quotient[3]};
}

// 1/n!, rounded down, each within 2 units.
constexpr auto InverseFactorials = [] {
    std::array<TUInt128, 32> inverse{};
    inverse[0] = FixedOne;
    for (std::size_t n = 1; n < inverse.size(); ++n) {
        inverse[n] = DivideSmall(inverse[n - 1], n);
    }
    return inverse;
}();

// 1/(2k+1), rounded down.
constexpr auto InverseOdd = [] {
    std::array<TUInt128, 23> inverse{};
    for (std::size_t k = 0; k < inverse.size(); ++k) {
        inverse[k] = DivideSmall(FixedOne, 2 * k + 1);
    }
    return inverse;
}();

// A fixed-point value in [0, 2) as a wide number.
TWide FromFixed(TUInt128 fixed) {
    return wide::Normalized(fixed, 1, false);
}

// A wide number below 1 as a fixed-point fraction (value x 2^128), rounded down.
TUInt128 ToFraction(TWide x) {
    return x.IsZero() ? TUInt128{} : wide::ShiftRight(x.Significand, -x.Exponent);
}

// sum c_k t^k for k = 0 ... count - 1 by Horner's rule, with t a fraction below 1 (t x 2^128) and
// the coefficients fixed-point: each step adds c_k to t times the sum so far, or subtracts it
// from c_k where the signs alternate. The sums stay positive for the series used here.
template <std::size_t Size>
TUInt128 Horner(const std::array<TUInt128, Size>& c, std::size_t first, std::size_t stride,
                std::size_t count, TUInt128 t, bool alternating) {
    TUInt128 sum = c[first + (count - 1) * stride];
    for (std::size_t k = count - 1; k-- > 0;) {
        const TUInt128 product = wide::MulHigh(sum, t);
        const TUInt128 coefficient = c[first + k * stride];
        sum = alternating ? wide::Sub(coefficient, product) : wide::Add(coefficient, product);
    }
    return sum;
}

// The constants and tables of the fast paths, computed once with MPFR.
struct TFunctionTables {
    TWide Ln2;
    TWide Log2E;
    TWide HalfPi;
    TWide Pi;
    // The binary fraction of 2/pi: bit i of the whole array (from the top of word 0) is the bit of
    // 2^-(i+1).
    std::uint64_t TwoOverPi[4];
    // arctan(j / 32) for j = 0 ... 32.
    TWide ArcTanOfSteps[33];
};

TFunctionTables ComputeTables() {
    const TWidestExponentRange range;
    TFunctionTables tables{};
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
    return tables;
}

const TFunctionTables& Tables() {
    static const TFunctionTables tables = ComputeTables();
    return tables;
}

// ln 2 as loaded, the factor of the logarithm: 0xB17217F7D1CF79AC x 2^-64.
constexpr TWide LoadedLn2 = wide::FromExtended(Ln2);

// ln 2 x exponent exactly, then one rounding: the logarithm of 2^exponent.
std::optional<Extended> LnOfPowerOfTwo(int exponent) {
    if (exponent == 0) {
        return 0;
    }
    const auto magnitude = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    return wide::RoundToExtended(
        wide::Normalized(wide::MulFull(LoadedLn2.Significand.Hi, magnitude), 64, exponent < 0), 0);
}

} // namespace

std::optional<TWide> ApproximateLn(Extended x) {
    const TWide wideX = wide::FromExtended(x);
    const std::uint64_t significand = wideX.Significand.Hi;
    int exponent = wideX.Exponent - 1; // x = m 2^exponent with m = significand / 2^63 in [1, 2)
    if (!(x > 0) || !x.IsFinite() || significand == Extended::IntegerBit) {
        return std::nullopt; // a power of two is exact, elsewhere
    }
    // m in [sqrt(1/2), sqrt(2)), and ln m = 2 atanh(s) with s = (m - 1) / (m + 1), |s| < 0.1716:
    // both exactly as wide numbers.
    TWide numerator;
    TWide denominator;
    if (significand > 0xB504F333F9DE6484ULL) {
        ++exponent; // m / 2 = significand / 2^64
        numerator = wide::Normalized({0, 0 - significand}, 64, true);
        denominator = wide::Normalized({1, significand}, 64, false);
    } else {
        numerator = wide::Normalized({0, significand - Extended::IntegerBit}, 65, false);
        denominator = wide::Normalized({1, significand - Extended::IntegerBit}, 65, false);
    }
    const TWide s = wide::Div(numerator, denominator);
    // atanh(s) / s = sum s^2k / (2k+1); the first term left out, for k = 23, is below 2^-122.5.
    const TUInt128 series = Horner(InverseOdd, 0, 1, 23, ToFraction(wide::Mul(s, s)), false);
    TWide lnM = wide::Mul(s, FromFixed(series));
    ++lnM.Exponent; // times 2
    TWide log2X = wide::Mul(lnM, Tables().Log2E);
    if (exponent != 0) {
        // |log2 m| <= 1/2 <= |exponent|: the sum loses at most one bit to cancellation.
        log2X = wide::Add(
            wide::Normalized({0, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent)},
                             128, exponent < 0),
            log2X);
    }
    return wide::Mul(LoadedLn2, log2X);
}

namespace {

// MPFR's log2 at a growing precision, times the loaded ln 2 exactly, until the product rounds.
Extended LnByMpfr(Extended x) {
    CheckExponentRange();
    const TMpfr64 operand(x);
    const TMpfr64 factor(Ln2);
    for (mpfr_prec_t precision = 128;; precision *= 2) {
        TMpfrNumber log2X(precision);
        TMpfrNumber product(precision + 64);
        const int inexact = mpfr_log2(log2X.Get(), operand.Get(), MPFR_RNDN);
        mpfr_mul(product.Get(), log2X.Get(), factor.Get(), MPFR_RNDN); // exact
        // log2X is within half a unit of its last place, and the factor lies in [1/2, 1): the
        // product is within 2^(exponent - precision).
        if (inexact == 0 ||
            mpfr_can_round(product.Get(), precision - 1, MPFR_RNDN, MPFR_RNDZ, 64 + 1) != 0) {
            TMpfr64 result;
            return result.StepResult(mpfr_set(result.Get(), product.Get(), MPFR_RNDN));
        }
    }
}

} // namespace

std::optional<TWide> ApproximateExp2(Extended y) {
    const TWide wideY = wide::FromExtended(y);
    if (!y.IsFinite() || y.IsZero() || wideY.Exponent <= -65 || wideY.Exponent >= 15) {
        return std::nullopt;
    }
    // |y| = whole + fraction, exactly: y has 64 bits, none below 2^-129 here.
    const std::uint64_t significand = wideY.Significand.Hi;
    const int exponent = wideY.Exponent;
    std::uint64_t whole = exponent > 0 ? significand >> (64 - exponent) : 0;
    TUInt128 fraction = exponent > 0 ? TUInt128{significand << exponent, 0}
                                     : wide::ShiftRight({significand, 0}, -exponent);
    // y = n + f with n the nearest integer and |f| <= 1/2.
    bool fractionNegative = false;
    if ((fraction.Hi >> 63) != 0) {
        ++whole;
        fraction = wide::Sub({}, fraction);
        fractionNegative = true;
    }
    const auto n = static_cast<int>(whole);
    // 2^f = e^g with g = f ln 2, |g| < 0.3466; the first term left out, g^25 / 25!, is below
    // 2^-121.
    const TUInt128 g = wide::MulHigh(fraction, Tables().Ln2.Significand);
    const bool gNegative = fractionNegative != y.IsNegative();
    const TUInt128 exponential = Horner(InverseFactorials, 0, 1, 25, g, gNegative);
    TWide result = FromFixed(exponential);
    result.Exponent += y.IsNegative() ? -n : n;
    return result;
}

namespace {

// sin r / r and cos r, for |r| <= pi/4 (u = r^2 as a fraction, below 0.617): the first terms left
// out, u^15 / 31! and u^16 / 32!, lie below 2^-123.
TUInt128 SinOverR(TUInt128 u) {
    return Horner(InverseFactorials, 1, 2, 15, u, true);
}

TUInt128 CosR(TUInt128 u) {
    return Horner(InverseFactorials, 0, 2, 16, u, true);
}

// x = (4k + quadrant) pi/2 + r with |r| <= pi/4: r within 8 x 2^-128 of its magnitude. Nothing
// where x lies so near a multiple of pi/2 that the 256 bits of 2/pi do not give r to that bound.
struct TReduced {
    TWide R;
    unsigned Quadrant = 0;
};

std::optional<TReduced> Reduced(TWide x) {
    // pi/4 = 0.C90FDAA2... x 2^0: below it (and for the smallest angles) x is r already.
    if (x.Exponent < 0 || (x.Exponent == 0 && x.Significand.Hi < 0xC90FDAA22168C234ULL)) {
        return TReduced{x, 0};
    }
    // |x| 2/pi = P x 2^(exponent - 320), P = significand x the 256 bits of 2/pi; 2/pi's bits beyond
    // them add below 2^(63 - 256) to it.
    const int exponent = x.Exponent; // 0 ... 63
    const std::uint64_t significand = x.Significand.Hi;
    const std::uint64_t* twoOverPi = Tables().TwoOverPi;
    std::uint64_t product[5] = {}; // most significant first
    std::uint64_t carry = 0;
    for (int i = 3; i >= 0; --i) {
        const TUInt128 partial = wide::MulFull(significand, twoOverPi[i]);
        const std::uint64_t low = partial.Lo + carry;
        product[i + 1] = low;
        carry = partial.Hi + (low < carry ? 1 : 0);
    }
    product[0] = carry;
    // Shifted up by the exponent, the 320 bits are the fraction of |x| 2/pi and what left them
    // the integer part.
    const std::uint64_t whole = exponent == 0 ? 0 : product[0] >> (64 - exponent);
    std::uint64_t fraction[5];
    for (int i = 0; i < 5; ++i) {
        const std::uint64_t next = i < 4 ? product[i + 1] : 0;
        fraction[i] = exponent == 0 ? product[i] : product[i] << exponent | next >> (64 - exponent);
    }
    // The nearest quadrant: a fraction of 1/2 or more counts from the next one, negative.
    const bool negative = (fraction[0] >> 63) != 0;
    const unsigned quadrant = static_cast<unsigned>(whole + (negative ? 1 : 0)) & 3;
    if (negative) {
        std::uint64_t borrow = 0;
        for (int i = 4; i >= 0; --i) {
            const std::uint64_t word = fraction[i];
            fraction[i] = 0 - word - borrow;
            borrow = (word != 0 || borrow != 0) ? 1 : 0;
        }
    }
    // The fraction's leading 128 bits; it must have no more than 64 leading zeros, so that the
    // absolute error below 2^-193 stays below 2^-128 of it.
    int leadingZeros = 0;
    int word = 0;
    while (word < 5 && fraction[word] == 0) {
        ++word;
        leadingZeros += 64;
    }
    if (word >= 2) {
        return std::nullopt;
    }
    const int shift = std::countl_zero(fraction[word]);
    leadingZeros += shift;
    if (leadingZeros > 64) {
        return std::nullopt;
    }
    TUInt128 top = {fraction[word], fraction[word + 1]};
    top = wide::ShiftLeft(top, shift);
    if (shift != 0) {
        top.Lo |= fraction[word + 2] >> (64 - shift);
    }
    const TWide quadrantFraction = {top, -leadingZeros, negative};
    return TReduced{wide::Mul(quadrantFraction, Tables().HalfPi), quadrant};
}

constexpr Extended TwoTo63 = Extended(std::uint64_t{1} << 63);

} // namespace

std::optional<TWide> ApproximateSinOrCos(Extended x, bool cosine) {
    if (x.IsZeroOrSubnormal() || !(x.Abs() < TwoTo63)) {
        return std::nullopt;
    }
    TWide magnitude = wide::FromExtended(x);
    magnitude.Negative = false;
    const std::optional<TReduced> reduced = Reduced(magnitude);
    if (!reduced) {
        return std::nullopt;
    }
    const TWide& r = reduced->R;
    const TUInt128 u = ToFraction(wide::Mul(r, r));
    // sin x = sin(quadrant pi/2 + r) for x > 0; sin is odd and cos even.
    const unsigned quadrant = (reduced->Quadrant + (cosine ? 1 : 0)) & 3;
    TWide result = (quadrant & 1) != 0 ? FromFixed(CosR(u)) : wide::Mul(r, FromFixed(SinOverR(u)));
    const bool negative = (quadrant >= 2) != (!cosine && x.IsNegative());
    result.Negative = negative != ((quadrant & 1) == 0 && r.Negative);
    return result;
}

namespace {

// arctan(u) / u = sum (-1)^k u^2k / (2k+1), for |u| <= 1/64: the first term left out, for k = 10,
// lies below 2^-124.
TUInt128 ArcTanOverU(TUInt128 uSquared) {
    return Horner(InverseOdd, 0, 1, 10, uSquared, true);
}

} // namespace

std::optional<TWide> ApproximateArcTan2(Extended y, Extended x) {
    if (!y.IsFinite() || !x.IsFinite() || y.IsZero() || x.IsZero()) {
        return std::nullopt;
    }
    TWide a = wide::FromExtended(y);
    TWide b = wide::FromExtended(x);
    a.Negative = false;
    b.Negative = false;
    // z = min / max in (0, 1], and arctan z = arctan c + arctan((z - c) / (1 + z c)) with c the
    // nearest multiple of 1/32: |u| <= 1/64.
    const bool swapped =
        b.Exponent < a.Exponent || (b.Exponent == a.Exponent && b.Significand < a.Significand);
    const TWide z = swapped ? wide::Div(b, a) : wide::Div(a, b);
    const TUInt128 zFixed = wide::ShiftRight(z.Significand, 1 - z.Exponent); // z x 2^127
    const unsigned step = static_cast<unsigned>((zFixed.Hi >> 57) + 1) >> 1;
    TWide angle;
    if (step == 0) {
        // z < 1/64: arctan z = z (1 - z^2/3 ...), kept relative to z however small.
        angle = wide::Mul(z, FromFixed(ArcTanOverU(ToFraction(wide::Mul(z, z)))));
    } else {
        const TWide c = wide::Normalized({0, step}, 128 - 5, false);
        const TWide u = wide::Div(wide::Sub(z, c),
                                  wide::Add(wide::Normalized({0, 1}, 128, false), wide::Mul(z, c)));
        // z's error is relative to z, and the angle lies near z: it keeps that error.
        const TWide arcTanU = wide::Mul(u, FromFixed(ArcTanOverU(ToFraction(wide::Mul(u, u)))));
        angle = wide::Add(Tables().ArcTanOfSteps[step], arcTanU);
    }
    if (swapped) {
        angle = wide::Sub(Tables().HalfPi, angle);
    }
    if (x.IsNegative()) {
        angle = wide::Sub(Tables().Pi, angle);
    }
    angle.Negative = y.IsNegative();
    return angle;
}

namespace {

// 0 from 2^63 radians up, as the keys have always had it.
Extended SinOrCos(Extended radians, bool cosine) {
    if (radians.Abs() >= TwoTo63) {
        return 0;
    }
    const std::optional<Extended> fast =
        wide::RoundToExtended(ApproximateSinOrCos(radians, cosine), SinOrCosErrorUnits);
    return Checked(fast ? *fast : ByMpfr(cosine ? mpfr_cos : mpfr_sin, radians));
}

} // namespace

Extended Ln(Extended x) {
    if (x < 0 || x.IsNaN()) {
        throw EInvalidOp();
    }
    if (x == 0) {
        throw EZeroDivide();
    }
    if (x.IsInfinite()) {
        throw EOverflow();
    }
    const TWide wideX = wide::FromExtended(x);
    const std::optional<Extended> fast =
        wideX.Significand.Hi == Extended::IntegerBit
            ? LnOfPowerOfTwo(wideX.Exponent - 1)
            : wide::RoundToExtended(ApproximateLn(x), LnErrorUnits);
    return Checked(fast ? *fast : LnByMpfr(x));
}

Extended Exp(Extended x) {
    const Extended power = Mul(x, Log2E);
    // |power| < 2^-65: 2^power lies within half a unit of 1. A fast path too, for the tests'
    // switch.
    const bool nearZero =
        !wide::DeclineFastPaths && power.IsFinite() && power.Abs() < FromBits(1, -65);
    const std::optional<Extended> fast =
        nearZero ? Extended(1) : wide::RoundToExtended(ApproximateExp2(power), Exp2ErrorUnits);
    return Checked(fast ? *fast : ByMpfr(mpfr_exp2, power));
}

Extended Sin(Extended radians) {
    return SinOrCos(radians, false);
}

Extended Cos(Extended radians) {
    return SinOrCos(radians, true);
}

Extended ArcTan2(Extended y, Extended x) {
    // Zeros, infinities and NaNs take MPFR's rules, which are the IEEE ones.
    const std::optional<Extended> fast =
        wide::RoundToExtended(ApproximateArcTan2(y, x), ArcTan2ErrorUnits);
    return Checked(fast ? *fast : ByMpfr(mpfr_atan2, y, x));
}

} // namespace quorvel
