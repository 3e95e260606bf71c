/*
 * Turns a typed short name into a GivenKind and solves the triangle by running every StepSolver
 * step in table order. QuantityFromName strips Unicode blanks from both ends and maps Cyrillic
 * look-alikes and lower-case Latin letters to upper-case Latin. It then compares the result with
 * kQuantityNames. SolveTriangle returns the three sides once all steps have run.
 */
#include "triangle.h"

#include <algorithm>
#include <string>

#include "steps.h"

namespace triangle30 {

namespace {

// The blanks that a name may have around it, as Qt's QString::trimmed() takes them: ASCII's,
// the next line, the no-break spaces and Unicode's other spaces, in UTF-8.
constexpr auto kBlanks = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});

std::string_view TrimBlanks(std::string_view text) {
    const auto blankAt = [](std::string_view rest, bool atEnd) {
        for (const std::string_view blank : kBlanks) {
            if (atEnd ? rest.ends_with(blank) : rest.starts_with(blank)) {
                return blank.size();
            }
        }
        return std::size_t{0};
    };
    while (const std::size_t n = blankAt(text, false)) {
        text.remove_prefix(n);
    }
    while (const std::size_t n = blankAt(text, true)) {
        text.remove_suffix(n);
    }
    return text;
}

}  // namespace

std::optional<GivenKind> QuantityFromName(std::string_view text) {
    // The Cyrillic look-alikes, upper and lower case, and the Latin letters they stand for.
    constexpr std::array<std::pair<std::string_view, char>, 12> kLookAlikes = {{
        {"А", 'A'},
        {"В", 'B'},
        {"С", 'C'},
        {"Н", 'H'},
        {"М", 'M'},
        {"Ѕ", 'S'},
        {"а", 'A'},
        {"в", 'B'},
        {"с", 'C'},
        {"н", 'H'},
        {"м", 'M'},
        {"ѕ", 'S'},
    }};
    std::string name;
    std::string_view rest = TrimBlanks(text);
    // The loop gathers at most three characters. No name is longer than two, so a third character,
    // as in "CHX", means no match.
    while (!rest.empty() && name.size() <= 2) {
        const auto* const lookAlike =
            std::find_if(kLookAlikes.begin(), kLookAlikes.end(),
                         [&](const auto& pair) { return rest.starts_with(pair.first); });
        if (lookAlike != kLookAlikes.end()) {
            name.push_back(lookAlike->second);
            rest.remove_prefix(lookAlike->first.size());
        } else {
            const char c = rest.front();
            // Bytes that are not lower-case Latin letters are kept as they are, so "1" stays "1"
            // and matches no name.
            name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
            rest.remove_prefix(1);
        }
    }
    for (int kind = 0; kind < kGivenKindCount; ++kind) {
        // Input must be fully consumed, so any leftover after three characters is rejected.
        if (rest.empty() && name == kQuantityNames.at(static_cast<std::size_t>(kind))) {
            return static_cast<GivenKind>(kind);
        }
    }
    return std::nullopt;
}

TriangleSolution SolveTriangle(GivenKind kind, double value) {
    StepSolver solver(kind, value);
    for (const Step& step : solver.Steps()) {
        solver.Do(step);
    }
    // Only the legs and hypotenuse are returned. Helper sizes such as R or Sin60 stay inside the
    // solver.
    return {solver.Value(Size::BC), solver.Value(Size::AC), solver.Value(Size::AB)};
}

}  // namespace triangle30
