/*
 * Carries out the step table of steps.h. StepSolver's constructor stores the given value in the
 * slot that its GivenKind names and fills the constant slots. Each Do call reads up to three
 * operands from that same array, applies one or two checked operations, and writes the result back
 * so that later steps can read it. Steps must therefore be done in the table's order, because a
 * size not yet found reads as 0. ReasonText gives the sentence shown under a step, with the
 * caller's decimal separator in its numbers.
 */
#include "steps.h"

#include <cmath>
#include <stdexcept>

#include "checked_math.h"

namespace triangle30 {

namespace {

// The square root of 3.0, correctly rounded to a double.
constexpr double kRoot3 = 1.7320508075688772;

// Whether the byte at `i` is a comma between two digits: a decimal comma of a reason's number.
bool IsDecimalComma(std::string_view text, std::size_t i) {
    // Only ASCII digits count, so the bytes of Cyrillic letters or of "²" never make a comma
    // decimal.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The bounds are tested before the neighbours are read, so a comma at either end stays a
    // comma. In "3,141592" the comma sits between two digits and is replaced. In "3·BC², затова"
    // the comma follows a byte of "²" and is kept.
    return text[i] == ',' && i > 0 && i + 1 < text.size() && digit(text[i - 1]) &&
           digit(text[i + 1]);
}

}  // namespace

StepSolver::StepSolver(GivenKind kind, double value) : kind_(kind) {
    // Size's first seven values follow GivenKind, so this index serves both enums.
    const auto index = static_cast<std::size_t>(kind);
    // A negative int16 kind becomes a huge size_t here, so the one comparison rejects both ends of
    // the range.
    if (index >= static_cast<std::size_t>(kGivenKindCount)) {
        throw std::invalid_argument("GivenKind outside 0-6");
    }
    values_.at(index) = Checked(value);
    // Constants are written on every construction so that steps can name Two or Root3 as operands,
    // just like found sizes.
    for (const Size constant :
         {Size::Two, Size::Root3, Size::OneEighty, Size::SixtyPi, Size::SeventyFivePi}) {
        values_.at(static_cast<std::size_t>(constant)) = ConstantValue(constant);
    }
}

double StepSolver::Do(const Step& step) {
    // All three operands are read for every operation. A shorter operand list in the table leaves
    // its unused entries as the first enumerator, BC, so every read stays in range, and operations
    // that take fewer operands ignore those values.
    const double a = Value(step.operands[0]);
    const double b = Value(step.operands[1]);
    const double c = Value(step.operands[2]);
    double result = 0;
    switch (step.operation) {
        case Operation::Copy:
            result = a;
            break;
        case Operation::Mul:
            result = Mul(a, b);
            break;
        case Operation::Div:
            result = Div(a, b);
            break;
        case Operation::MulDiv:
            // The grouping is fixed so the last digit is reproducible. For kAltitudeCH, 2·CH is
            // rounded first and then divided by √3.
            result = Div(Mul(a, b), c);
            break;
        case Operation::DivByTwice:
            // b + b is an exact doubling in binary floating point unless it overflows, so R = CL /
            // (2·sin 60°).
            result = Div(a, Add(b, b));
            break;
        case Operation::MulMul:
            result = Mul(Mul(a, b), c);
            break;
        case Operation::SinOfQuotient:
            result = Checked(std::sin(Div(a, b)));
            break;
        case Operation::Sqrt:
            result = Sqrt(a);
            break;
    }
    // A result slot may be overwritten by a later step. The returned value is the same one that
    // later steps read.
    values_.at(static_cast<std::size_t>(step.result)) = result;
    return result;
}

// The pi constants are 60·3.141592 and 75·3.141592, written out as decimals. For example,
// 188.49552 / 180 is about 1.0471973 radians, slightly more than π/3.
double ConstantValue(Size size) {
    switch (size) {
        case Size::Two:
            return 2;
        case Size::Root3:
            return kRoot3;
        case Size::OneEighty:
            return 180;
        case Size::SixtyPi:
            return 188.49552;
        case Size::SeventyFivePi:
            return 235.6194;
        default:
            // Sizes from BC through TwoSOverRoot3 are not constants and reach this branch.
            throw std::invalid_argument("not a constant");
    }
}

std::string ReasonText(Reason reason, std::string_view decimalSeparator) {
    std::string_view text;
    switch (reason) {
        case Reason::None:
            break;
        case Reason::LegOppositeThirty:
            text =
                "Катетът BC лежи срещу ъгъла от 30° при A, затова е равен на половината от "
                "хипотенузата AB.";
            break;
        case Reason::Pythagoras:
        // PythagorasMedian shares this text; its extra sentence is appended after the separator
        // swap.
        case Reason::PythagorasMedian:
            text =
                "По теоремата на Питагор AC² = AB² − BC² = 4·BC² − BC² = 3·BC², затова "
                "AC = BC·√3.";
            break;
        case Reason::AltitudeInBHC:
            text =
                "В правоъгълния триъгълник BHC ъгълът BCH е 30°, затова BH = BC / 2, а по "
                "теоремата на Питагор CH² = BC² − BH² = 3·BC² / 4, т.е. CH = BC·√3 / 2.";
            break;
        case Reason::AltitudeInAHC:
            text =
                "В правоъгълния триъгълник AHC катетът CH лежи срещу ъгъла от 30° при A, "
                "затова CH = AC / 2.";
            break;
        case Reason::MedianToHypotenuse:
            text = "Медианата към хипотенузата е равна на половината от хипотенузата: CM = AB / 2.";
            break;
        case Reason::EquilateralBCM:
            text =
                "CM = BM = AB / 2 и ъгълът при върха B е 60°, затова триъгълникът BCM е "
                "равностранен и BC = CM.";
            break;
        case Reason::ShortenedPi:
            text =
                "Синусите са пресметнати с π ≈ 3,141592 (188,49552 = 60·3,141592 и "
                "235,6194 = 75·3,141592), затова страните и периметърът се отклоняват от "
                "точните стойности с около 0,000005 %, а квадратите им – с около 0,00001 %.";
            break;
        case Reason::SineTheorem:
            text =
                "CL е ъглополовяща на правия ъгъл, затова в триъгълника CLB ъгълът при C е "
                "45°; ъгълът при B е 60°, а при L е 180° − 45° − 60° = 75°. По синусовата "
                "теорема CL = 2·R·sin 60° и BC = 2·R·sin 75°, където R е радиусът на "
                "описаната около триъгълника CLB окръжност.";
            break;
        case Reason::AreaOfRightTriangle:
            text =
                "Лицето на правоъгълния триъгълник е половината от произведението на "
                "катетите: S = BC·AC / 2 = BC²·√3 / 2, затова BC² = 2·S / √3.";
            break;
    }
    std::string out;
    // The text is copied byte by byte. The bytes of multi-byte UTF-8 characters are never ',' or
    // digits, so they pass through unchanged. With "." as the separator, "0,000005" becomes
    // "0.000005".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDecimalComma(text, i)) {
            out += decimalSeparator;
        } else {
            out.push_back(text[i]);
        }
    }
    if (reason == Reason::PythagorasMedian) {
        out += " Тук BC = CM.";
    }
    return out;
}

}  // namespace triangle30
