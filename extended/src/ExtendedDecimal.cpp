// Decimal conversions of extended values, correctly rounded: with a 128-bit power of ten where its
// error bound leaves the rounding in no doubt, through MPFR where it does not (ties, the
// subnormal range, long texts).
#include "Approximations.h"
#include "Extended.h"
#include "ExtendedMpfr.h"
#include "WideFloat.h"

#include <algorithm>
#include <array>
#include <string>

namespace quorvel {

namespace {

using wide::TUInt128;
using wide::TWide;

constexpr std::uint64_t TenTo17 = 100000000000000000ULL;
constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

// 10^(PowerStep x k) for k = MinPowerIndex ... MaxPowerIndex, rounded to nearest, computed once.
constexpr int PowerStep = 56;
constexpr int MinPowerIndex = -92;
constexpr int MaxPowerIndex = 92;
using TPowersOfTen = std::array<TWide, MaxPowerIndex - MinPowerIndex + 1>;

TPowersOfTen ComputePowersOfTen() {
    const TWidestExponentRange range;
    TPowersOfTen powers{};
    TMpfrNumber value(128);
    TMpfrNumber ten(8);
    mpfr_set_ui(ten.Get(), 10, MPFR_RNDN);
    for (int k = MinPowerIndex; k <= MaxPowerIndex; ++k) {
        mpfr_pow_si(value.Get(), ten.Get(), PowerStep * k, MPFR_RNDN);
        powers[static_cast<std::size_t>(k - MinPowerIndex)] = FromMpfr(value.Get());
    }
    return powers;
}

const TPowersOfTen& LargePowersOfTen() {
    static const TPowersOfTen powers = ComputePowersOfTen();
    return powers;
}

// 10^b for b = 0 ... 55, exactly: 5^b has at most 128 bits.
constexpr std::array<TWide, PowerStep> SmallPowersOfTen = [] {
    std::array<TWide, PowerStep> powers{};
    TUInt128 five = {0, 1};
    for (int b = 0; b < PowerStep; ++b) {
        powers[static_cast<std::size_t>(b)] = wide::Normalized(five, 128 + b, false);
        const TUInt128 low = wide::MulFull(five.Lo, 5);
        five = {five.Hi * 5 + low.Hi, low.Lo};
    }
    return powers;
}();

// floor(e log10 2) for |e| below 2^15.
int FloorLog10OfPowerOfTwo(int e) {
    return static_cast<int>((static_cast<std::int64_t>(e) * 1292913986) >> 32);
}

TDecimalDigits DigitsOf(std::uint64_t n, int exponent) {
    TDecimalDigits digits{};
    for (int i = 17; i >= 0; --i) {
        digits.Digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    digits.Exponent = exponent;
    return digits;
}

// The magnitude times 10^(17 - k) rounded to an integer: 18 digits where 10^k <= magnitude <
// 10^(k+1), more where k is too small. Nothing where it lies too near a tie.
std::optional<std::uint64_t> EighteenDigits(const TWide& magnitude, int k) {
    const TWide scaled = wide::Mul(magnitude, PowerOfTen(17 - k));
    if (scaled.Exponent < 57 || scaled.Exponent > 64) {
        return std::nullopt; // outside [2^56, 2^64): not 18 digits
    }
    const std::uint64_t whole =
        scaled.Exponent == 64 ? scaled.Significand.Hi
                              : wide::ShiftRight(scaled.Significand, 128 - scaled.Exponent).Lo;
    const std::uint64_t fraction = wide::ShiftLeft(scaled.Significand, scaled.Exponent).Hi;
    if (wide::RoundingInDoubt(fraction, DigitsErrorUnits)) {
        return std::nullopt;
    }
    return whole + (fraction > 1ULL << 63 ? 1 : 0);
}

TDecimalDigits DigitsByMpfr(Extended magnitude) {
    CheckExponentRange();
    const TMpfr64 value(magnitude);
    char buffer[24];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(buffer, &exponent, 10, 18, value.Get(), MPFR_RNDN);
    TDecimalDigits digits{};
    for (int i = 0; i < 18; ++i) {
        digits.Digits[i] = buffer[i];
    }
    digits.Exponent = static_cast<int>(exponent);
    return digits;
}

// The value through MPFR, from the digits without a point: MPFR would read the point of the
// process's locale.
Extended FromDecimalByMpfr(const TDecimalParts& parts, long exponent) {
    std::string digits;
    digits.reserve(parts.Integer.size() + parts.Fraction.size() + 16);
    if (parts.Negative) {
        digits += '-';
    }
    digits += parts.Integer;
    digits += parts.Fraction;
    if (parts.Integer.empty() && parts.Fraction.empty()) {
        digits += '0';
    }
    digits += 'e';
    digits += std::to_string(exponent - static_cast<long>(parts.Fraction.size()));
    CheckExponentRange();
    TMpfr64 result;
    char* end = nullptr;
    return result.StepResult(mpfr_strtofr(result.Get(), digits.c_str(), &end, 10, MPFR_RNDN));
}

} // namespace

TWide PowerOfTen(int n) {
    const int index = n >= 0 ? n / PowerStep : -((-n + PowerStep - 1) / PowerStep);
    const TWide& large = LargePowersOfTen()[static_cast<std::size_t>(index - MinPowerIndex)];
    return wide::Mul(large, SmallPowersOfTen[static_cast<std::size_t>(n - index * PowerStep)]);
}

std::optional<TDecimalDigits> DecimalDigitsFastPath(Extended value) {
    TWide magnitude = wide::FromExtended(value);
    magnitude.Negative = false;
    // magnitude in [2^(e-1), 2^e): its decimal exponent is this k or the next. Only more than 18
    // digits say it is the next; in doubt at this k, the next would round to 17 digits.
    int k = FloorLog10OfPowerOfTwo(magnitude.Exponent - 1);
    for (int attempt = 0; attempt < 2; ++attempt, ++k) {
        const std::optional<std::uint64_t> digits = EighteenDigits(magnitude, k);
        if (!digits || *digits < TenTo17) {
            return std::nullopt;
        }
        if (*digits <= TenTo18) {
            return *digits == TenTo18 ? DigitsOf(TenTo17, k + 2) : DigitsOf(*digits, k + 1);
        }
    }
    return std::nullopt;
}

std::optional<Extended> FromDecimalFastPath(bool negative, std::uint64_t digits, int exponent) {
    TWide value = wide::Mul(wide::Normalized({0, digits}, 128, false), PowerOfTen(exponent));
    value.Negative = negative;
    return wide::RoundToExtended(value, FromDecimalErrorUnits);
}

TDecimalDigits DecimalDigits(Extended value) {
    const std::optional<TDecimalDigits> fast = DecimalDigitsFastPath(value);
    return fast ? *fast : DigitsByMpfr(value.Abs());
}

Extended FromDecimal(const TDecimalParts& parts) {
    // Far beyond the range either way; the limit only keeps the sums below from overflowing.
    constexpr long limit = 1000000;
    const long written = std::clamp<long>(parts.Exponent, -limit, limit);
    // Up to 19 significant digits, exactly; value = digits x 10^exponent.
    std::uint64_t digits = 0;
    int count = 0;
    long exponent = written;
    bool rest = false; // nonzero digits beyond the 19
    for (int part = 0; part < 2; ++part) {
        const bool fraction = part == 1;
        for (const char c : fraction ? parts.Fraction : parts.Integer) {
            if (count == 0 && c == '0') {
                exponent -= fraction ? 1 : 0; // a leading zero
            } else if (count < 19) {
                digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
                ++count;
                exponent -= fraction ? 1 : 0;
            } else {
                rest = rest || c != '0';
                exponent += fraction ? 0 : 1;
            }
        }
    }
    if (digits == 0) {
        return Extended::FromFields(parts.Negative, 0, 0);
    }
    // 10^4933 lies above the largest value, and 10^-4952 below half the smallest subnormal one.
    if (exponent >= 4933) {
        return parts.Negative ? -Extended::Infinity() : Extended::Infinity();
    }
    if (exponent + 19 <= -4952) {
        return Extended::FromFields(parts.Negative, 0, 0);
    }
    const std::optional<Extended> fast =
        rest ? std::nullopt
             : FromDecimalFastPath(parts.Negative, digits, static_cast<int>(exponent));
    return fast ? *fast : FromDecimalByMpfr(parts, written);
}

} // namespace quorvel
