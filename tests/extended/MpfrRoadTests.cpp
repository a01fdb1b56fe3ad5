// The MPFR road, taken on purpose. Random arguments essentially never land within an error bound
// of a rounding midpoint, so these are built to: near 0 the first terms of each Taylor expansion
// fall on a midpoint exactly, and the next term is the distance. The test checks that each lies
// that near, that its fast path declines it, and that it and random arguments give the same bits
// both ways: as the program runs, and with the tests' switch declining every fast path.
#include "Approximations.h"
#include "Extended.h"
#include "ExtendedMpfr.h"
#include "Reference.h"
#include "WideFloat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

using namespace test;

// Every fast path declines while it lives; they serve again at its end, also where a failed
// assertion ends the test early.
class TMpfrRoadOnly {
public:
    TMpfrRoadOnly() { wide::DeclineFastPaths = true; }
    ~TMpfrRoadOnly() { wide::DeclineFastPaths = false; }
    TMpfrRoadOnly(const TMpfrRoadOnly&) = delete;
    TMpfrRoadOnly& operator=(const TMpfrRoadOnly&) = delete;
};

// A step's result as its fields, or its fault's message.
template <typename TStep> std::string Outcome(TStep step) {
    try {
        return Fields(step());
    } catch (const EMathError& fault) {
        return fault.what();
    }
}

// How far a value lies from the nearest midpoint between two values of 64 bits, in units of the
// last of its 128 bits: what a fast path's error bound is compared with. MPFR's widest exponent
// range holds.
double UnitsFromMidpoint(mpfr_ptr value) {
    // The significand as a number in [2^63, 2^64): a midpoint ends in .5.
    mpfr_abs(value, value, MPFR_RNDN);
    mpfr_mul_2si(value, value, 64 - mpfr_get_exp(value), MPFR_RNDN);
    mpfr_frac(value, value, MPFR_RNDN);
    mpfr_sub_d(value, value, 0.5, MPFR_RNDN);
    mpfr_mul_2si(value, value, 64, MPFR_RNDN);
    return std::abs(mpfr_get_d(value, MPFR_RNDN));
}

// The same for the exact value of a function, to 512 bits.
double UnitsFromMidpoint(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t),
                         Extended a, Extended b) {
    const TWidestExponentRange range;
    const TMpfr64 x(a);
    const TMpfr64 y(b);
    TMpfrNumber exact(512);
    function(exact.Get(), x.Get(), y.Get(), MPFR_RNDN);
    return UnitsFromMidpoint(exact.Get());
}

// A transcendental step and the value its fast path approximates, with that path's bound.
struct TPath {
    const char* Name;
    std::uint64_t ErrorUnits;
    Extended (*Step)(Extended a, Extended b);
    // The approximation's argument: the step's, but for e^x, which rounds x log2 e first.
    Extended (*Argument)(Extended a);
    std::optional<wide::TWide> (*Approximate)(Extended a, Extended b);
    int (*Exact)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    std::vector<std::pair<Extended, Extended>> NearMidpoints;
    // Random arguments, which the fast path takes, nearly all of them.
    std::pair<Extended, Extended> (*Random)(std::mt19937_64& random);
};

Extended Same(Extended a) {
    return a;
}

// 2^k (1 + n 2^-63): ln 2 k + ln(1 + n 2^-63) lies near a midpoint where ln 2 k + n 2^-63 is
// one, as n can be chosen to make it; the rest, about (n^2 - 0.3 n) 2^-127, is the distance.
std::pair<Extended, Extended> PowerOfTwoTimesOnePlus(int k, std::uint64_t n) {
    return {Extended::FromSignificand(false, k + 1, Extended::IntegerBit + n), 0};
}

// m x 2^(e - 64), and for the arctangent, the point (1, that).
std::pair<Extended, Extended> Value(bool negative, int e, std::uint64_t m) {
    return {Extended::FromSignificand(negative, e, m), 0};
}
std::pair<Extended, Extended> Point(int e, std::uint64_t m) {
    return {Extended::FromSignificand(false, e, m), 1};
}

std::vector<TPath> Paths() {
    return {
        {"ln",
         LnErrorUnits,
         [](Extended a, Extended) { return Ln(a); },
         Same,
         [](Extended a, Extended) { return ApproximateLn(a); },
         LoadedLn2TimesLog2,
         {PowerOfTwoTimesOnePlus(3, 1), PowerOfTwoTimesOnePlus(13, 6),
          PowerOfTwoTimesOnePlus(25, 2), PowerOfTwoTimesOnePlus(-31, 2),
          PowerOfTwoTimesOnePlus(-35, 10), PowerOfTwoTimesOnePlus(637, 2),
          PowerOfTwoTimesOnePlus(14781, 2), PowerOfTwoTimesOnePlus(16116, 8),
          PowerOfTwoTimesOnePlus(-13891, 2), PowerOfTwoTimesOnePlus(-16207, 10)},
         [](std::mt19937_64& random) {
             return std::pair(RandomValue(random, -70, 70).Abs(), Extended(0));
         }},
        // 2^y = 1 + y ln 2 + ...: x just below j 2^-64 (or above -j 2^-65) makes 2^y nearly
        // 1 + j 2^-64 (or 1 - j 2^-65), a midpoint for odd j.
        {"e^x",
         Exp2ErrorUnits,
         [](Extended a, Extended) { return Exp(a); },
         [](Extended a) { return Mul(a, Log2E); },
         [](Extended a, Extended) { return ApproximateExp2(a); },
         Exp2,
         {Value(false, -64, 0xFFFFFFFFFFFFFFFE), Value(false, -62, 0xBFFFFFFFFFFFFFFE),
          Value(false, -61, 0xDFFFFFFFFFFFFFFC), Value(false, -60, 0xEFFFFFFFFFFFFFF9),
          Value(false, -59, 0xF7FFFFFFFFFFFFF0), Value(true, -64, 0x8000000000000000),
          Value(true, -62, 0xA000000000000001), Value(true, -61, 0x9000000000000001),
          Value(true, -59, 0xFC0000000000000F)},
         // From 2^-64: below, the step answers 1 without its approximation.
         [](std::mt19937_64& random) {
             return std::pair(RandomValue(random, -64, 13), Extended(0));
         }},
        // sin x = x - x^3/6 + ...: x with x^3/6 - x^5/120 nearly j half units of x, j odd.
        {"sin",
         SinOrCosErrorUnits,
         [](Extended a, Extended) { return Sin(a); },
         Same,
         [](Extended a, Extended) { return ApproximateSinOrCos(a, false); },
         Sine,
         {Value(false, -31, 0xE89768578D13F79F), Value(false, -30, 0x9285FF0D8417A7CE),
          Value(true, -30, 0xFA8D3101BF4AAAF0), Value(false, -29, 0x9DD66B2B0FFAEC88),
          Value(false, -29, 0xB09236B56CD76E84), Value(true, -29, 0xC000000000000000),
          Value(false, -29, 0xF64DD7B05CFBFE78)},
         [](std::mt19937_64& random) {
             return std::pair(RandomValue(random, -70, 62), Extended(0));
         }},
        // cos a 2^-32 = 1 - a^2 2^-65 + a^4 2^-128 / 24: a midpoint for odd a, and that near.
        {"cos",
         SinOrCosErrorUnits,
         [](Extended a, Extended) { return Cos(a); },
         Same,
         [](Extended a, Extended) { return ApproximateSinOrCos(a, true); },
         Cosine,
         {{FromBits(1, -32), 0}, {FromBits(3, -32), 0}, {-FromBits(5, -32), 0}},
         [](std::mt19937_64& random) {
             return std::pair(RandomValue(random, -70, 62), Extended(0));
         }},
        // arctan x = x - x^3/3 + ...: as for the sine.
        {"atan2",
         ArcTan2ErrorUnits,
         [](Extended a, Extended b) { return ArcTan2(a, b); },
         Same,
         [](Extended a, Extended b) { return ApproximateArcTan2(a, b); },
         mpfr_atan2,
         {Point(-31, 0xB89BA24891F7B2E7), Point(-30, 0xA7BA3A1CD9A453B3),
          Point(-30, 0xC6DCE5BA88F4ED27), Point(-29, 0xA2EEBE1372A5D52E),
          Point(-29, 0xC37DDE344787421B), Point(-29, 0xCA1F9E29B6B7395B)},
         [](std::mt19937_64& random) {
             const Extended y = RandomValue(random, -40, 40);
             return std::pair(y, Mul(y, RandomValue(random, -12, 12)));
         }},
    };
}

TEST(MpfrRoad, NearMidpointsTakeItAndEveryArgumentGivesTheSameBitsBothWays) {
    CheckExponentRange();
    std::mt19937_64 random(23);
    for (const TPath& path : Paths()) {
        std::vector<std::pair<Extended, Extended>> arguments = path.NearMidpoints;
        for (int i = 0; i < 200; ++i) {
            arguments.push_back(path.Random(random));
        }
        int mpfrRoads = 0;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const Extended a = arguments[i].first;
            const Extended b = arguments[i].second;
            const std::string where =
                std::string(path.Name) + "(" + Fields(a) + ", " + Fields(b) + ")";
            const Extended argument = path.Argument(a);
            const bool mpfrRoad =
                !wide::RoundToExtended(path.Approximate(argument, b), path.ErrorUnits);
            mpfrRoads += mpfrRoad ? 1 : 0;
            if (i < path.NearMidpoints.size()) {
                EXPECT_LT(UnitsFromMidpoint(path.Exact, argument, b),
                          static_cast<double>(path.ErrorUnits))
                    << where;
                EXPECT_TRUE(mpfrRoad) << where;
                EXPECT_EQ(Outcome([&] { return path.Step(a, b); }),
                          Fields(Reference(path.Exact, argument, b)))
                    << where;
            }
            const std::string fast = Outcome([&] { return path.Step(a, b); });
            const TMpfrRoadOnly declined;
            EXPECT_FALSE(wide::RoundToExtended(path.Approximate(argument, b), path.ErrorUnits))
                << where;
            EXPECT_EQ(Outcome([&] { return path.Step(a, b); }), fast) << where;
        }
        std::printf("%s: %d of %zu arguments took the MPFR road\n", path.Name, mpfrRoads,
                    arguments.size());
    }
}

// Ties lie exactly on a midpoint: for a value, digits x 10^t whose odd part lies between 2^64 and
// 2^65; for the 18 digits of a value, 19 digits ending in 5. The other arguments the fast paths
// take.
TEST(MpfrRoad, DecimalTiesTakeItAndEveryArgumentGivesTheSameBitsBothWays) {
    CheckExponentRange();
    struct TNumber {
        std::uint64_t Digits;
        int Exponent;
        bool Tie;
    };
    const TNumber numbers[] = {{3689348814741910325, 1, true},  {5000000000000000001, 1, true},
                               {1000000000000000001, 2, true},  {7777777777777777, 5, true},
                               {3689348814741910326, 1, false}, {123456789012345678, -30, false},
                               {9007199254740993, 300, false}};
    int mpfrRoads = 0;
    for (const auto& [digits, exponent, tie] : numbers) {
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        const std::string integer = std::to_string(digits);
        const TDecimalParts number{false, integer, "", exponent};
        const bool mpfrRoad = !FromDecimalFastPath(false, digits, exponent);
        mpfrRoads += mpfrRoad ? 1 : 0;
        if (tie) {
            const TWidestExponentRange range;
            TMpfrNumber exact(256);
            mpfr_set_str(exact.Get(), text.c_str(), 10, MPFR_RNDN); // exact: an integer below 2^70
            EXPECT_EQ(UnitsFromMidpoint(exact.Get()), 0) << text;
            EXPECT_TRUE(mpfrRoad) << text;
        }
        const std::string fast = Fields(FromDecimal(number));
        const TMpfrRoadOnly declined;
        EXPECT_FALSE(FromDecimalFastPath(false, digits, exponent)) << text;
        EXPECT_EQ(Fields(FromDecimal(number)), fast) << text;
    }
    std::printf("decimal values: %d of %zu numbers took the MPFR road\n", mpfrRoads,
                std::size(numbers));

    const std::pair<Extended, bool> values[] = {{1000000000000000005ULL, true},
                                                {1234567890123456785ULL, true},
                                                {9999999999999999995ULL, true},
                                                {Div(246913578024691357ULL, 2), true},
                                                {1234567890123456789ULL, false},
                                                {Div(1, 3), false},
                                                {Pi, false}};
    mpfrRoads = 0;
    for (const auto& [value, tie] : values) {
        const bool mpfrRoad = !DecimalDigitsFastPath(value);
        mpfrRoads += mpfrRoad ? 1 : 0;
        if (tie) {
            const TMpfr64 exact(value);
            char digits[40];
            mpfr_exp_t exponent = 0;
            mpfr_get_str(digits, &exponent, 10, 30, exact.Get(), MPFR_RNDN);
            EXPECT_EQ(std::string(digits).substr(18), "500000000000") << Fields(value);
            EXPECT_TRUE(mpfrRoad) << Fields(value);
        }
        const TDecimalDigits fast = DecimalDigits(value);
        const TMpfrRoadOnly declined;
        EXPECT_FALSE(DecimalDigitsFastPath(value)) << Fields(value);
        const TDecimalDigits slow = DecimalDigits(value);
        EXPECT_EQ(std::string(slow.Digits, 18) + " " + std::to_string(slow.Exponent),
                  std::string(fast.Digits, 18) + " " + std::to_string(fast.Exponent))
            << Fields(value);
    }
    std::printf("decimal digits: %d of %zu values took the MPFR road\n", mpfrRoads,
                std::size(values));
}

} // namespace
} // namespace quorvel
