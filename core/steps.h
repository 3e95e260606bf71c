// The solver's steps as data: for each known quantity, the rows that find the other sides, each
// one or two double operations with its formula and its reason. The solver (triangle.h), the
// worked solution (solution.h) and the options' tooltips all follow this one table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "triangle.h"

namespace triangle30 {

// The sizes a step reads or finds: the seven known quantities in GivenKind's order, the helpers
// of the bisector and the area, and the constants.
enum class Size : unsigned char {
    BC,
    AC,
    AB,
    CH,
    CM,
    CL,
    S,
    R,      // the circumradius of the triangle CLB
    Sin60,  // sin(188.49552 / 180)
    Sin75,  // sin(235.6194 / 180)
    TwoS,
    TwoSOverRoot3,
    Two,
    Root3,
    OneEighty,
    SixtyPi,        // 188.49552: 60 times the shortened pi 3.141592
    SeventyFivePi,  // 235.6194: 75 times 3.141592
};
inline constexpr std::size_t kSizeCount = 17;

// One or two double operations on a step's operands a, b and c; each result is rounded to a
// double before the next operation uses it.
enum class Operation : unsigned char {
    Copy,           // a
    Mul,            // a * b
    Div,            // a / b
    MulDiv,         // (a * b) / c
    DivByTwice,     // a / (b + b)
    MulMul,         // (a * b) * c
    SinOfQuotient,  // sin(a / b), in radians
    Sqrt,           // the square root of a
};

// Why a step holds, told to the student under it; None for a step that only computes.
enum class Reason : unsigned char {
    None,
    LegOppositeThirty,    // BC is half of AB
    Pythagoras,           // AC = BC·√3
    PythagorasMedian,     // the same, where BC = CM
    AltitudeInBHC,        // CH = BC·√3 / 2
    AltitudeInAHC,        // CH = AC / 2
    MedianToHypotenuse,   // CM = AB / 2
    EquilateralBCM,       // BC = CM
    ShortenedPi,          // the sines' constants
    SineTheorem,          // CL = 2·R·sin 60°, BC = 2·R·sin 75°
    AreaOfRightTriangle,  // S = BC²·√3 / 2
};

struct Step {
    Size result;
    Operation operation;
    std::array<Size, 3> operands;
    // The formula, with {0}, {1} and {2} where the operands stand: "{0} / {1}".
    std::string_view shape;
    Reason reason = Reason::None;
    bool inSummary = true;  // one of the lines that the option's tooltip lists
};

namespace steps {

using enum Size;
using enum Operation;
using enum Reason;

inline constexpr std::array<Step, 2> kLegBC = {{
    {AB, Mul, {Two, BC}, "{0}·{1}", LegOppositeThirty},
    {AC, Mul, {BC, Root3}, "{0}·{1}", Pythagoras},
}};
inline constexpr std::array<Step, 2> kLegAC = {{
    {BC, Div, {AC, Root3}, "{0} / {1}", Pythagoras},
    {AB, Mul, {Two, BC}, "{0}·{1}", LegOppositeThirty},
}};
inline constexpr std::array<Step, 2> kHypotenuseAB = {{
    {BC, Div, {AB, Two}, "{0} / {1}", LegOppositeThirty},
    {AC, Mul, {BC, Root3}, "{0}·{1}", Pythagoras},
}};
inline constexpr std::array<Step, 3> kAltitudeCH = {{
    {BC, MulDiv, {Two, CH, Root3}, "{0}·{1} / {2}", AltitudeInBHC},
    {AB, Mul, {Two, BC}, "{0}·{1}", LegOppositeThirty},
    {AC, Mul, {Two, CH}, "{0}·{1}", AltitudeInAHC},
}};
inline constexpr std::array<Step, 3> kMedianCM = {{
    {AB, Mul, {Two, CM}, "{0}·{1}", MedianToHypotenuse},
    {BC, Copy, {CM}, "{0}", EquilateralBCM},
    {AC, Mul, {CM, Root3}, "{0}·{1}", PythagorasMedian},
}};
inline constexpr std::array<Step, 6> kBisectorCL = {{
    {Sin60, SinOfQuotient, {SixtyPi, OneEighty}, "sin({0} / {1})", ShortenedPi, false},
    {R, DivByTwice, {CL, Sin60}, "{0} / (2·{1})", SineTheorem},
    {Sin75, SinOfQuotient, {SeventyFivePi, OneEighty}, "sin({0} / {1})", None, false},
    {BC, MulMul, {Two, R, Sin75}, "{0}·{1}·{2}"},
    {AB, Mul, {Two, BC}, "{0}·{1}", LegOppositeThirty},
    {AC, Mul, {BC, Root3}, "{0}·{1}", Pythagoras},
}};
inline constexpr std::array<Step, 5> kAreaS = {{
    {TwoS, Mul, {Two, S}, "{0}·{1}", None, false},
    {TwoSOverRoot3, Div, {TwoS, Root3}, "{0} / {1}", None, false},
    {BC, Sqrt, {TwoSOverRoot3}, "√({0})", AreaOfRightTriangle},
    {AC, Mul, {BC, Root3}, "{0}·{1}", Pythagoras},
    {AB, Mul, {Two, BC}, "{0}·{1}", LegOppositeThirty},
}};

}  // namespace steps

// The steps for `kind`, in the order they are done. The given value is the size that `kind`
// names (Size's first seven follow GivenKind).
constexpr std::span<const Step> StepsFor(GivenKind kind) {
    switch (kind) {
        case GivenKind::LegBC:
            return steps::kLegBC;
        case GivenKind::LegAC:
            return steps::kLegAC;
        case GivenKind::HypotenuseAB:
            return steps::kHypotenuseAB;
        case GivenKind::AltitudeCH:
            return steps::kAltitudeCH;
        case GivenKind::MedianCM:
            return steps::kMedianCM;
        case GivenKind::BisectorCL:
            return steps::kBisectorCL;
        case GivenKind::AreaS:
            return steps::kAreaS;
    }
    return {};
}

// A size's name as a formula writes it: "BC", "sin 60°", "√3", "2". A size with no name of its
// own is named by the formula of the step that finds it ("2·S", "2·S / √3"). The pi constants
// and 180 are written as numbers, with the user's separator: their name is empty.
constexpr std::string_view SizeName(Size size) {
    constexpr std::array<std::string_view, kSizeCount> kNames = {
        "BC",      "AC",  "AB",       "CH", "CM", "CL", "S", "R", "sin 60°",
        "sin 75°", "2·S", "2·S / √3", "2",  "√3", "",   "",  ""};
    return kNames.at(static_cast<std::size_t>(size));
}

// Whether the size has a name of its own, one that a line of the solution starts with.
constexpr bool HasOwnName(Size size) {
    return size != Size::TwoS && size != Size::TwoSOverRoot3;
}

// Calls `put` with the pieces of `shape`, each operand as `operand(size)` gives it.
template <typename Operand, typename Put>
constexpr void ExpandShape(const Step& step, Operand operand, Put put) {
    std::string_view shape = step.shape;
    while (!shape.empty()) {
        const std::size_t at = shape.find('{');
        if (at == std::string_view::npos || at + 2 >= shape.size()) {
            put(shape);
            return;
        }
        put(shape.substr(0, at));
        operand(step.operands.at(static_cast<std::size_t>(shape[at + 1] - '0')));
        shape.remove_prefix(at + 3);
    }
}

// Writes the lines that an option's tooltip lists, "NAME = FORMULA" each, with line feeds
// between them, into `out` when it is not null; returns their length. For LegAC:
// "BC = AC / √3\nAB = 2·BC".
constexpr std::size_t WriteSummary(GivenKind kind, char* out) {
    std::size_t size = 0;
    const auto put = [&](std::string_view text) {
        for (const char c : text) {
            if (out != nullptr) {
                out[size] = c;
            }
            ++size;
        }
    };
    bool first = true;
    for (const Step& step : StepsFor(kind)) {
        if (!step.inSummary) {
            continue;
        }
        put(first ? "" : "\n");
        first = false;
        put(SizeName(step.result));
        put(" = ");
        ExpandShape(
            step, [&](Size s) { put(SizeName(s)); }, put);
    }
    return size;
}

// Follows the steps for one known quantity, a step at a time, holding every size found so far:
//   StepSolver solver(GivenKind::LegAC, 2.5);
//   for (const Step& step : solver.Steps()) solver.Do(step);   // BC, then AB
class StepSolver {
  public:
    // Throws as SolveTriangle does for `value` and `kind`.
    StepSolver(GivenKind kind, double value);

    std::span<const Step> Steps() const { return StepsFor(kind_); }

    // Does one step of Steps(), in their order, and returns the size it found. Throws
    // OverflowError when a result leaves the double range, DomainError for the square root of a
    // negative number.
    double Do(const Step& step);

    // A size found so far, the given one or a constant; 0 for one not yet found.
    double Value(Size size) const { return values_.at(static_cast<std::size_t>(size)); }

  private:
    GivenKind kind_;
    std::array<double, kSizeCount> values_{};
};

// The value of a constant size (Two to SeventyFivePi).
double ConstantValue(Size size);

// The text of a reason, with `decimalSeparator` in its numbers; empty for Reason::None.
std::string ReasonText(Reason reason, std::string_view decimalSeparator);

}  // namespace triangle30
