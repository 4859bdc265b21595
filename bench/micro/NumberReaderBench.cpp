#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "text/NumberReader.h"

namespace {

using thymewise::readNumber;

// What people type at the prompts: a list number, the exit number, odd but valid
// numbers, and what is refused.
constexpr std::array<std::string_view, 6> typed = {"7", "70", " 1 2 ", "-3.5E+2", "1.5D-3", "12a"};

void BM_ReadNumber(benchmark::State& state) {
    std::string_view text = typed[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(text));
    for (auto _ : state) {
        auto reading = readNumber(text);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_ReadNumber)->DenseRange(0, static_cast<int>(typed.size()) - 1);

void BM_ReadNumberLong(benchmark::State& state) {
    std::string text(static_cast<std::size_t>(state.range(0)), '9');
    for (auto _ : state) {
        auto reading = readNumber(text);
        benchmark::DoNotOptimize(reading);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadNumberLong)->Arg(40)->Arg(255);

}  // namespace
