// Tests of the worked solution: its text for each kind, where it stops after an error, and that
// every number it shows is the report's.
#include "solution.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "errors.h"
#include "report.h"
#include "report_rows.h"
#include "solution_numbers.h"
#include "steps.h"
#include "table_row.h"

namespace triangle30 {
namespace {

// The reasons and notes, as the student reads them.
constexpr const char* kLeg30 =
    "    Катетът BC лежи срещу ъгъла от 30° при A, затова е равен на половината от хипотенузата "
    "AB.\n";
// The reason for AC = BC·√3, written right after the step it explains; the expected texts splice
// it in after the AC or BC line, whichever of those two each kind computes from the other, and
// leave it out for zero and negative sizes.
constexpr const char* kPythagoras =
    "    По теоремата на Питагор AC² = AB² − BC² = 4·BC² − BC² = 3·BC², затова AC = BC·√3.\n";
// Written after the Pythagoras check in every solution that ends normally, including zero and
// negative sizes; the end-only rows use it as the anchor before the exact-value lines.
constexpr const char* kRounding =
    "Числата са закръглени до 15 значещи цифри. Програмата смята с всичките им цифри, затова "
    "последната цифра на някой резултат може да се различава от сметката с показаните числа.\n";
// Written right after the heading for a size of 0 or below; those solutions then carry no reason
// lines, as the zero, negative and negative-area rows show.
constexpr const char* kNotATriangle =
    "Размерите на триъгълника са положителни числа: при 0 или отрицателно число такъв "
    "триъгълник не съществува и стъпките по-долу са само сметката на програмата.\n";

// How WriteSolution must finish for a row: by returning, or by throwing OverflowError or
// DomainError. The text is compared in every case, so a throwing call must leave in the string the
// lines it wrote before the failing step.
enum class Ends { Whole, Overflow, Domain };

// One row of the table; the name from NamedRow becomes the test's name through RowName.
struct SolutionCase : test::NamedRow {
    // Passed unchanged to WriteSolution; -1 is the row where no quantity is chosen and nothing is
    // written.
    std::int16_t kind;
    // The size as typed; the "," passed beside it is the separator that every number of the
    // expected text shows, so input "2.5" is written as 2,5.
    const char* input;
    std::string text;  // the whole solution, or the lines before the error
    Ends ends = Ends::Whole;
    // True when only the tail is compared, so the rows about exact values need not restate every
    // earlier line.
    bool endOnly = false;  // `text` is how the solution ends
};

class WriteSolutionTable : public testing::TestWithParam<SolutionCase> {};

// EXPECT_THROW, not ASSERT_THROW, so the written text is still compared when the expected error is
// not raised or a different one is.
TEST_P(WriteSolutionTable, WritesEveryStepWithItsNumbers) {
    const SolutionCase& c = GetParam();
    std::string text;
    switch (c.ends) {
        case Ends::Whole:
            WriteSolution(c.kind, c.input, ",", text);
            break;
        case Ends::Overflow:
            EXPECT_THROW(WriteSolution(c.kind, c.input, ",", text), OverflowError);
            break;
        case Ends::Domain:
            EXPECT_THROW(WriteSolution(c.kind, c.input, ",", text), DomainError);
            break;
    }
    // The whole solution is printed on failure, so a wrong tail can be seen in context.
    if (c.endOnly) {
        EXPECT_TRUE(text.ends_with(c.text)) << text;
    } else {
        // Exact equality, so a missing final line feed or an extra line fails too.
        EXPECT_EQ(text, c.text);
    }
}

// LastExactCheckThatFits: AB = 2·1518500249 = 3037000498 and AB² = 9223372024852248004, below the
// signed 64-bit maximum 9223372036854775807, so the exact check is written. For 1518500250, AB² =
// 3037000500² = 9223372037000250000 exceeds it, so the solution ends with the exact values and no
// exact check. For 1E+200 the squares (1E+400) overflow after the check's heading is written.
// 1E999 fails while being read, before any line. 1e-20 has no exact values, so the solution ends
// at the rounding note.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WriteSolutionTable,
    testing::Values(
        SolutionCase{"LegACFraction", 1, "2.5",
                     std::string("Дадено: катет AC = 2,5\n"
                                 "BC = AC / √3 = 2,5 / 1,73205080756888 = 1,44337567297406\n") +
                         kPythagoras + "AB = 2·BC = 2·1,44337567297406 = 2,88675134594813\n" +
                         kLeg30 +
                         "P = BC + AC + AB = 1,44337567297406 + 2,5 + 2,88675134594813 = "
                         "6,83012701892219\n"
                         "Проверка с теорема на Питагор:\n"
                         "BC² + AC² = AB²: 2,08333333333333 + 6,25 = 8,33333333333334\n" +
                         kRounding +
                         "Точни стойности: BC = 5√3/6, AC = 5/2, AB = 5√3/3, P = (5 + 5√3)/2\n"
                         "Проверка с точните стойности: BC² + AC² = 25/12 + 25/4 = 25/3 = AB²\n"},
        SolutionCase{
            "BisectorWithShortenedPi", 5, "1",
            std::string("Дадено: бисектриса CL = 1\n"
                        "sin 60° = sin(188,49552 / 180) = 0,866025294852786\n"
                        "    Синусите са пресметнати с π ≈ 3,141592 (188,49552 = 60·3,141592 и "
                        "235,6194 = 75·3,141592), затова страните и периметърът се отклоняват от "
                        "точните стойности с около 0,000005 %, а квадратите им – с около "
                        "0,00001 %.\n"
                        "R = CL / (2·sin 60°) = 1 / (2·0,866025294852786) = 0,577350341810737\n"
                        "    CL е ъглополовяща на правия ъгъл, затова в триъгълника CLB ъгълът при "
                        "C е 45°; ъгълът при B е 60°, а при L е 180° − 45° − 60° = 75°. По "
                        "синусовата теорема CL = 2·R·sin 60° и BC = 2·R·sin 75°, където R е "
                        "радиусът на описаната около триъгълника CLB окръжност.\n"
                        "sin 75° = sin(235,6194 / 180) = 0,96592575580508\n"
                        "BC = 2·R·sin 75° = 2·0,577350341810737·0,96592575580508 = "
                        "1,11535513055571\n"
                        "AB = 2·BC = 2·1,11535513055571 = 2,23071026111143\n") +
                kLeg30 + "AC = BC·√3 = 1,11535513055571·1,73205080756888 = 1,93185175460512\n" +
                kPythagoras +
                "P = BC + AC + AB = 1,11535513055571 + 1,93185175460512 + 2,23071026111143 = "
                "5,27791714627226\n"
                "Проверка с теорема на Питагор:\n"
                "BC² + AC² = AB²: 1,24401706725695 + 3,73205120177086 = 4,97606826902782\n" +
                kRounding +
                "Точни стойности: BC = (3√2 + √6)/6, AC = (√2 + √6)/2, AB = (3√2 + √6)/3, "
                "P = 2√2 + √6\n"
                "Проверка с точните стойности: BC² + AC² = (2 + √3)/3 + (2 + √3) = "
                "(8 + 4√3)/3 = AB²\n"},
        SolutionCase{"AreaHasExactSquares", 6, "10",
                     std::string("Дадено: лице S = 10\n"
                                 "2·S = 2·10 = 20\n"
                                 "2·S / √3 = 20 / 1,73205080756888 = 11,5470053837925\n"
                                 "BC = √(2·S / √3) = √(11,5470053837925) = 3,39808848969425\n"
                                 "    Лицето на правоъгълния триъгълник е половината от "
                                 "произведението на катетите: S = BC·AC / 2 = BC²·√3 / 2, затова "
                                 "BC² = 2·S / √3.\n"
                                 "AC = BC·√3 = 3,39808848969425·1,73205080756888 = "
                                 "5,88566191276542\n") +
                         kPythagoras + "AB = 2·BC = 2·3,39808848969425 = 6,79617697938849\n" +
                         kLeg30 +
                         "P = BC + AC + AB = 3,39808848969425 + 5,88566191276542 + "
                         "6,79617697938849 = 16,0799273818482\n"
                         "Проверка с теорема на Питагор:\n"
                         "BC² + AC² = AB²: 11,5470053837925 + 34,6410161513775 = "
                         "46,1880215351701\n" +
                         kRounding + "Точни стойности: BC² = 20√3/3, AC² = 20√3, AB² = 80√3/3\n"},
        SolutionCase{"AltitudeInTwoOperations", 3, "3",
                     "Дадено: височина CH = 3\n"
                     "BC = 2·CH / √3 = 2·3 / 1,73205080756888 = 3,46410161513775\n"
                     "    В правоъгълния триъгълник BHC ъгълът BCH е 30°, затова BH = BC / 2, а "
                     "по теоремата на Питагор CH² = BC² − BH² = 3·BC² / 4, т.е. CH = BC·√3 / "
                     "2.\n" +
                         std::string("AB = 2·BC = 2·3,46410161513775 = 6,92820323027551\n") +
                         kLeg30 +
                         "AC = 2·CH = 2·3 = 6\n"
                         "    В правоъгълния триъгълник AHC катетът CH лежи срещу ъгъла от 30° "
                         "при A, затова CH = AC / 2.\n"
                         "P = BC + AC + AB = 3,46410161513775 + 6 + 6,92820323027551 = "
                         "16,3923048454133\n"
                         "Проверка с теорема на Питагор:\n"
                         "BC² + AC² = AB²: 12 + 36 = 48\n" +
                         kRounding +
                         "Точни стойности: BC = 2√3, AC = 6, AB = 4√3, P = 6 + 6√3\n"
                         "Проверка с точните стойности: BC² + AC² = 12 + 36 = 48 = AB²\n"},
        SolutionCase{"ZeroHasNoReasons", 4, "",
                     std::string("Дадено: медиана CM = 0\n") + kNotATriangle +
                         "AB = 2·CM = 2·0 = 0\nBC = CM = 0\nAC = CM·√3 = 0·1,73205080756888 = 0\n"
                         "P = BC + AC + AB = 0 + 0 + 0 = 0\n"
                         "Проверка с теорема на Питагор:\nBC² + AC² = AB²: 0 + 0 = 0\n" +
                         kRounding +
                         "Точни стойности: BC = 0, AC = 0, AB = 0, P = 0\n"
                         "Проверка с точните стойности: BC² + AC² = 0 + 0 = 0 = AB²\n"},
        SolutionCase{"NegativesInParentheses", 2, "-0.5",
                     std::string("Дадено: хипотенуза AB = -0,5\n") + kNotATriangle +
                         "BC = AB / 2 = (-0,5) / 2 = -0,25\n"
                         "AC = BC·√3 = (-0,25)·1,73205080756888 = -0,433012701892219\n"
                         "P = BC + AC + AB = (-0,25) + (-0,433012701892219) + (-0,5) = "
                         "-1,18301270189222\n"
                         "Проверка с теорема на Питагор:\n"
                         "BC² + AC² = AB²: 0,0625 + 0,1875 = 0,25\n" +
                         kRounding +
                         "Точни стойности: BC = −1/4, AC = −√3/4, AB = −1/2, P = (−3 − √3)/4\n"
                         "Проверка с точните стойности: BC² + AC² = 1/16 + 3/16 = 1/4 = AB²\n"},
        // The exact lines at the 64-bit limit: what ends the solution after the rounding note.
        SolutionCase{"LastExactCheckThatFits", 0, "1518500249",
                     std::string(kRounding) +
                         "Точни стойности: BC = 1518500249, AC = 1518500249√3, AB = 3037000498, "
                         "P = 4555500747 + 1518500249√3\n"
                         "Проверка с точните стойности: BC² + AC² = 2305843006213062001 + "
                         "6917529018639186003 = 9223372024852248004 = AB²\n",
                     Ends::Whole, true},
        SolutionCase{"TheNextLeavesItsExactCheckOut", 0, "1518500250",
                     std::string(kRounding) +
                         "Точни стойности: BC = 1518500250, AC = 1518500250√3, AB = 3037000500, "
                         "P = 4555500750 + 1518500250√3\n",
                     Ends::Whole, true},
        SolutionCase{"DecimalTooFineForExactValues", 0, "1e-20",
                     std::string("BC² + AC² = AB²: 1E-40 + 3E-40 = 4E-40\n") + kRounding,
                     Ends::Whole, true},
        SolutionCase{
            "SquareOverflowStopsAfterTheHeading", 0, "1E+200",
            "Дадено: катет BC = 1E+200\nAB = 2·BC = 2·1E+200 = 2E+200\n" + std::string(kLeg30) +
                "AC = BC·√3 = 1E+200·1,73205080756888 = 1,73205080756888E+200\n" + kPythagoras +
                "P = BC + AC + AB = 1E+200 + 1,73205080756888E+200 + 2E+200 = "
                "4,73205080756888E+200\n"
                "Проверка с теорема на Питагор:\n",
            Ends::Overflow},
        SolutionCase{"NegativeAreaStopsBeforeTheRoot", 6, "-1",
                     std::string("Дадено: лице S = -1\n") + kNotATriangle +
                         "2·S = 2·(-1) = -2\n"
                         "2·S / √3 = (-2) / 1,73205080756888 = -1,15470053837925\n",
                     Ends::Domain},
        SolutionCase{"ReadingErrorWritesNothing", 0, "1E999", "", Ends::Overflow},
        SolutionCase{"NothingChosenWritesNothing", -1, "12", ""}),
    test::RowName());

// The report's numbers in the solution, for the report tables' rows and for random sizes of
// every kind, under a separator that shows where it came from.
TEST(WriteSolution, ShowsTheReportsNumbers) {
    // Runs the report and the solution on the same size, so any step in which the two compute a
    // number differently shows up as a disagreement.
    const auto check = [](std::int16_t kind, const std::string& input) {
        // The box's lines end with "\r\n", as SolutionDisagreement splits them; the solution's
        // lines end with line feeds.
        StringResultBox box;
        std::string solution;
        bool reportFailed = false;
        bool solutionFailed = false;
        try {
            // An error may come after some lines are written; the box keeps them, and
            // SolutionDisagreement then compares only the lines the report reached.
            Calculate(kind, input, box, "~");
        } catch (const CalculationError&) {
            reportFailed = true;
        }
        try {
            WriteSolution(kind, input, "~", solution);
        } catch (const CalculationError&) {
            solutionFailed = true;
        }
        // Both must fail or both must succeed, so neither can reject a size the other accepts.
        EXPECT_EQ(reportFailed, solutionFailed) << kind << " " << input;
        // An empty string means every side, the perimeter and the check agree and both go equally
        // far; otherwise the message names the first line that differs.
        EXPECT_EQ(test::SolutionDisagreement(solution, box.GetText()), "") << kind << " " << input;
    };
    // Every size the report tables use, including those whose calculation fails.
    for (const test::ReportRow& row : test::kReportRows) {
        check(row.kind, row.input);
    }
    for (const test::FailureRow& row : test::kFailureRows) {
        check(row.kind, row.input);
    }
    // Sizes a student types, and now and then one near or beyond the double range.
    std::mt19937_64 random(20261211);
    // Exponents a student is likely to type, applied to both signs by the mantissa range below.
    std::uniform_int_distribution<int> usual(-12, 12);
    // Beyond the double range at both ends: 10^-330 underflows to zero, and 10^310 is infinite, so
    // the product is infinite too and snprintf writes it as inf text.
    std::uniform_int_distribution<int> extreme(-330, 310);
    // Negative mantissas make about half the sizes negative, which the report and solution still
    // compute.
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (std::int16_t kind = 0; kind < kGivenKindCount; ++kind) {
        for (int i = 0; i < 10000; ++i) {
            // Every 50th size takes the extreme exponent: 200 of the 10000 for each kind.
            const int exponent = i % 50 == 0 ? extreme(random) : usual(random);
            const double value = mantissa(random) * std::pow(10.0, exponent);
            // "%.17g" needs at most a sign, 17 digits, a point and an exponent such as e-308, well
            // inside 40 characters.
            std::array<char, 40> text{};
            // Every digit of the double: the page's core has no floating-point to_chars.
            std::snprintf(text.data(), text.size(), "%.17g", value);
            check(kind, text.data());
        }
    }
}

// The lines that the options' tooltips list come from the steps, as they always read.
TEST(StepSummary, ListsTheFormulasOfEachKind) {
    // Each entry is the formula part (before the first " = " with numbers) of that kind's step
    // lines in WriteSolution, in the order the solution writes them, without the reasons; index
    // order is the kind order 0 to 6.
    const std::array<std::string_view, kGivenKindCount> expected = {
        "AB = 2·BC\nAC = BC·√3",
        "BC = AC / √3\nAB = 2·BC",
        "BC = AB / 2\nAC = BC·√3",
        "BC = 2·CH / √3\nAB = 2·BC\nAC = 2·CH",
        "AB = 2·CM\nBC = CM\nAC = CM·√3",
        "R = CL / (2·sin 60°)\nBC = 2·R·sin 75°\nAB = 2·BC\nAC = BC·√3",
        "BC = √(2·S / √3)\nAC = BC·√3\nAB = 2·BC",
    };
    for (int kind = 0; kind < kGivenKindCount; ++kind) {
        // The first call, with nullptr, returns the length; the string gets exactly that many
        // characters, so the length call and the writing call must agree, since a character left
        // as '\0' or one written past the end would fail the comparison.
        std::string text(WriteSummary(static_cast<GivenKind>(kind), nullptr), '\0');
        WriteSummary(static_cast<GivenKind>(kind), text.data());
        EXPECT_EQ(text, expected.at(static_cast<std::size_t>(kind))) << kind;
    }
}

}  // namespace
}  // namespace triangle30
