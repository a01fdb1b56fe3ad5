#include "Extended.h"

#include "Faults.h"

#include <cmath>

namespace quorvel {

namespace {

constexpr Extended TwoTo63 = 0x1p63L;

// A result that is not a number, or infinite from finite operands, is the fault it stands for.
Extended Checked(Extended result) {
    if (std::isnan(result)) {
        throw EInvalidOp();
    }
    if (std::isinf(result)) {
        throw EOverflow();
    }
    return result;
}

} // namespace

void MakeFloatingPointSettings() {
    // x87: every exception masked, 64-bit precision, rounding to nearest; flags cleared.
    constexpr std::uint16_t x87Control = 0x037F;
    // SSE: every exception masked, rounding to nearest, and neither flush-to-zero nor
    // denormals-are-zero, which would turn the subnormal results the calculator shows into 0.
    constexpr std::uint32_t sseControl = 0x1F80;
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87Control));
    __asm__ volatile("ldmxcsr %0" : : "m"(sseControl));
}

Extended Add(Extended a, Extended b) {
    return Checked(a + b);
}

Extended Sub(Extended a, Extended b) {
    return Checked(a - b);
}

Extended Mul(Extended a, Extended b) {
    return Checked(a * b);
}

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a)) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Checked(a / b);
}

Extended Sqrt(Extended x) {
    if (x < 0) {
        throw EInvalidOp();
    }
    return Checked(std::sqrt(x));
}

Extended Ln(Extended x) {
    if (x < 0 || std::isnan(x)) {
        throw EInvalidOp();
    }
    if (x == 0) {
        throw EZeroDivide();
    }
    // ln 2 times log2(x) in one instruction, so the result is rounded once.
    Extended result;
    __asm__("fldln2\n\tfxch\n\tfyl2x" : "=t"(result) : "0"(x) : "st(1)");
    return Checked(result);
}

Extended Exp(Extended x) {
    return Checked(std::exp2(Mul(x, Log2E)));
}

Extended Sin(Extended radians) {
    return std::fabs(radians) >= TwoTo63 ? 0.0L : Checked(std::sin(radians));
}

Extended Cos(Extended radians) {
    return std::fabs(radians) >= TwoTo63 ? 0.0L : Checked(std::cos(radians));
}

Extended ArcTan2(Extended y, Extended x) {
    return Checked(std::atan2(y, x));
}

std::int64_t RoundToInteger(Extended x) {
    const Extended rounded = std::nearbyint(x); // ties to even under the nearest rounding mode
    if (!(rounded >= -TwoTo63 && rounded < TwoTo63)) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(rounded);
}

void StoreDouble(Extended value, double& target) {
    const double rounded = static_cast<double>(value);
    if (std::isnan(rounded)) {
        throw EInvalidOp();
    }
    if (std::isinf(rounded)) {
        throw EOverflow();
    }
    target = rounded;
}

} // namespace quorvel
