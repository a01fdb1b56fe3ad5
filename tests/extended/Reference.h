#pragma once

// What the numbers' tests compare with: MPFR at a high precision, and the fields of a value.
#include "Extended.h"
#include "ExtendedMpfr.h"
#include "WideFloat.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace quorvel::test {

// The fields of a value, for messages and exact comparisons: NaNs, zeros and signs included.
inline std::string Fields(Extended x) {
    char text[40];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", x.IsNegative() ? '-' : '+', x.Exponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

// A wide number's value, exactly: target has 128 bits or more. 32 bits at a time, so a 32-bit
// unsigned long serves too.
inline void SetExactly(mpfr_ptr target, const wide::TWide& x) {
    TMpfrNumber part(32);
    mpfr_set_zero(target, 1);
    const std::uint64_t words[2] = {x.Significand.Hi, x.Significand.Lo};
    for (int i = 0; i < 4; ++i) {
        const auto bits =
            static_cast<unsigned long>(words[i / 2] >> (i % 2 == 0 ? 32 : 0) & 0xFFFFFFFF);
        mpfr_set_ui_2exp(part.Get(), bits, x.Exponent - 32 * (i + 1), MPFR_RNDN);
        mpfr_add(target, target, part.Get(), MPFR_RNDN);
    }
    mpfr_setsign(target, target, x.Negative, MPFR_RNDN);
}

// How far a fast path's approximation lies from the exact value, in units of its last of 128
// bits, where the exponent range is MPFR's widest: the difference lies far below the format's.
inline double UnitsOff(const wide::TWide& approximation, mpfr_srcptr exact) {
    const TWidestExponentRange range;
    TMpfrNumber value(128);
    SetExactly(value.Get(), approximation);
    TMpfrNumber difference(mpfr_get_prec(exact) + 256);
    mpfr_sub(difference.Get(), value.Get(), exact, MPFR_RNDN);
    mpfr_mul_2si(difference.Get(), difference.Get(), 128 - approximation.Exponent, MPFR_RNDN);
    const double units = mpfr_get_d(difference.Get(), MPFR_RNDU);
    return units < 0 ? -units : units;
}

// The largest error of a fast path's approximations that a test met, in units of the last of 128
// bits, and where.
struct TLargestError {
    double Units = 0;
    std::string Where;

    void Add(double units, Extended a, Extended b) {
        if (units > Units) {
            Units = units;
            Where = Fields(a) + ", " + Fields(b);
        }
    }
};

// A value computed by MPFR at a precision well above 64 bits, then rounded once into the format;
// the error of the fast path's approximation, where given, goes into `largest`. It is computed in
// MPFR's widest exponent range, where nothing underflows: a result held at the smallest value
// would never round.
inline Extended Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t),
                          Extended a, Extended b,
                          const std::optional<wide::TWide>& approximation = std::nullopt,
                          TLargestError* largest = nullptr) {
    for (mpfr_prec_t precision = 256;; precision *= 2) {
        TMpfr64 result;
        int ternary = 0;
        {
            const TWidestExponentRange range;
            const TMpfr64 x(a);
            const TMpfr64 y(b);
            TMpfrNumber exact(precision);
            const int inexact = function(exact.Get(), x.Get(), y.Get(), MPFR_RNDN);
            if (approximation && largest != nullptr && precision == 256) {
                largest->Add(UnitsOff(*approximation, exact.Get()), a, b);
            }
            if (inexact != 0 && mpfr_regular_p(exact.Get()) &&
                mpfr_can_round(exact.Get(), precision - 2, MPFR_RNDN, MPFR_RNDZ, 65) == 0) {
                continue;
            }
            ternary = mpfr_set(result.Get(), exact.Get(), MPFR_RNDN);
        }
        CheckExponentRange();
        return result.StepResult(mpfr_check_range(result.Get(), ternary, MPFR_RNDN));
    }
}

// ln 2 as loaded times log2 x, with MPFR's log2 at the reference's precision.
inline int LoadedLn2TimesLog2(mpfr_ptr result, mpfr_srcptr x, mpfr_srcptr, mpfr_rnd_t rounding) {
    TMpfrNumber log2X(mpfr_get_prec(result) + 64);
    const int inexact = mpfr_log2(log2X.Get(), x, rounding);
    const TMpfr64 factor(Ln2);
    return mpfr_mul(result, log2X.Get(), factor.Get(), rounding) | inexact;
}

inline int Exp2(mpfr_ptr result, mpfr_srcptr x, mpfr_srcptr, mpfr_rnd_t rounding) {
    return mpfr_exp2(result, x, rounding);
}

inline int Sine(mpfr_ptr result, mpfr_srcptr x, mpfr_srcptr, mpfr_rnd_t rounding) {
    return mpfr_sin(result, x, rounding);
}

inline int Cosine(mpfr_ptr result, mpfr_srcptr x, mpfr_srcptr, mpfr_rnd_t rounding) {
    return mpfr_cos(result, x, rounding);
}

// A random value with a significand of 64 random bits and an exponent of the integer bit between
// the two given (below the format's minimum, -16382, reaching into the subnormals).
inline Extended RandomValue(std::mt19937_64& random, int lowest, int highest) {
    const std::uint64_t significand = random();
    const std::uint64_t span = static_cast<std::uint64_t>(highest - lowest + 1);
    const int exponent = lowest + static_cast<int>(random() % span);
    const bool negative = (random() & 1) != 0;
    if (exponent < Extended::MinNormalBinaryExponent - 1) {
        return Extended::FromFields(negative, 0,
                                    significand >> (Extended::MinNormalBinaryExponent - exponent));
    }
    return Extended::FromSignificand(negative, exponent + 1, significand | Extended::IntegerBit);
}

} // namespace quorvel::test
