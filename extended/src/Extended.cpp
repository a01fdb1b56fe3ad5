#include "Extended.h"

#include "ExtendedMpfr.h"

namespace quorvel {

namespace {

// x >> shift rounded to nearest, ties to even, for shift from 1 to 64.
std::uint64_t ShiftRightRounded(std::uint64_t x, int shift) {
    if (shift == 64) {
        return x > 1ULL << 63 ? 1 : 0;
    }
    const std::uint64_t kept = x >> shift;
    const std::uint64_t dropped = x & ((1ULL << shift) - 1);
    const std::uint64_t half = 1ULL << (shift - 1);
    return kept + (dropped > half || (dropped == half && (kept & 1) != 0) ? 1 : 0);
}

} // namespace

Extended Add(Extended a, Extended b) {
    return Checked(ByMpfr(mpfr_add, a, b));
}

Extended Sub(Extended a, Extended b) {
    return Checked(ByMpfr(mpfr_sub, a, b));
}

Extended Mul(Extended a, Extended b) {
    return Checked(ByMpfr(mpfr_mul, a, b));
}

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0 || a.IsNaN()) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Checked(ByMpfr(mpfr_div, a, b));
}

Extended Sqrt(Extended x) {
    if (x < 0) {
        throw EInvalidOp();
    }
    return Checked(ByMpfr(mpfr_sqrt, x));
}

std::int64_t RoundToInteger(Extended x) {
    if (!x.IsFinite()) {
        throw EInvalidOp();
    }
    if (x.IsZeroOrSubnormal() || x.BinaryExponent() < 0) {
        return 0; // below one half
    }
    const int exponent = x.BinaryExponent() - 1; // of the integer bit
    if (exponent >= 63) {
        // Only -2^63 itself fits.
        if (x.IsNegative() && exponent == 63 && x.Significand() == Extended::IntegerBit) {
            return INT64_MIN;
        }
        throw EInvalidOp();
    }
    const std::uint64_t magnitude = ShiftRightRounded(x.Significand(), 63 - exponent);
    if (magnitude > (x.IsNegative() ? 1ULL << 63 : (1ULL << 63) - 1)) {
        throw EInvalidOp();
    }
    return x.IsNegative() ? static_cast<std::int64_t>(0 - magnitude)
                          : static_cast<std::int64_t>(magnitude);
}

void StoreDouble(Extended value, double& target) {
    if (value.IsNaN()) {
        throw EInvalidOp();
    }
    if (value.IsInfinite()) {
        throw EOverflow();
    }
    const std::uint64_t sign = value.IsNegative() ? 1ULL << 63 : 0;
    // Extended subnormal values lie far below half the smallest double: they become zeros.
    std::uint64_t bits = sign;
    if (!value.IsZeroOrSubnormal()) {
        const int exponent = value.BinaryExponent() - 1; // of the integer bit
        if (exponent > 1023) {
            throw EOverflow();
        }
        if (exponent >= -1022) {
            // 53 bits kept; a carry out of them raises the exponent field through the addition.
            const std::uint64_t kept = ShiftRightRounded(value.Significand(), 11);
            bits |= (static_cast<std::uint64_t>(exponent + 1022) << 52) + kept;
            if ((bits >> 52 & 0x7FF) == 0x7FF) {
                throw EOverflow(); // rounded up past the largest double
            }
        } else if (exponent >= -1022 - 53) {
            // A subnormal double keeps fewer bits; rounding up to 2^-1022 sets the exponent field
            // to 1 by itself.
            bits |= ShiftRightRounded(value.Significand(), 11 + (-1022 - exponent));
        }
    }
    target = std::bit_cast<double>(bits);
}

} // namespace quorvel
