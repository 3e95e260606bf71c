// Exact values of the triangle's sizes: numbers (a + b√2 + c√3 + d√6) / e with integers a to e,
// and the decimal the student typed as such a number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace triangle30 {

// A number (a + b√2 + c√3 + d√6) / e, always reduced: e > 0 and gcd(a, b, c, d, e) = 1.
// Arithmetic is exact, in 128-bit integers; a result beyond them throws ExactOverflow. The
// values that the solution writes are written only when they fit 64 bits (Fits).
class Exact {
  public:
    __extension__ using Int = __int128;

    // Thrown when a result's integers would leave the 128-bit range.
    struct ExactOverflow {};

    constexpr Exact() = default;
    // (a + b√2 + c√3 + d√6) / e, reduced; e must not be 0.
    Exact(Int a, Int b, Int c, Int d, Int e);
    static Exact Integer(Int n) { return {n, 0, 0, 0, 1}; }

    friend Exact operator+(const Exact& x, const Exact& y);
    friend Exact operator*(const Exact& x, const Exact& y);
    friend bool operator==(const Exact& x, const Exact& y) = default;

    // Whether e and each of a to d lie within ±(2^63 − 1).
    bool Fits() const;

    // The number as a notebook writes it: "0", "5/2", "5√3/6", "−√3/3", "(5 + 5√3)/2",
    // "2√2 + √6"; with `grouped`, a sum of two or more terms over 1 stands in parentheses too,
    // "(2 + √3)". The minus sign is U+2212.
    std::string Text(bool grouped = false) const;

  private:
    std::array<Int, 4> terms_{};  // the coefficients of 1, √2, √3 and √6
    Int denominator_ = 1;
};

// The number that ParseNumber reads from `inputText`, as the exact decimal it is (0.1 is 1/10,
// 25e-1 is 5/2; text with no number is 0), or none when its reduced numerator or denominator
// does not fit 64 bits (1e-20, 1e19).
std::optional<Exact> ExactDecimal(std::string_view inputText);

}  // namespace triangle30
