#pragma once

// The bridge between Extended and MPFR, for the numbers' own files: numbers of 64 bits whose
// significand lives in the object, so a step allocates nothing, the rounding into the format, the
// faults a result stands for, and the reading of the fast paths' tables.
#include "Extended.h"
#include "WideFloat.h"

#include <gmp.h>
#include <mpfr.h>

namespace quorvel {

static_assert(GMP_NAIL_BITS == 0 && (GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32));

// A NaN result is an invalid operation, and an infinite one an overflow.
inline Extended Checked(Extended result) {
    if (result.IsNaN()) {
        throw EInvalidOp();
    }
    if (result.IsInfinite()) {
        throw EOverflow();
    }
    return result;
}

// Gives MPFR the extended format's exponent range. The range belongs to the thread and anything
// in the process may change it, so every way into MPFR with extended values calls this first:
// the one place that holds for every caller, thread and library.
inline void CheckExponentRange() {
    if (mpfr_get_emin() != Extended::MinBinaryExponent ||
        mpfr_get_emax() != Extended::MaxBinaryExponent) {
        mpfr_set_emin(Extended::MinBinaryExponent);
        mpfr_set_emax(Extended::MaxBinaryExponent);
    }
}

inline constexpr int LimbsOf64Bits = 64 / GMP_NUMB_BITS;

inline void PutSignificand(mp_limb_t* limbs, std::uint64_t significand) {
    for (int i = 0; i < LimbsOf64Bits; ++i) {
        limbs[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS % 64));
    }
}

inline std::uint64_t GetSignificand(const mp_limb_t* limbs) {
    std::uint64_t significand = 0;
    for (int i = 0; i < LimbsOf64Bits; ++i) {
        significand |= static_cast<std::uint64_t>(limbs[i]) << (i * GMP_NUMB_BITS % 64);
    }
    return significand;
}

// An MPFR number of 64 bits, zero until set. It holds a pointer into itself: it does not move.
class TMpfr64 {
public:
    TMpfr64() { mpfr_custom_init_set(Value, MPFR_ZERO_KIND, 0, 64, Limbs); }

    // Exactly the extended value.
    explicit TMpfr64(Extended x) {
        const int sign = x.IsNegative() ? -1 : 1;
        if (x.IsNaN()) {
            mpfr_custom_init_set(Value, MPFR_NAN_KIND, 0, 64, Limbs);
        } else if (x.IsInfinite()) {
            mpfr_custom_init_set(Value, sign * MPFR_INF_KIND, 0, 64, Limbs);
        } else if (x.IsZero()) {
            mpfr_custom_init_set(Value, sign * MPFR_ZERO_KIND, 0, 64, Limbs);
        } else {
            // A subnormal value is normalised: its exponent lies below the normal range.
            PutSignificand(Limbs, x.Significand() << std::countl_zero(x.Significand()));
            mpfr_custom_init_set(Value, sign * MPFR_REGULAR_KIND, x.BinaryExponent(), 64, Limbs);
        }
    }

    TMpfr64(const TMpfr64&) = delete;
    TMpfr64& operator=(const TMpfr64&) = delete;

    mpfr_ptr Get() { return Value; }
    mpfr_srcptr Get() const { return Value; }

    // The value, which a correctly rounded step with this ternary value left here, rounded once
    // into the format: MPFR rounds again below the normal range, knowing how the first went.
    Extended StepResult(int ternary) {
        mpfr_subnormalize(Value, ternary, MPFR_RNDN);
        return ToExtended();
    }

    // The value, which must be one of the format.
    Extended ToExtended() const {
        const bool negative = mpfr_signbit(Value) != 0;
        if (mpfr_nan_p(Value)) {
            return Extended::NaN();
        }
        if (mpfr_inf_p(Value)) {
            return negative ? -Extended::Infinity() : Extended::Infinity();
        }
        if (mpfr_zero_p(Value)) {
            return Extended::FromFields(negative, 0, 0);
        }
        return Extended::FromSignificand(negative, static_cast<int>(mpfr_get_exp(Value)),
                                         GetSignificand(Limbs));
    }

private:
    mp_limb_t Limbs[LimbsOf64Bits];
    mpfr_t Value;
};

// An MPFR number of any precision, for the rare steps that need more than the fast paths give.
class TMpfrNumber {
public:
    explicit TMpfrNumber(mpfr_prec_t precision) { mpfr_init2(Value, precision); }
    ~TMpfrNumber() { mpfr_clear(Value); }
    TMpfrNumber(const TMpfrNumber&) = delete;
    TMpfrNumber& operator=(const TMpfrNumber&) = delete;

    mpfr_ptr Get() { return Value; }

private:
    mpfr_t Value;
};

// An MPFR function of one or two extended operands, rounded once into the format.
inline Extended ByMpfr(int (*step)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Extended x) {
    CheckExponentRange();
    const TMpfr64 operand(x);
    TMpfr64 result;
    return result.StepResult(step(result.Get(), operand.Get(), MPFR_RNDN));
}

inline Extended ByMpfr(int (*step)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), Extended a,
                       Extended b) {
    CheckExponentRange();
    const TMpfr64 x(a);
    const TMpfr64 y(b);
    TMpfr64 result;
    return result.StepResult(step(result.Get(), x.Get(), y.Get(), MPFR_RNDN));
}

// Bits 64 w ... 64 w + 63 of a number's significand, counted from its top.
inline std::uint64_t SignificandWord(mpfr_srcptr value, int w) {
    const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
    const auto count =
        static_cast<int>(mpfr_custom_get_size(mpfr_get_prec(value)) / sizeof(mp_limb_t));
    return GetSignificand(limbs + count - (w + 1) * LimbsOf64Bits);
}

// The value of a number of 128 bits.
inline wide::TWide FromMpfr(mpfr_srcptr value) {
    return {{SignificandWord(value, 0), SignificandWord(value, 1)},
            static_cast<int>(mpfr_get_exp(value)),
            mpfr_signbit(value) != 0};
}

// MPFR's widest exponent range while the tables are computed (10^5000 lies beyond the extended
// one), and the range the thread had afterwards.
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

} // namespace quorvel
