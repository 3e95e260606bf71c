// Calculate on a kind byte and arbitrary text: only OverflowError or DomainError escape, and the
// box holds a whole report, a report cut at a line end after an error, or its old text. The
// worked solution for the same text ends the same way and shows the report's numbers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "errors.h"
#include "reference_number.h"
#include "report.h"
#include "report_shape.h"
#include "solution.h"
#include "solution_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<std::int16_t>(data[0] % 8 - 1);  // -1 to 6
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string old = "старо\r\n";
    triangle30::StringResultBox box(old);
    bool failed = false;
    try {
        triangle30::Calculate(kind, text, box, ",");
    } catch (const triangle30::CalculationError&) {
        failed = true;
    }
    std::string solution;
    bool solutionFailed = false;
    try {
        triangle30::WriteSolution(kind, text, ",", solution);
    } catch (const triangle30::CalculationError&) {
        solutionFailed = true;
    }
    const std::string written = box.GetText();
    if (solutionFailed != failed ||
        (written != old && !triangle30::test::SolutionDisagreement(solution, written).empty())) {
        std::abort();
    }
    if (kind < 0 || triangle30::test::ReferenceParse(text).overflow) {
        if (written != old || (kind >= 0) != failed) {
            std::abort();
        }
        return 0;
    }
    const int lines = triangle30::test::ReportLinesIn(written, ",");
    const bool valid = failed ? (written == old || lines == 3 || lines == 5) : lines == 6;
    if (!valid) {
        std::abort();
    }
    return 0;
}
