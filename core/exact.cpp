/*
 * Holds exact numbers (a + b√2 + c√3 + d√6) / e as four 128-bit coefficients and a denominator.
 * Every sum and product goes through Add and Mul, which throw ExactOverflow rather than wrap. The
 * constructor divides all five integers by their common divisor and makes the denominator
 * positive, so equal numbers have equal members and the defaulted == compares values. The
 * operators build unreduced results and leave reduction to that constructor. Text writes a value
 * in notebook form, and ExactDecimal turns a typed decimal into such a number when it fits 64
 * bits.
 */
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

// Add and Mul throw instead of wrapping, so any result beyond 128 bits in this file surfaces as
// ExactOverflow for the caller to catch.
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
    // Euclid's algorithm: gcd(12, 18) steps (12, 18) → (18, 12) → (12, 6) → (6, 0) and returns 6.
    while (y != 0) {
        x = std::exchange(y, x % y);
    }
    return x;
}

constexpr Int kLargest64 = std::numeric_limits<std::int64_t>::max();

// Expects n ≥ 0; the do-while writes "0" for zero instead of an empty string.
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

// Divides the decimal digits `number` by `divisor` when it divides them, and says whether it did.
bool DivideExactly(std::string& number, int divisor) {
    // Long division one digit at a time, with `rest` below `divisor`: "125" by 5 gives 1 rest 1,
    // 12 gives 2 rest 2, 25 gives 5 rest 0, so the quotient is "025".
    std::string quotient;
    int rest = 0;
    for (const char c : number) {
        const int value = rest * 10 + (c - '0');
        quotient.push_back(static_cast<char>('0' + value / divisor));
        rest = value % divisor;
    }
    if (rest != 0) {
        return false;
    }
    // Strips leading zeros but keeps the last digit, so "025" becomes "25" and "0" stays "0".
    quotient.erase(0, std::min(quotient.find_first_not_of('0'), quotient.size() - 1));
    number = quotient;
    return true;
}

}  // namespace

Exact::Exact(Int a, Int b, Int c, Int d, Int e) : terms_{a, b, c, d}, denominator_(e) {
    // A denominator of the smallest Int could not be negated: it is out of reach as an overflow.
    if (e == 0 || e == std::numeric_limits<Int>::min()) {
        throw ExactOverflow();
    }
    // g starts at e and folds in each term, so it is a positive common divisor. For (2, 0, 4, 0,
    // −6), g is 2, and then −2 because e < 0, which gives (−1, 0, −2, 0) over 3.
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
    // Brings both to the denominator x.e·y.e/g: 1/4 + 1/6 has g = 2, fx = 3 and fy = 2, giving (3
    // + 2)/12 = 5/12. The constructor reduces further when it can.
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
    // Each row collects the coefficient of 1, √2, √3 or √6 from the radical products above: (1 +
    // √2)·(1 + √2) gives a = 1 + 2·1 = 3 and b = 1 + 1 = 2, so 3 + 2√2.
    return {sum({Mul(a1, a2), Mul(2, Mul(b1, b2)), Mul(3, Mul(c1, c2)), Mul(6, Mul(d1, d2))}),
            sum({Mul(a1, b2), Mul(b1, a2), Mul(3, Mul(c1, d2)), Mul(3, Mul(d1, c2))}),
            sum({Mul(a1, c2), Mul(c1, a2), Mul(2, Mul(b1, d2)), Mul(2, Mul(d1, b2))}),
            sum({Mul(a1, d2), Mul(d1, a2), Mul(b1, c2), Mul(c1, b2)}),
            Mul(x.denominator_, y.denominator_)};
}

bool Exact::Fits() const {
    // The denominator is always positive after reduction, so only its upper bound is checked.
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
            // A later negative term is written as " − 5√3", with spaces around the U+2212 sign;
            // only a leading one takes the sign directly.
            out += t < 0 ? " " : " + ";
            out += t < 0 ? std::string(kMinus) + " " : "";
        } else if (t < 0) {
            out += kMinus;
        }
        const Int size = t < 0 ? -t : t;
        // A radical's coefficient of 1 is left out (√3, not 1√3), but the plain term keeps its
        // digits.
        if (i == 0 || size != 1) {
            out += Digits(size);
        }
        out += kRadicals[i];
        ++count;
    }
    if (count == 0) {
        return "0";
    }
    // With a denominator, a sum needs parentheses, (5 + 5√3)/2. A single term never gets them.
    if (count > 1 && (denominator_ != 1 || grouped)) {
        out.insert(out.begin(), '(');
        out.push_back(')');
    }
    if (denominator_ != 1) {
        out += '/';
        out += Digits(denominator_);
    }
    return out;
}

std::optional<Exact> ExactDecimal(std::string_view inputText) {
    // NumberText gives the same prefix that ParseNumber reads, so the exact value and the double
    // come from identical digits.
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
            // Every digit after the point lowers the power of ten: "2.50e1" gives digits "250" and
            // scale −2 + 1 = −1. Stripping the trailing zero then makes that "25" with scale 0,
            // which is 25.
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
    // Ends because the leading zeros are gone and the digits are not empty, so some digit is
    // non-zero.
    while (digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    // The fraction digits / 10^k (k = -scale), reduced by the twos or the fives that the digits
    // hold, as they hold no factor 10. Its denominator is at least 2^k, its numerator at least
    // the digits over 5^62 (or the digits times 10^scale): beyond these bounds none fits.
    if (scale > 18 || scale < -62 || digits.size() > 63) {
        return std::nullopt;
    }
    // 10^k = 2^k·5^k. Each factor the digits can give up cancels one: 0.25 has digits "25" and k =
    // 2. No two divides 25, but two fives do, leaving 1 over 2² = 4, which is 1/4.
    std::int64_t twos = scale < 0 ? -scale : 0;
    std::int64_t fives = twos;
    while (twos > 0 && DivideExactly(digits, 2)) {
        --twos;
    }
    while (fives > 0 && DivideExactly(digits, 5)) {
        --fives;
    }
    // At most 19 digits keeps the numerator below 10^19, far inside Int, so the loop below needs
    // no overflow check; Fits later rejects values above 2^63 − 1.
    if (digits.size() > 19) {
        return std::nullopt;
    }
    Int numerator = 0;
    for (const char c : digits) {
        numerator = numerator * 10 + (c - '0');
    }
    if (negative) {
        numerator = -numerator;
    }
    try {
        // A power beyond Int throws from Mul, and the catch below turns it into no value.
        const auto power = [](Int base, std::int64_t exponent) {
            Int result = 1;
            for (std::int64_t i = 0; i < exponent; ++i) {
                result = Mul(result, base);
            }
            return result;
        };
        // A positive scale multiplies the numerator by 10^scale. Otherwise the uncancelled twos
        // and fives form the denominator.
        const Exact value(Mul(numerator, power(10, scale > 0 ? scale : 0)), 0, 0, 0,
                          Mul(power(2, twos), power(5, fives)));
        if (value.Fits()) {
            return value;
        }
    } catch (const Exact::ExactOverflow&) {
    }
    return std::nullopt;
}

}  // namespace triangle30
