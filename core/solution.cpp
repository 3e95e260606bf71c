#include "solution.h"

#include <algorithm>
#include <array>
#include <optional>

#include "checked_math.h"
#include "exact.h"
#include "number_text.h"
#include "steps.h"
#include "triangle.h"

namespace triangle30 {

namespace {

constexpr std::string_view kNotATriangle =
    "Размерите на триъгълника са положителни числа: при 0 или отрицателно число такъв "
    "триъгълник не съществува и стъпките по-долу са само сметката на програмата.";
constexpr std::string_view kCheckHeading = "Проверка с теорема на Питагор:";
constexpr std::string_view kRoundingNote =
    "Числата са закръглени до 15 значещи цифри. Програмата смята с всичките им цифри, затова "
    "последната цифра на някой резултат може да се различава от сметката с показаните числа.";
constexpr std::string_view kReasonIndent = "    ";

// BC for each known quantity q of kinds 0 to 5, in the true geometry: BC = q·factor, where
// sin 60° = √3/2 and sin 75° = (√6 + √2)/4 for the bisector. Then AC = BC·√3, AB = 2·BC.
const std::array<Exact, 6>& LegBCPerGiven() {
    static const std::array<Exact, 6> factors = {
        Exact(1, 0, 0, 0, 1),  // BC
        Exact(0, 0, 1, 0, 3),  // AC: BC = AC / √3
        Exact(1, 0, 0, 0, 2),  // AB: BC = AB / 2
        Exact(0, 0, 2, 0, 3),  // CH: BC = 2·CH / √3
        Exact(1, 0, 0, 0, 1),  // CM: BC = CM
        Exact(0, 3, 0, 1, 6),  // CL: BC = CL·(3√2 + √6)/6
    };
    return factors;
}

class SolutionWriter {
  public:
    SolutionWriter(std::string_view separator, std::string& text)
        : separator_(separator), text_(text) {}

    std::string F(double x) const { return FormatNumber(x, separator_); }

    // A number inside a line's arithmetic: a negative one in parentheses, as in 2·(-1).
    std::string Operand(double x) const {
        std::string number = F(x);
        return number.starts_with('-') ? "(" + number + ")" : number;
    }

    void Line(std::string_view line) {
        text_ += line;
        text_ += '\n';
    }

    // The line of one step and, when `withReason`, its reason under it.
    void StepLine(const Step& step, const StepSolver& solver, double result, bool withReason) {
        std::string formula;
        std::string numbers;
        ExpandShape(
            step,
            [&](Size size) {
                const std::string_view name = SizeName(size);
                formula += name.empty() ? F(solver.Value(size)) : std::string(name);
            },
            [&](std::string_view piece) { formula += piece; });
        ExpandShape(
            step, [&](Size size) { numbers += Operand(solver.Value(size)); },
            [&](std::string_view piece) { numbers += piece; });
        std::string line;
        if (HasOwnName(step.result)) {
            line += SizeName(step.result);
            line += " = ";
        }
        line += formula;
        if (step.operation != Operation::Copy && numbers != formula) {
            line += " = " + numbers;
        }
        Line(line + " = " + F(result));
        if (withReason && step.reason != Reason::None) {
            Line(std::string(kReasonIndent) + ReasonText(step.reason, separator_));
        }
    }

  private:
    std::string_view separator_;
    std::string& text_;
};

// The two lines of exact values, each left out when one of its values does not fit 64 bits.
void WriteExactValues(GivenKind kind, const Exact& given, SolutionWriter& out) {
    const auto fits = [](std::initializer_list<const Exact*> values) {
        return std::all_of(values.begin(), values.end(),
                           [](const Exact* value) { return value->Fits(); });
    };
    try {
        if (kind == GivenKind::AreaS) {
            // S = BC²·√3 / 2: the sides hold a fourth root of 3, their squares do not.
            const Exact bc2 = given * Exact(0, 0, 2, 0, 3);
            const Exact ac2 = bc2 * Exact::Integer(3);
            const Exact ab2 = bc2 * Exact::Integer(4);
            if (fits({&bc2, &ac2, &ab2})) {
                out.Line("Точни стойности: BC² = " + bc2.Text() + ", AC² = " + ac2.Text() +
                         ", AB² = " + ab2.Text());
            }
            return;
        }
        const Exact bc = given * LegBCPerGiven().at(static_cast<std::size_t>(kind));
        const Exact ac = bc * Exact(0, 0, 1, 0, 1);
        const Exact ab = bc * Exact::Integer(2);
        const Exact p = bc + ac + ab;
        if (fits({&bc, &ac, &ab, &p})) {
            out.Line("Точни стойности: BC = " + bc.Text() + ", AC = " + ac.Text() +
                     ", AB = " + ab.Text() + ", P = " + p.Text());
        }
        const Exact bc2 = bc * bc;
        const Exact ac2 = ac * ac;
        const Exact sum = bc2 + ac2;
        if (fits({&bc2, &ac2, &sum})) {
            out.Line("Проверка с точните стойности: BC² + AC² = " + bc2.Text(true) + " + " +
                     ac2.Text(true) + " = " + sum.Text(true) + " = AB²");
        }
    } catch (const Exact::ExactOverflow&) {
        // Beyond 128 bits: far beyond what a line may hold, and left out as such.
    }
}

}  // namespace

void WriteSolution(std::int16_t givenIndex, std::string_view inputText,
                   std::string_view decimalSeparator, std::string& text) {
    if (givenIndex < 0) {
        return;
    }
    const auto kind = static_cast<GivenKind>(givenIndex);
    const double v = ParseNumber(inputText);
    StepSolver solver(kind, v);
    SolutionWriter out(decimalSeparator, text);
    out.Line("Дадено: " + std::string(kQuantityCaptions.at(static_cast<std::size_t>(givenIndex))) +
             " = " + out.F(v));
    const bool isTriangle = v > 0;
    if (!isTriangle) {
        out.Line(kNotATriangle);
    }
    for (const Step& step : solver.Steps()) {
        const double result = solver.Do(step);
        out.StepLine(step, solver, result, isTriangle);
    }
    const double bc = solver.Value(Size::BC);
    const double ac = solver.Value(Size::AC);
    const double ab = solver.Value(Size::AB);
    const double perimeter = Add(Add(bc, ac), ab);
    out.Line("P = BC + AC + AB = " + out.Operand(bc) + " + " + out.Operand(ac) + " + " +
             out.Operand(ab) + " = " + out.F(perimeter));
    out.Line(kCheckHeading);
    const double q1 = Mul(bc, bc);
    const double q2 = Mul(ac, ac);
    const double q3 = Mul(ab, ab);
    out.Line("BC² + AC² = AB²: " + out.F(q1) + " + " + out.F(q2) + " = " + out.F(q3));
    out.Line(kRoundingNote);
    if (const std::optional<Exact> given = ExactDecimal(inputText)) {
        WriteExactValues(kind, *given, out);
    }
}

}  // namespace triangle30
