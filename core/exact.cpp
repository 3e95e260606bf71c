#include "exact.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>

#include "number_text.h"

namespace triangle30 {

namespace {

using Int = Exact::Int;

Int Add(Int x, Int y) {
    Int sum = 0;
    if (__builtin_add_overflow(x, y, &sum)) {
        throw Exact::ExactOverflow();
    }
    return sum;
}

Int Mul(Int x, Int y) {
    Int product = 0;
    if (__builtin_mul_overflow(x, y, &product)) {
        throw Exact::ExactOverflow();
    }
    return product;
}

// The greatest common divisor of |x| and |y|; gcd(0, 0) is 0.
Int Gcd(Int x, Int y) {
    x = x < 0 ? -x : x;  // never the smallest Int: Add and Mul keep away from it
    y = y < 0 ? -y : y;
    while (y != 0) {
        x = std::exchange(y, x % y);
    }
    return x;
}

constexpr Int kLargest64 = std::numeric_limits<std::int64_t>::max();

std::string Digits(Int n) {
    std::string out;
    do {
        out.push_back(static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    std::reverse(out.begin(), out.end());
    return out;
}

constexpr std::string_view kMinus = "\u2212";

}  // namespace

Exact::Exact(Int a, Int b, Int c, Int d, Int e) : terms_{a, b, c, d}, denominator_(e) {
    // A denominator of the smallest Int could not be negated: it is out of reach as an overflow.
    if (e == 0 || e == std::numeric_limits<Int>::min()) {
        throw ExactOverflow();
    }
    Int g = e;
    for (const Int t : terms_) {
        if (t == std::numeric_limits<Int>::min()) {
            throw ExactOverflow();
        }
        g = Gcd(g, t);
    }
    if (e < 0) {
        g = -g;
    }
    for (Int& t : terms_) {
        t /= g;
    }
    denominator_ /= g;
}

Exact operator+(const Exact& x, const Exact& y) {
    const Int g = Gcd(x.denominator_, y.denominator_);
    const Int fx = y.denominator_ / g;
    const Int fy = x.denominator_ / g;
    const auto term = [&](std::size_t i) {
        return Add(Mul(x.terms_[i], fx), Mul(y.terms_[i], fy));
    };
    return {term(0), term(1), term(2), term(3), Mul(x.denominator_, fx)};
}

Exact operator*(const Exact& x, const Exact& y) {
    const auto& [a1, b1, c1, d1] = x.terms_;
    const auto& [a2, b2, c2, d2] = y.terms_;
    // √2·√2 = 2, √3·√3 = 3, √6·√6 = 6, √2·√3 = √6, √2·√6 = 2√3, √3·√6 = 3√2.
    const auto sum = [](std::initializer_list<Int> parts) {
        Int s = 0;
        for (const Int p : parts) {
            s = Add(s, p);
        }
        return s;
    };
    return {sum({Mul(a1, a2), Mul(2, Mul(b1, b2)), Mul(3, Mul(c1, c2)), Mul(6, Mul(d1, d2))}),
            sum({Mul(a1, b2), Mul(b1, a2), Mul(3, Mul(c1, d2)), Mul(3, Mul(d1, c2))}),
            sum({Mul(a1, c2), Mul(c1, a2), Mul(2, Mul(b1, d2)), Mul(2, Mul(d1, b2))}),
            sum({Mul(a1, d2), Mul(d1, a2), Mul(b1, c2), Mul(c1, b2)}),
            Mul(x.denominator_, y.denominator_)};
}

bool Exact::Fits() const {
    return denominator_ <= kLargest64 && std::all_of(terms_.begin(), terms_.end(), [](Int t) {
               return t <= kLargest64 && t >= -kLargest64;
           });
}

std::string Exact::Text(bool grouped) const {
    constexpr std::array<std::string_view, 4> kRadicals = {"", "√2", "√3", "√6"};
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < terms_.size(); ++i) {
        const Int t = terms_[i];
        if (t == 0) {
            continue;
        }
        if (count > 0) {
            out += t < 0 ? " " : " + ";
            out += t < 0 ? std::string(kMinus) + " " : "";
        } else if (t < 0) {
            out += kMinus;
        }
        const Int size = t < 0 ? -t : t;
        if (i == 0 || size != 1) {
            out += Digits(size);
        }
        out += kRadicals[i];
        ++count;
    }
    if (count == 0) {
        return "0";
    }
    if (count > 1 && (denominator_ != 1 || grouped)) {
        out = "(" + out + ")";
    }
    if (denominator_ != 1) {
        out += "/" + Digits(denominator_);
    }
    return out;
}

std::optional<Exact> ExactDecimal(std::string_view inputText) {
    const std::string number = NumberText(inputText);
    std::string_view rest = number;
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    // The mantissa's digits without the point, and the power of ten they are to be scaled by.
    const std::size_t exponentAt = std::min(rest.find_first_of("eE"), rest.size());
    std::string digits;
    std::int64_t scale = 0;
    bool afterPoint = false;
    for (const char c : rest.substr(0, exponentAt)) {
        if (c == '.') {
            afterPoint = true;
        } else {
            digits.push_back(c);
            scale -= afterPoint ? 1 : 0;
        }
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        return Exact();  // zero, whatever its exponent
    }
    if (exponentAt < rest.size()) {
        scale += ExponentValue(rest.substr(exponentAt + 1));
    }
    while (digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    // Past 19 digits, or 10 to a power past 38, no reduced fraction fits 64 bits: the digits
    // have no factor 10 left, so they divide a power of ten by at most themselves.
    if (digits.size() > 19 || scale > 18 || scale < -38) {
        return std::nullopt;
    }
    Int numerator = 0;
    for (const char c : digits) {
        numerator = numerator * 10 + (c - '0');
    }
    Int power = 1;
    for (std::int64_t i = 0; i < (scale < 0 ? -scale : scale); ++i) {
        power *= 10;
    }
    if (negative) {
        numerator = -numerator;
    }
    try {
        const Exact value = scale >= 0 ? Exact(Mul(numerator, power), 0, 0, 0, 1)
                                       : Exact(numerator, 0, 0, 0, power);
        if (value.Fits()) {
            return value;
        }
    } catch (const Exact::ExactOverflow&) {
    }
    return std::nullopt;
}

}  // namespace triangle30
