// Whether a worked solution shows the report's numbers: the sides, the perimeter and the check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace triangle30::test {

inline std::vector<std::string_view> SplitLines(std::string_view text, std::string_view end) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t at = text.find(end);
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at == std::string_view::npos ? text.size() : at + end.size());
    }
    return lines;
}

// What follows the last " = " of a line.
inline std::string_view Result(std::string_view line) {
    const std::size_t at = line.rfind(" = ");
    return at == std::string_view::npos ? std::string_view() : line.substr(at + 3);
}

// Empty when every number of the report `box` (its text, whole or cut at a line end) is the one
// that the solution (lines ended by line feeds) shows for the same size, and the solution goes
// as far as the report; else what differs.
inline std::string SolutionDisagreement(std::string_view solution, std::string_view box) {
    const std::vector<std::string_view> lines = SplitLines(solution, "\n");
    const auto find = [&](std::string_view start) {
        for (const std::string_view line : lines) {
            if (line.starts_with(start)) {
                return line;
            }
        }
        return std::string_view();
    };
    const std::vector<std::string_view> report = SplitLines(box, "\r\n");
    constexpr std::string_view kSides[] = {"BC", "AC", "AB"};
    for (std::size_t i = 0; i < 3 && i < report.size(); ++i) {
        const std::string side(kSides[i]);
        std::string_view line = find(side + " = ");
        if (line.empty() && !lines.empty() && lines[0].find(" " + side + " = ") != line.npos) {
            line = lines[0];  // the given side: "Дадено: катет BC = 1"
        }
        if (Result(line) != Result(report[i])) {
            return side + ": " + std::string(line);
        }
    }
    const std::string_view perimeter = find("P = BC + AC + AB = ");
    if ((report.size() > 3) != !perimeter.empty() ||
        (!perimeter.empty() && Result(perimeter) != Result(report[3]))) {
        return "P: " + std::string(perimeter);
    }
    constexpr std::string_view kCheck = "BC² + AC² = AB²: ";
    const std::string_view check = find(kCheck);
    if ((report.size() > 5) != !check.empty() ||
        (!check.empty() && check.substr(kCheck.size()) != report[5])) {
        return "check: " + std::string(check);
    }
    return {};
}

}  // namespace triangle30::test
