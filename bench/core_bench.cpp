// Speed of the core: formatting against a bare std::to_chars, a whole report, a worked
// solution, a long parse.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "number_text.h"
#include "report.h"
#include "solution.h"

namespace {

// Doubles of the magnitudes a report shows.
std::vector<double> SampleValues() {
    // The fixed seed gives every run the same 1024 values, from 0.001 to just below 1E+18, so both
    // the plain and the exponent forms are timed.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-3, 17);
    std::vector<double> values(1024);
    for (double& v : values) {
        v = mantissa(random) * std::pow(10.0, exponent(random));
    }
    return values;
}

void BM_ToCharsGeneral15(benchmark::State& state) {
    const std::vector<double> values = SampleValues();
    std::array<char, 32> buf{};
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Because 1024 is a power of two, i++ & 1023 cycles through the sample with no modulo and
        // no bounds check.
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), values[i++ & 1023],
                                     std::chars_format::general, 15);
        // DoNotOptimize and ClobberMemory keep the conversion from being removed as a dead store
        // into buf.
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToCharsGeneral15);

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double> values = SampleValues();
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) {
        // This walks the same values as the bare to_chars case, so the difference between the two
        // is the cost of the string, the exponent letter and the separator.
        std::string text = triangle30::FormatNumber(values[i++ & 1023], ",");
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FormatNumber);

void BM_CalculateBisector(benchmark::State& state) {
    triangle30::StringResultBox box;
    for ([[maybe_unused]] auto _ : state) {
        // Kind 5 is the bisector CL, given as 2.5. One box is made outside the loop.
        triangle30::Calculate(5, "2.5", box, ",");
        benchmark::DoNotOptimize(box);
    }
}
BENCHMARK(BM_CalculateBisector);

void BM_SolutionBisector(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        // A fresh string in each iteration, so its allocation is part of the time.
        std::string text;
        triangle30::WriteSolution(5, "2.5", ",", text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SolutionBisector);

void BM_ParseMegabyte(benchmark::State& state) {
    // The digits are 2^20 sevens after "0.", and NumberText drops the trailing " cm".
    const std::string text = "0." + std::string(1 << 20, '7') + " cm";
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(triangle30::ParseNumber(text));
    }
    // Each iteration counts the whole text: 2 + 2^20 + 3 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
// Reported in milliseconds, as one iteration reads more than a megabyte.
BENCHMARK(BM_ParseMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
