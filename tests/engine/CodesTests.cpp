// The state codes are texts only Codes.h makes: a bare or misspelt text, or another field's code,
// does not compile where a code is expected. Each refusal below has a control of the same shape
// that compiles, so none holds merely because its expression is broken.
#include "Calculator.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorvel::test {
namespace {

template <typename TField, typename TValue>
concept Assignable = requires(TField& field, TValue value) {
    field = value;
};

template <typename TField, typename TValue>
concept Comparable = requires(TField field, TValue value) {
    field == value;
    field != value;
};

static_assert(Assignable<TKeyCode, TKeyCode>);
static_assert(!Assignable<TKeyCode, const char*>);
static_assert(!Assignable<TKeyCode, std::string>);
static_assert(!Assignable<TKeyCode, std::string_view>);
static_assert(!Assignable<TKeyCode, char>);
static_assert(!Assignable<TKeyCode, TPendingCode>);
static_assert(!Assignable<TPendingCode, TKeyCode>);
static_assert(!Assignable<TAngleCode, TKeyCode>);

static_assert(Comparable<TKeyCode, TKeyCode>);
static_assert(!Comparable<TKeyCode, const char*>);
static_assert(!Comparable<TKeyCode, std::string>);
static_assert(!Comparable<TKeyCode, std::string_view>);
static_assert(!Comparable<TAngleCode, std::string_view>);
static_assert(!Comparable<TKeyCode, TPendingCode>);
static_assert(!Comparable<TAngleCode, TKeyCode>);

static_assert(std::is_constructible_v<TKeyCode>); // the empty code a field starts with
static_assert(!std::is_constructible_v<TKeyCode, const char*>);
static_assert(!std::is_constructible_v<TKeyCode, std::string_view>);
static_assert(!std::is_constructible_v<TPendingCode, const char*>);
static_assert(!std::is_constructible_v<TAngleCode, const char*>);

TEST(Codes, ADigitKeysCodeIsItsDigit) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        EXPECT_EQ(KeyCode::Digit(digit).Text(), std::string(1, digit));
    }
    for (const char other : {'/', ':', 'a', '\0'}) {
        EXPECT_THROW(KeyCode::Digit(other), std::logic_error) << other;
    }
}

} // namespace
} // namespace quorvel::test
