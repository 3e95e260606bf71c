// Tests of the exact values: their text, their arithmetic, and the decimal the student typed.
#include "exact.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "table_row.h"

namespace triangle30 {
namespace {

// One row of the text table: the value, whether a sum is to be bracketed, and the text Text must
// return. The name written first in each row comes from test::NamedRow, and test::RowName() turns
// it into the instance's name.
struct TextCase : test::NamedRow {
    Exact value;
    bool grouped;
    const char* text;
};

class ExactText : public testing::TestWithParam<TextCase> {};

TEST_P(ExactText, WritesTheNumberAsANotebookDoes) {
    EXPECT_EQ(GetParam().value.Text(GetParam().grouped), GetParam().text);
}

// Each Exact is built from the coefficients of 1, √2, √3 and √6 and then the denominator, as the
// texts show: Exact(0, 0, 5, 0, 6) reads 5√3/6. The rows fix these rules: a coefficient of one is
// dropped, but a lone term of one stays as 1; minus is written as −; common factors cancel, so 10
// and 10 over 4 become (5 + 5√3)/2; a negative denominator moves its sign in front; brackets
// enclose a sum over a denominator other than one, or over one when grouped is set.
INSTANTIATE_TEST_SUITE_P(
    Forms, ExactText,
    testing::Values(TextCase{"Zero", Exact(), false, "0"},
                    TextCase{"Integer", Exact(2, 0, 0, 0, 1), false, "2"},
                    TextCase{"Fraction", Exact(5, 0, 0, 0, 2), false, "5/2"},
                    TextCase{"RadicalOverInteger", Exact(0, 0, 5, 0, 6), false, "5√3/6"},
                    TextCase{"CoefficientOneNotWritten", Exact(0, 0, -1, 0, 3), false, "−√3/3"},
                    TextCase{"SumOverInteger", Exact(5, 0, 5, 0, 2), false, "(5 + 5√3)/2"},
                    TextCase{"NegativeSum", Exact(-5, 0, -5, 0, 2), false, "(−5 − 5√3)/2"},
                    TextCase{"SumOverOne", Exact(0, 2, 0, 1, 1), false, "2√2 + √6"},
                    TextCase{"SumOverOneGrouped", Exact(2, 0, 1, 0, 1), true, "(2 + √3)"},
                    TextCase{"OneTermNeverGrouped", Exact(0, 0, 1, 0, 1), true, "√3"},
                    TextCase{"AllFourTerms", Exact(1, -1, 1, -1, 1), false, "1 − √2 + √3 − √6"},
                    TextCase{"ReducedByTheirGcd", Exact(10, 0, 10, 0, 4), false, "(5 + 5√3)/2"},
                    TextCase{"NegativeDenominator", Exact(1, 0, 0, 0, -2), false, "−1/2"},
                    TextCase{"TermOneInDigits", Exact(-1, 0, 0, 0, 1), false, "−1"}),
    test::RowName());

struct ArithmeticCase : test::NamedRow {
    Exact result;
    Exact expected;
};

class ExactArithmetic : public testing::TestWithParam<ArithmeticCase> {};

// The failure message prints the result's text, so a failing row shows what the arithmetic
// produced.
TEST_P(ExactArithmetic, IsExactAndReduced) {
    EXPECT_EQ(GetParam().result, GetParam().expected) << GetParam().result.Text();
}

const Exact kRoot2(0, 1, 0, 0, 1);
const Exact kRoot3(0, 0, 1, 0, 1);
const Exact kRoot6(0, 0, 0, 1, 1);

// A product of roots reduces to a single root: √2·√6 = √12 = 2√3 and √3·√6 = √18 = 3√2. In
// BisectorLegSquared, (3√2 + √6)² = 18 + 6 + 6√12 = 24 + 12√3, and over 36 that reduces to (2 +
// √3)/3. TermsCancel checks that √3/2 − √3/2 equals the default Exact(), which is zero.
INSTANTIATE_TEST_SUITE_P(
    Operations, ExactArithmetic,
    testing::Values(
        ArithmeticCase{"Root2TimesRoot3", kRoot2* kRoot3, kRoot6},
        ArithmeticCase{"Root2TimesRoot6", kRoot2* kRoot6, Exact(0, 0, 2, 0, 1)},
        ArithmeticCase{"Root3TimesRoot6", kRoot3* kRoot6, Exact(0, 3, 0, 0, 1)},
        ArithmeticCase{"Root6Squared", kRoot6* kRoot6, Exact::Integer(6)},
        ArithmeticCase{"BisectorLegSquared", Exact(0, 3, 0, 1, 6) * Exact(0, 3, 0, 1, 6),
                       Exact(2, 0, 1, 0, 3)},
        ArithmeticCase{"SumOverCommonDenominator", Exact(1, 0, 0, 0, 3) + Exact(1, 0, 0, 0, 6),
                       Exact(1, 0, 0, 0, 2)},
        ArithmeticCase{"TermsCancel", Exact(0, 0, 1, 0, 2) + Exact(0, 0, -1, 0, 2), Exact()}),
    test::RowName());

// Int holds 2^100 without loss, and squaring it, which needs 2^200, throws ExactOverflow. Fits is
// a narrower test: a part of 2^63 fails it, while a numerator of −(2^63 − 1) over a denominator of
// 2^63 − 1 passes.
TEST(ExactArithmetic, BeyondOneHundredTwentyEightBitsThrows) {
    const Exact large = Exact::Integer(Exact::Int{1} << 100);
    EXPECT_THROW(large * large, Exact::ExactOverflow);
    EXPECT_FALSE(Exact::Integer(Exact::Int{1} << 63).Fits());
    EXPECT_TRUE(Exact(-((Exact::Int{1} << 63) - 1), 0, 0, 0, (Exact::Int{1} << 63) - 1).Fits());
}

// A row with no value expects ExactDecimal to return std::nullopt.
struct DecimalCase : test::NamedRow {
    const char* input;
    std::optional<Exact> value;
};

class ExactDecimalTable : public testing::TestWithParam<DecimalCase> {};

TEST_P(ExactDecimalTable, ReadsTheDecimalAsTyped) {
    EXPECT_EQ(ExactDecimal(GetParam().input), GetParam().value);
}

// Blanks are dropped, and reading stops at the first character outside the number, such as a comma
// or a letter. Text with no digits reads as zero, and an exponent sign with no digits after it is
// ignored. A value comes back only when the reduced fraction fits 64 bits. So 1e19 fails, while
// 5e-19 = 5/10^19 reduces to 1/(2·10^18) and fits. Likewise 4.02653184E-19 is 3·2^27 over
// 2^27·5^27, which leaves 3/5^27. Zero stays zero under any exponent, yet 1e-99999999999999999999
// gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ExactDecimalTable,
    testing::Values(
        DecimalCase{"TenthIsOneTenth", "0.1", Exact(1, 0, 0, 0, 10)},
        DecimalCase{"ExponentDown", "25e-1", Exact(5, 0, 0, 0, 2)},
        DecimalCase{"ZeroWithAHugeExponent", "0e99999999999999999999", Exact()},
        DecimalCase{"NegativeZero", "-0", Exact()}, DecimalCase{"NoNumberIsZero", "abc", Exact()},
        DecimalCase{"CommaEndsTheNumber", "2,5", Exact::Integer(2)},
        DecimalCase{"BlanksRemoved", "1 2.5см", Exact(25, 0, 0, 0, 2)},
        DecimalCase{"TrailingZeros", "+001.500", Exact(3, 0, 0, 0, 2)},
        DecimalCase{"PointAtEnds", "5.", Exact::Integer(5)},
        DecimalCase{"ExponentWithoutDigitsIgnored", "3e+", Exact::Integer(3)},
        DecimalCase{"LargestThatFits", "9223372036854775807", Exact::Integer(INT64_MAX)},
        DecimalCase{"OneBeyond", "9223372036854775808", std::nullopt},
        DecimalCase{"TenToTheEighteen", "1e18", Exact::Integer(1'000'000'000'000'000'000)},
        DecimalCase{"TenToTheNineteen", "1e19", std::nullopt},
        DecimalCase{"ReducedDenominatorFits", "5e-19",
                    Exact(1, 0, 0, 0, 2'000'000'000'000'000'000)},
        DecimalCase{"TooFine", "1e-20", std::nullopt},
        DecimalCase{"ManyDigitsReducedByTwos", "0.000000000931322574615478515625",
                    Exact(1, 0, 0, 0, 1'073'741'824)},
        DecimalCase{"TwoToTheMinus62", "2.1684043449710088680149056017398834228515625E-19",
                    Exact(1, 0, 0, 0, Exact::Int{1} << 62)},
        DecimalCase{"TwoToTheMinus63", "1.08420217248550443400745280086994171142578125E-19",
                    std::nullopt},
        DecimalCase{"ReducedByFives", "4.02653184E-19",
                    Exact(3, 0, 0, 0, 7'450'580'596'923'828'125)},
        DecimalCase{"FarTooFine", "1e-99999999999999999999", std::nullopt}),
    test::RowName());

}  // namespace
}  // namespace triangle30
