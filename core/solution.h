// The worked solution of a calculation: the steps with their formulas, the student's numbers and
// the reasons, the perimeter, the check, and the exact values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace triangle30 {

// Appends to `text` the worked solution for the quantity `givenIndex` (0-6) of size
// ParseNumber(inputText), a line feed after every line; for kind LegAC and "2.5":
//   Дадено: катет AC = 2,5
//   BC = AC / √3 = 2,5 / 1,73205080756888 = 1,44337567297406
//       По теоремата на Питагор AC² = … затова AC = BC·√3.
//   … P, the check as the report writes it, a note on rounding, and the exact values:
//   Точни стойности: BC = 5√3/6, AC = 5/2, AB = 5√3/3, P = (5 + 5√3)/2
// Every number is the double the report computes at that step, written as the report writes
// it, with `decimalSeparator`. A negative `givenIndex` appends nothing. OverflowError and
// DomainError pass out at the step that raises them, after the lines before that step.
void WriteSolution(std::int16_t givenIndex, std::string_view inputText,
                   std::string_view decimalSeparator, std::string& text);

}  // namespace triangle30
