// The software extended type: its conversions, its order, and every step correctly rounded,
// checked against MPFR at a high precision.
#include "Approximations.h"
#include "Extended.h"
#include "ExtendedMpfr.h"
#include "Reference.h"
#include "ScopedEnvironment.h"
#include "WideFloat.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <tuple>

namespace quorvel {
namespace {

using namespace test;

std::uint64_t BitsOf(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

TEST(Extended, HoldsEveryDoubleExactly) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "+3FFF:8000000000000000"},
        {-2.5, "-4000:A000000000000000"},
        {0.1, "+3FFB:CCCCCCCCCCCCD000"},
        {0.0, "+0000:0000000000000000"},
        {-0.0, "-0000:0000000000000000"},
        {DBL_MAX, "+43FE:FFFFFFFFFFFFF800"},
        {DBL_MIN, "+3C01:8000000000000000"},
        {std::numeric_limits<double>::denorm_min(), "+3BCD:8000000000000000"},
        {3 * std::numeric_limits<double>::denorm_min(), "+3BCE:C000000000000000"},
        {std::numeric_limits<double>::infinity(), "+7FFF:8000000000000000"},
        {-std::numeric_limits<double>::infinity(), "-7FFF:8000000000000000"},
    };
    for (const auto& [value, fields] : cases) {
        EXPECT_EQ(Fields(value), fields) << value;
    }
    EXPECT_TRUE(Extended(std::numeric_limits<double>::quiet_NaN()).IsNaN());

    // Back to a double, every one of them unchanged; draws one to a statement, as everywhere.
    std::mt19937_64 random(3);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        const double value = std::bit_cast<double>(bits);
        if (!Extended(value).IsFinite()) {
            continue;
        }
        double stored = 7;
        StoreDouble(value, stored);
        ASSERT_EQ(BitsOf(stored), bits);
    }
}

TEST(Extended, HoldsEverySixtyFourBitInteger) {
    EXPECT_EQ(Fields(std::numeric_limits<std::int64_t>::min()), "-403E:8000000000000000");
    EXPECT_EQ(Fields(std::numeric_limits<std::uint64_t>::max()), "+403E:FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Fields(0), "+0000:0000000000000000");
    EXPECT_EQ(Fields(-3), "-4000:C000000000000000");
}

TEST(Extended, ComparesAsIeeeNumbers) {
    const Extended subnormal = Extended::FromFields(false, 0, 5);
    const Extended ordered[] = {-Extended::Infinity(),
                                -Extended::Largest(),
                                -1,
                                -subnormal,
                                0,
                                subnormal,
                                Extended::SmallestNormal(),
                                1,
                                Pi,
                                Extended::Largest(),
                                Extended::Infinity()};
    for (std::size_t i = 0; i < std::size(ordered); ++i) {
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            EXPECT_EQ(ordered[i] < ordered[j], i < j) << i << " " << j;
            EXPECT_EQ(ordered[i] == ordered[j], i == j) << i << " " << j;
        }
        EXPECT_FALSE(Extended::NaN() == ordered[i]);
        EXPECT_FALSE(Extended::NaN() < ordered[i] || Extended::NaN() > ordered[i]);
    }
    EXPECT_TRUE(Extended(-0.0) == Extended(0.0));
    EXPECT_FALSE(Extended::NaN() == Extended::NaN());
}

// The constants are the format's values nearest to theirs (pi one unit above), from their bits.
TEST(Extended, ConstantsHaveTheirBits) {
    EXPECT_EQ(Fields(Pi), "+4000:C90FDAA22168C236");
    EXPECT_EQ(Fields(Ln2), "+3FFE:B17217F7D1CF79AC");
    EXPECT_EQ(Fields(Log2E), "+3FFF:B8AA3B295C17F0BC");
    EXPECT_EQ(Fields(PercentFactor), "+3FF8:A3D70A3D70A3D70A");
    EXPECT_EQ(Fields(ZeroThreshold), "+3FD0:B424DC35095CD80F");
    EXPECT_EQ(FromDecimal({false, "0", "01", 0}), PercentFactor);
    EXPECT_EQ(FromDecimal({false, "1", "", -14}), ZeroThreshold);
}

TEST(StoreDouble, RoundsToNearestEvenIntoTheSubnormalsAndOverflowsPastTheLargest) {
    // significand x 2^(exponent - 16383 - 63), and the double it rounds to (nothing: overflow).
    struct TCase {
        std::uint16_t Exponent;
        std::uint64_t Significand;
        std::optional<double> Stored;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const TCase cases[] = {
        {0x3FFF, 0x8000000000000400, 1.0},                   // half a unit above 1: to even
        {0x3FFF, 0x8000000000000C00, 1.0 + 2 * DBL_EPSILON}, // half a unit above an odd one
        {0x3FFF, 0x8000000000000401, 1.0 + DBL_EPSILON},
        {0x43FE, 0xFFFFFFFFFFFFFBFF, DBL_MAX},      // just below the tie above DBL_MAX
        {0x43FE, 0xFFFFFFFFFFFFFC00, std::nullopt}, // the tie rounds to even: 2^1024
        {0x43FF, 0x8000000000000000, std::nullopt},
        {0x3BCC, 0x8000000000000000, 0.0}, // half the smallest subnormal: to even
        {0x3BCC, 0x8000000000000001, tiny},
        {0x3BCD, 0xC000000000000000, 2 * tiny}, // 1.5 units: to even
        {0x3BCE, 0xA000000000000000, 2 * tiny}, // 2.5 units: to even
        {0x3C00, 0xFFFFFFFFFFFFFFFF, DBL_MIN},  // rounds up into the normal range
        {0x3BCB, 0xFFFFFFFFFFFFFFFF, 0.0},
        {0x0001, 0x8000000000000000, 0.0},
    };
    for (const TCase& one : cases) {
        for (const bool negative : {false, true}) {
            const Extended value = Extended::FromFields(negative, one.Exponent, one.Significand);
            double stored = 7;
            if (!one.Stored) {
                EXPECT_THROW(StoreDouble(value, stored), EOverflow) << Fields(value);
                EXPECT_EQ(stored, 7);
                continue;
            }
            StoreDouble(value, stored);
            EXPECT_EQ(BitsOf(stored), BitsOf(negative ? -*one.Stored : *one.Stored))
                << Fields(value);
        }
    }
    double stored = 7;
    EXPECT_THROW(StoreDouble(Extended::NaN(), stored), EInvalidOp);
    EXPECT_THROW(StoreDouble(Extended::Infinity(), stored), EOverflow);
    EXPECT_EQ(stored, 7);
}

TEST(RoundToInteger, RoundsHalvesToEvenAtEveryMagnitude) {
    const std::pair<Extended, std::int64_t> cases[] = {
        {0.5, 0},
        {Extended::FromFields(false, 0x3FFE, 0x8000000000000001), 1},
        {1.5, 2},
        {-1.5, -2},
        {Add(4503599627370497, 0.5), 4503599627370498},
        {Extended::FromFields(false, 0x403D, 0xFFFFFFFFFFFFFFFD), 0x7FFFFFFFFFFFFFFE}, // .5
        {Extended::FromFields(true, 0x403D, 0xFFFFFFFFFFFFFFFF),
         std::numeric_limits<std::int64_t>::min()}, // -(2^63 - 1/2)
        {Extended::SmallestNormal(), 0},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInteger(value), rounded) << Fields(value);
    }
    EXPECT_THROW(RoundToInteger(Extended::FromFields(false, 0x403D, 0xFFFFFFFFFFFFFFFF)),
                 EInvalidOp); // 2^63 - 1/2 rounds to 2^63
    EXPECT_THROW(RoundToInteger(Extended::NaN()), EInvalidOp);
    EXPECT_THROW(RoundToInteger(-Extended::Infinity()), EInvalidOp);
}

// Every step gives the same value and fault whatever the thread's MPFR exponent range was: a
// library sharing the process may narrow it, and a new thread starts with MPFR's default one.
TEST(CheckedSteps, KeepTheExtendedRangeWhateverTheThreadHad) {
    const auto results = [] {
        const Extended tiny = FromDecimal({false, "1", "", -4940});
        return Fields(Mul(tiny, 0.25)) + Fields(Div(Extended::Largest(), 1 + DBL_EPSILON)) +
               Fields(Sqrt(tiny)) + Fields(Exp(-11398)) +
               Fields(FromDecimal({false, "2", "", -4951}));
    };
    CheckExponentRange();
    const std::string expected = results();
    EXPECT_EQ(expected.substr(0, 22), "+0000:0000000198C9E398"); // 1E-4940 / 4, ties to even

    const std::pair<mpfr_exp_t, mpfr_exp_t> ranges[] = {{-1000, 1000},
                                                        {1 - (1L << 30), (1L << 30) - 1}};
    for (const auto& [emin, emax] : ranges) {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        EXPECT_EQ(results(), expected) << emin;
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        EXPECT_THROW(Mul(Extended::Largest(), 2), EOverflow) << emin;
    }
}

// The fast paths against the reference, over random arguments in each function's ranges and at
// their edges, where an error in a reduction or a series would show: each result is the correctly
// rounded one, and each path's approximations stay below the error bound it derives and rounds
// with. That bound is the test: a series cut short or a coarser table goes past it long before a
// result comes out wrong.
TEST(CheckedSteps, TranscendentalsAreCorrectlyRoundedWithinTheirErrorBounds) {
    CheckExponentRange();
    std::mt19937_64 random(19);
    const auto check = [](const char* name, Extended result, Extended expected, Extended a,
                          Extended b) {
        ASSERT_EQ(Fields(result), Fields(expected))
            << name << "(" << Fields(a) << ", " << Fields(b) << ")";
    };
    TLargestError ln;
    TLargestError exp2;
    TLargestError sinOrCos;
    TLargestError arcTan2;
    for (int i = 0; i < 2000; ++i) {
        const Extended x = RandomValue(random, -70, 70).Abs();
        const Extended nearOne = Add(1, RandomValue(random, -64, -2));
        const Extended anyX = RandomValue(random, -16400, 16383).Abs();
        for (const Extended value : {x, nearOne, anyX}) {
            const Extended expected =
                Reference(LoadedLn2TimesLog2, value, 0, ApproximateLn(value), &ln);
            check("ln", Ln(value), expected, value, 0);
        }

        const Extended power = RandomValue(random, -70, 14);
        // Powers of two near both ends of the range, the lower one reaching into the subnormals.
        const Extended offset = RandomValue(random, -60, 6).Abs();
        const Extended edge = Div(i % 2 == 0 ? Sub(-16370, offset) : Sub(16384, offset), Log2E);
        for (const Extended value : {power, edge}) {
            const Extended product = Mul(value, Log2E);
            const Extended expected = Reference(Exp2, product, 0, ApproximateExp2(product), &exp2);
            if (expected.IsInfinite()) {
                EXPECT_THROW(Exp(value), EOverflow);
            } else {
                check("e^x", Exp(value), expected, value, 0);
            }
        }

        const Extended angle = RandomValue(random, -70, 62);
        const Extended nearQuadrant = Mul(Pi, static_cast<std::int64_t>(random() % 100000));
        for (const Extended value : {angle, nearQuadrant, Div(nearQuadrant, 2)}) {
            const Extended sine =
                Reference(Sine, value, 0, ApproximateSinOrCos(value, false), &sinOrCos);
            const Extended cosine =
                Reference(Cosine, value, 0, ApproximateSinOrCos(value, true), &sinOrCos);
            check("sin", Sin(value), sine, value, 0);
            check("cos", Cos(value), cosine, value, 0);
        }

        const Extended y = RandomValue(random, -40, 40);
        const Extended x2 = RandomValue(random, -40, 40);
        const Extended far = RandomValue(random, -16400, 16383);
        // Within a factor of 64 of y, so that the table of arctangents serves.
        const Extended near = Mul(y, RandomValue(random, -6, 0));
        for (const auto& [a, b] : {std::pair(y, x2), std::pair(far, x2), std::pair(y, far),
                                   std::pair(y, near), std::pair(near, y)}) {
            const Extended expected =
                Reference(mpfr_atan2, a, b, ApproximateArcTan2(a, b), &arcTan2);
            check("atan2", ArcTan2(a, b), expected, a, b);
        }
    }
    const std::tuple<const char*, const TLargestError&, std::uint64_t> paths[] = {
        {"ln", ln, LnErrorUnits},
        {"2^y", exp2, Exp2ErrorUnits},
        {"sin, cos", sinOrCos, SinOrCosErrorUnits},
        {"atan2", arcTan2, ArcTan2ErrorUnits}};
    for (const auto& [name, largest, bound] : paths) {
        EXPECT_LT(largest.Units, static_cast<double>(bound)) << name << " at " << largest.Where;
        std::printf("%s: largest error %.1f units, bound %llu\n", name, largest.Units,
                    static_cast<unsigned long long>(bound));
    }
}

TEST(CheckedSteps, TranscendentalsAtTheirSpecialArguments) {
    EXPECT_EQ(Fields(Ln(1)), "+0000:0000000000000000");
    EXPECT_EQ(Fields(Ln(2)), Fields(Ln2));
    EXPECT_EQ(Fields(Ln(0.5)), Fields(-Ln2));
    EXPECT_EQ(Fields(Ln(Extended::FromFields(false, 0, 1))), // ln 2 x -16445, rounded once
              Fields(Reference(LoadedLn2TimesLog2, Extended::FromFields(false, 0, 1), 0)));
    // 7, 9 and 11 times the loaded ln 2 lie exactly on a tie: to even, down for 7, up for 9.
    EXPECT_EQ(Fields(Ln(128)), "+4001:9B43D4F8D7958A76");
    EXPECT_EQ(Fields(Ln(512)), "+4001:C7A05AF6CC0968E2");
    EXPECT_EQ(Fields(Ln(FromBits(1, -11))),
              Fields(Reference(LoadedLn2TimesLog2, FromBits(1, -11), 0)));
    EXPECT_THROW(Ln(Extended::Infinity()), EOverflow);
    EXPECT_EQ(Fields(Exp(0)), "+3FFF:8000000000000000");
    EXPECT_EQ(Fields(Exp(Extended::FromFields(true, 1, Extended::IntegerBit))), Fields(1));
    EXPECT_EQ(Fields(Sin(-0.0)), "-0000:0000000000000000");
    EXPECT_EQ(Fields(Cos(0)), Fields(1));
    const Extended twoTo63 = Extended(std::uint64_t{1} << 63);
    EXPECT_EQ(Fields(Sin(twoTo63)), Fields(0));
    EXPECT_EQ(Fields(Cos(-Extended::Infinity())), Fields(0));
    EXPECT_THROW(Sin(Extended::NaN()), EInvalidOp);
    EXPECT_EQ(Fields(ArcTan2(0, -1)), Fields(Reference(mpfr_atan2, 0, -1)));
    EXPECT_EQ(Fields(ArcTan2(-0.0, 1)), "-0000:0000000000000000");
    EXPECT_EQ(Fields(ArcTan2(1, 0)), Fields(Reference(mpfr_atan2, 1, 0)));
    EXPECT_EQ(Fields(ArcTan2(Extended::Infinity(), Extended::Infinity())),
              Fields(Reference(mpfr_atan2, Extended::Infinity(), Extended::Infinity())));
}

// The powers of ten the decimal conversions scale by, and the reciprocal the divisions use, within
// their error bounds.
TEST(WideFloat, PowersOfTenAndReciprocalsStayWithinTheirBounds) {
    const TWidestExponentRange range;
    TMpfrNumber exact(400);
    TMpfrNumber ten(8);
    mpfr_set_ui(ten.Get(), 10, MPFR_RNDN);
    for (int n = -5152; n <= 5207; ++n) {
        mpfr_pow_si(exact.Get(), ten.Get(), n, MPFR_RNDN);
        ASSERT_LT(UnitsOff(PowerOfTen(n), exact.Get()), PowerOfTenErrorUnits) << n;
    }
    std::mt19937_64 random(5);
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t high = random() | 1ULL << 63;
        const std::uint64_t low = random();
        const int exponent = static_cast<int>(random() % 200) - 100;
        const wide::TWide d = {{high, low}, exponent, false};
        TMpfrNumber divisor(128);
        SetExactly(divisor.Get(), d);
        mpfr_ui_div(exact.Get(), 1, divisor.Get(), MPFR_RNDN);
        ASSERT_LT(UnitsOff(wide::Reciprocal(d), exact.Get()), wide::ReciprocalErrorUnits)
            << high << " " << low;
    }
}

// 18 digits rounded to nearest with ties to even, and their exponent.
TEST(DecimalDigits, RoundsTiesToEven) {
    const std::pair<Extended, const char*> cases[] = {
        {1, "100000000000000000 1"},
        {1000000000000000005ULL, "100000000000000000 19"}, // a tie: to even
        {1000000000000000015ULL, "100000000000000002 19"}, // a tie: to even
        {1000000000000000016ULL, "100000000000000002 19"},
        {9999999999999999995ULL, "100000000000000000 20"}, // rounds up to the next power
        // Ties just below a power of ten, where rounding to 17 digits would give the power.
        {Div(1999999999999999993ULL, 2), "999999999999999996 18"},
        {Div(1999999999999999997ULL, 2), "999999999999999998 18"},
        {0.1, "100000000000000006 0"},
        {Extended::Largest(), "118973149535723177 4933"},
        {Extended::SmallestNormal(), "336210314311209351 -4931"},
        {Extended::FromFields(false, 0, 1), "364519953188247460 -4950"},
    };
    for (const auto& [value, text] : cases) {
        const TDecimalDigits digits = DecimalDigits(value);
        EXPECT_EQ(std::string(digits.Digits, 18) + " " + std::to_string(digits.Exponent), text)
            << Fields(value);
        EXPECT_EQ(std::string(DecimalDigits(-value).Digits, 18), std::string(digits.Digits, 18));
    }
}

// The value nearest to a decimal number, ties to even, with the subnormals and both range ends.
TEST(FromDecimal, RoundsCorrectlyEverywhere) {
    const std::pair<TDecimalParts, const char*> cases[] = {
        {{false, "1", "", 0}, "+3FFF:8000000000000000"},
        {{true, "", "5", 0}, "-3FFE:8000000000000000"},
        {{false, "", "", 0}, "+0000:0000000000000000"},
        {{true, "0", "", 0}, "-0000:0000000000000000"},
        // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2: to even; a little more goes up.
        {{false, "18446744073709551617", "", 0}, "+403F:8000000000000000"},
        {{false, "18446744073709551617", "0000000000000000000001", 0}, "+403F:8000000000000001"},
        {{false, "18446744073709551619", "", 0}, "+403F:8000000000000002"},
        {{false, "1844674407370955161", "9", 1}, "+403F:8000000000000002"},
        // 19 digits times ten: 2^65 + 18 lies on a tie (to even), 2^65 + 28 is a value.
        {{false, "3689348814741910325", "", 1}, "+4040:8000000000000004"},
        {{false, "3689348814741910326", "", 1}, "+4040:8000000000000007"},
        {{false, "0", "00000000000000000000000000000000000000001", 41}, "+3FFF:8000000000000000"},
        {{false, "3", "1415926535897932384626433832795", 0}, "+4000:C90FDAA22168C235"},
        {{false, "1", "18973149535723176502", 4932}, "+7FFE:FFFFFFFFFFFFFFFF"},
        {{false, "1", "18973149535723177", 4932},
         "+7FFF:8000000000000000"}, // past the largest's half unit
        {{false, "3", "36210314311209350626", -4932}, "+0001:8000000000000000"},
        {{false, "3", "6451995318824746025", -4951}, "+0000:0000000000000001"},
        {{false, "1", "8225997659412373012", -4951},
         "+0000:0000000000000000"}, // just below half the least
        {{false, "1", "8225997659412373013", -4951}, "+0000:0000000000000001"},
        {{false, "5", "", -4951}, "+0000:0000000000000001"},
        {{false, "1", "", -5000}, "+0000:0000000000000000"},
        {{false, "1", "", 5000}, "+7FFF:8000000000000000"},
        {{false, "123456789012345678901234567890", "", -4970}, "+0000:00000000C9DEF504"},
    };
    for (const auto& [number, fields] : cases) {
        EXPECT_EQ(Fields(FromDecimal(number)), fields)
            << number.Integer << "." << number.Fraction << "e" << number.Exponent;
    }
}

// MPFR reads the point of the process's locale; the texts it is given have none.
TEST(FromDecimal, IgnoresTheProcessLocale) {
    const test::TScopedEnvironment locales("LOCPATH", QUORVEL_TEST_LOCALES);
    const test::TScopedLocale russian("ru_RU.UTF-8");
    ASSERT_TRUE(russian.Applied);
    EXPECT_EQ(Fields(FromDecimal({false, "18446744073709551617", "0000000000000000000001", 0})),
              "+403F:8000000000000001");
    EXPECT_EQ(Fields(FromDecimal({false, "1", "8225997659412373013", -4951})),
              "+0000:0000000000000001");
    // A tie at the 18th digit, which goes through MPFR: to even.
    const TDecimalDigits tie = DecimalDigits(1000000000000000005ULL);
    EXPECT_EQ(std::string(tie.Digits, 18) + " " + std::to_string(tie.Exponent),
              "100000000000000000 19");
}

} // namespace
} // namespace quorvel
