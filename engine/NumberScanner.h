#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel {

template <typename TChar> constexpr bool IsDecimalDigit(TChar c) {
    return c >= '0' && c <= '9';
}

// A cursor over a text that takes the pieces a number is written with: a sign, digits, an
// exponent mark. Each reader of numbers (the display's, the clipboard's, the integer one) adds
// its own rules: which blanks, which separator, how many digits.
template <typename TChar> class TNumberScanner {
public:
    using TText = std::basic_string_view<TChar>;

    explicit TNumberScanner(TText text) : Text(text) {}

    bool AtEnd() const { return Next == Text.size(); }

    // Whether the character `ahead` places past the next one is there and `is` accepts it.
    template <typename TPredicate> bool NextIs(TPredicate is, std::size_t ahead = 0) const {
        return Next + ahead < Text.size() && is(Text[Next + ahead]);
    }

    void Skip() { ++Next; }

    // The next character when `is` accepts it; nothing, and nothing taken, otherwise.
    template <typename TPredicate> std::optional<TChar> TakeIf(TPredicate is) {
        if (!NextIs(is)) {
            return std::nullopt;
        }
        return Text[Next++];
    }

    bool Take(TChar wanted) {
        return TakeIf([wanted](TChar c) { return c == wanted; }).has_value();
    }

    // The longest run of characters `is` accepts from here on, possibly empty.
    template <typename TPredicate> TText TakeWhile(TPredicate is) {
        const std::size_t start = Next;
        while (NextIs(is)) {
            ++Next;
        }
        return TText(Text.data() + start, Next - start);
    }

    TText TakeDigits() { return TakeWhile(IsDecimalDigit<TChar>); }

    std::optional<TChar> TakeSign() {
        return TakeIf([](TChar c) { return c == '+' || c == '-'; });
    }

    bool TakeExponentMark() {
        return TakeIf([](TChar c) { return c == 'E' || c == 'e'; }).has_value();
    }

private:
    TText Text;
    std::size_t Next = 0;
};

} // namespace quorvel
