// Tests of the triangle solver: the sides for each known quantity, and its failures.
#include "triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>

#include "errors.h"
#include "number_text.h"
#include "table_row.h"

namespace triangle30 {
namespace {

// One row: the known quantity, its size and the three sides as FormatNumber writes them with ".".
struct SolveCase : test::NamedRow {
    GivenKind kind;
    double value;
    // The sides rounded to 15 significant digits.
    const char* bc;
    const char* ac;
    const char* ab;
};

class SolveTriangleTable : public testing::TestWithParam<SolveCase> {};

// FormatNumber drops trailing zeros of the 15 digits: 2.30940107675850 is expected as
// "2.3094010767585".
TEST_P(SolveTriangleTable, GivesTheSidesToFifteenDigits) {
    const SolveCase& c = GetParam();
    const TriangleSolution s = SolveTriangle(c.kind, c.value);
    EXPECT_EQ(FormatNumber(s.BC, "."), c.bc);
    EXPECT_EQ(FormatNumber(s.AC, "."), c.ac);
    EXPECT_EQ(FormatNumber(s.AB, "."), c.ab);
}

// The last two rows stay just inside the double range (largest about 1.797E+308): 8E+307 doubles
// to 1.6E+308, and 1.7E+308 is only halved. Zero and negative sizes are solved like any other,
// with signs carried through.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SolveTriangleTable,
    testing::Values(
        SolveCase{"LegBC", GivenKind::LegBC, 1, "1", "1.73205080756888", "2"},
        SolveCase{"LegAC", GivenKind::LegAC, 1, "0.577350269189626", "1", "1.15470053837925"},
        SolveCase{"Hypotenuse", GivenKind::HypotenuseAB, 1, "0.5", "0.866025403784439", "1"},
        SolveCase{"Altitude", GivenKind::AltitudeCH, 1, "1.15470053837925", "2", "2.3094010767585"},
        SolveCase{"Median", GivenKind::MedianCM, 1, "1", "1.73205080756888", "2"},
        SolveCase{"BisectorWithShortenedPi", GivenKind::BisectorCL, 1, "1.11535513055571",
                  "1.93185175460512", "2.23071026111143"},
        SolveCase{"Area", GivenKind::AreaS, 1, "1.07456993182354", "1.8612097182042",
                  "2.14913986364708"},
        SolveCase{"AreaTen", GivenKind::AreaS, 10, "3.39808848969425", "5.88566191276542",
                  "6.79617697938849"},
        SolveCase{"ZeroGivesZeroSides", GivenKind::LegBC, 0, "0", "0", "0"},
        SolveCase{"ZeroAreaGivesZeroSides", GivenKind::AreaS, 0, "0", "0", "0"},
        SolveCase{"NegativeLegGivesNegativeSides", GivenKind::LegBC, -1, "-1", "-1.73205080756888",
                  "-2"},
        SolveCase{"NegativeBisector", GivenKind::BisectorCL, -1, "-1.11535513055571",
                  "-1.93185175460512", "-2.23071026111143"},
        SolveCase{"LargestLegThatFits", GivenKind::LegBC, 8e307, "8E+307", "1.3856406460551E+308",
                  "1.6E+308"},
        SolveCase{"HypotenuseNearTheLimit", GivenKind::HypotenuseAB, 1.7e308, "8.5E+307",
                  "1.47224318643355E+308", "1.7E+308"}),
    test::RowName());

// The constant must equal std::sqrt(3.0) bit for bit, or the exact comparisons below would test a
// different number.
TEST(SolveTriangle, UsesTheStatedOperationOrderToTheLastBit) {
    const double root3 = 1.7320508075688772;
    ASSERT_EQ(root3, std::sqrt(3.0));
    // Division by root3 and multiplication by its reciprocal differ in the last bit for 1.
    EXPECT_EQ(SolveTriangle(GivenKind::LegAC, 1).BC, 1 / root3);
    // 2 is multiplied by CH before the division, as the altitude's line "2·CH / √3" reads.
    EXPECT_EQ(SolveTriangle(GivenKind::AltitudeCH, 1).BC, (2 * 1.0) / root3);
    // The root is taken of (2·S)/√3, the order of the area's step lines.
    EXPECT_EQ(SolveTriangle(GivenKind::AreaS, 10).BC, std::sqrt((2 * 10.0) / root3));
    // The bisector's sines come from the shortened pi, not from exact trigonometry.
    const double s60 = std::sin(188.49552 / 180);
    const double s75 = std::sin(235.6194 / 180);
    // Pins this library's sine to the digits the solution tests expect.
    EXPECT_NEAR(s60, 0.8660252948527859, 1e-16);
    EXPECT_NEAR(s75, 0.9659257558050799, 1e-16);
    // R = CL / (2·sin 60°) with CL = 1, then BC = (2·R)·sin 75°; s60 + s60 equals 2·s60 exactly,
    // since doubling is exact.
    EXPECT_EQ(SolveTriangle(GivenKind::BisectorCL, 1).BC, (2 * (1 / (s60 + s60))) * s75);
}

// Only the area is checked against a negative size, because its root needs a non-negative value;
// even -1E-300 is rejected.
TEST(SolveTriangle, NegativeAreaIsADomainError) {
    EXPECT_THROW(SolveTriangle(GivenKind::AreaS, -1), DomainError);
    EXPECT_THROW(SolveTriangle(GivenKind::AreaS, -1e-300), DomainError);
    // -0.0 is not below zero, so it passes and gives zero sides like 0.
    EXPECT_NO_THROW(SolveTriangle(GivenKind::AreaS, -0.0));
}

struct OverflowCase : test::NamedRow {
    GivenKind kind;
    double value;
};

class SolveTriangleOverflow : public testing::TestWithParam<OverflowCase> {};

// An overflowing step must throw rather than return an infinite side.
TEST_P(SolveTriangleOverflow, RaisesInsteadOfReturningInfinity) {
    EXPECT_THROW(SolveTriangle(GetParam().kind, GetParam().value), OverflowError);
}

// LegAC 1.7E+308 gives BC ≈ 9.8E+307, so AB = 2·BC ≈ 1.96E+308 overflows; bisector 1.6E+308 gives
// R ≈ 9.24E+307, so 2·R overflows. An infinite input is an overflow, not a domain error.
INSTANTIATE_TEST_SUITE_P(
    Steps, SolveTriangleOverflow,
    testing::Values(OverflowCase{"TwiceTheLeg", GivenKind::LegBC, 1e308},
                    OverflowCase{"LegTimesRoot3", GivenKind::LegBC, 1.5e308},
                    OverflowCase{"NegativeLeg", GivenKind::LegBC, -1e308},
                    OverflowCase{"TwiceBCFromLegAC", GivenKind::LegAC, 1.7e308},
                    OverflowCase{"TwiceTheAltitude", GivenKind::AltitudeCH, 1e308},
                    OverflowCase{"TwiceTheMedian", GivenKind::MedianCM, 1e308},
                    OverflowCase{"TwiceTheBisectorRadius", GivenKind::BisectorCL, 1.6e308},
                    OverflowCase{"TwiceTheArea", GivenKind::AreaS, 1e308},
                    OverflowCase{"InfiniteValue", GivenKind::HypotenuseAB,
                                 std::numeric_limits<double>::infinity()}),
    test::RowName());

// NaN is a domain error; a kind outside 0 to 6 is an invalid argument instead of a calculation
// error.
TEST(SolveTriangle, RejectsNaNAndUnknownKinds) {
    EXPECT_THROW(SolveTriangle(GivenKind::LegBC, std::nan("")), DomainError);
    EXPECT_THROW(SolveTriangle(static_cast<GivenKind>(7), 1), std::invalid_argument);
    EXPECT_THROW(SolveTriangle(static_cast<GivenKind>(-1), 1), std::invalid_argument);
}

struct NameCase : test::NamedRow {
    const char* text;
    // std::nullopt where the text names no quantity.
    std::optional<GivenKind> kind;
};

class QuantityName : public testing::TestWithParam<NameCase> {};

TEST_P(QuantityName, ReadsTheShortNamesOnly) {
    EXPECT_EQ(QuantityFromName(GetParam().text), GetParam().kind);
}

// Letter case is ignored, blanks around the name (including U+00A0 and U+3000) are dropped, and
// Cyrillic letters shaped like the Latin ones count as them, even mixed; other Cyrillic letters,
// inner blanks, a third letter and the reversed "CA" are rejected.
INSTANTIATE_TEST_SUITE_P(
    Names, QuantityName,
    testing::Values(NameCase{"Latin", "CH", GivenKind::AltitudeCH},
                    NameCase{"LowerCase", "ab", GivenKind::HypotenuseAB},
                    NameCase{"MixedCase", "cM", GivenKind::MedianCM},
                    NameCase{"OneLetter", "s", GivenKind::AreaS},
                    NameCase{"BlanksAround", " \t\u00A0CL\u3000 ", GivenKind::BisectorCL},
                    NameCase{"CyrillicLookAlikes", "ВС", GivenKind::LegBC},
                    NameCase{"CyrillicLowerCase", "ас", GivenKind::LegAC},
                    NameCase{"CyrillicDze", "Ѕ", GivenKind::AreaS},
                    NameCase{"CyrillicAndLatinMixed", "Сн", GivenKind::AltitudeCH},
                    NameCase{"DigitsAreNotNames", "1", std::nullopt},
                    NameCase{"BlankInside", "A C", std::nullopt},
                    NameCase{"Longer", "BCC", std::nullopt},
                    NameCase{"OtherCyrillic", "БС", std::nullopt},
                    NameCase{"Empty", "", std::nullopt},
                    NameCase{"NotAQuantity", "CA", std::nullopt}),
    test::RowName());

// For random sizes of every kind the sides keep the shape of the triangle: AB = 2 BC and
// AC = BC root3 within a few ulps, and nothing is infinite or NaN.
TEST(SolveTriangle, SidesKeepTheShapeForRandomValues) {
    std::mt19937_64 random(30);
    std::uniform_real_distribution<double> mantissa(1, 10);
    // Positive sizes from 1E-300 to below 1E+301, far enough from the overflow limit that no
    // kind's step should overflow.
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int kind = 0; kind < kGivenKindCount; ++kind) {
        for (int i = 0; i < 2000; ++i) {
            const double value = mantissa(random) * std::pow(10.0, exponent(random));
            const TriangleSolution s = SolveTriangle(static_cast<GivenKind>(kind), value);
            // ASSERT stops at the first infinite or NaN side instead of reporting thousands.
            ASSERT_TRUE(std::isfinite(s.BC) && std::isfinite(s.AC) && std::isfinite(s.AB));
            if (s.BC < 1e-290) {
                continue;  // subnormal sides lose the relative precision
            }
            // The tolerance 4E-16 is below the spacing of doubles just above 2 (about 4.4E-16), so
            // a ratio above 2 fails.
            EXPECT_NEAR(s.AB / s.BC, 2.0, 4e-16) << "kind " << kind << " value " << value;
            EXPECT_NEAR(s.AC / s.BC, std::sqrt(3.0), 8e-16)
                << "kind " << kind << " value " << value;
        }
    }
}

}  // namespace
}  // namespace triangle30
