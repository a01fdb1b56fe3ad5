#pragma once

#include "Extended.h"
#include "Faults.h"
#include "NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace quorvel::fuzz {

// A broken invariant: says which, then aborts so the fuzzer keeps the input and the replay fails.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Whether an error box's text says that the text is no number of the kind, quoting the whole
// text. The message was a C string, so a text holding a NUL byte is quoted only up to it.
inline bool SaysNotAFloat(std::string_view boxText, std::string_view text) {
    const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
    return boxText == BoxText(expected.c_str());
}

inline bool SaysNotAnInteger(std::string_view boxText, std::string_view text) {
    const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
    return boxText == BoxText(expected.c_str());
}

// Whether an error box's text is one of the three numeric faults.
inline bool IsFaultText(std::string_view boxText) {
    return boxText == BoxText(EInvalidOp().what()) || boxText == BoxText(EZeroDivide().what()) ||
           boxText == BoxText(EOverflow().what());
}

// Formatting a double and reading the text back gives a double with the same text. Only the top
// of the range cannot come back: its text rounds above the largest double.
inline void CheckDoubleRoundTrip(double value, char separator, const char* name) {
    const std::string text = Format(value, separator);
    const auto broken = [&](const std::string& what) {
        Broken(std::string(name) + " " + Quoted(text) + ": " + what);
    };
    if (!std::isfinite(value)) {
        broken("not finite");
    }
    Extended parsed = 0;
    try {
        parsed = Parse(text, separator);
    } catch (const EConvertError&) {
        broken("the text does not parse");
    }
    if (Format(parsed, separator) != text) {
        broken("reads back as " + Quoted(Format(parsed, separator)));
    }
    double stored = 0;
    try {
        StoreDouble(parsed, stored);
    } catch (const EOverflow&) {
        if (text != Format(std::copysign(DBL_MAX, value), separator)) {
            broken("overflows a double");
        }
        return;
    }
    if (Format(stored, separator) != text) {
        broken("stored gives " + Quoted(Format(stored, separator)));
    }
}

} // namespace quorvel::fuzz
