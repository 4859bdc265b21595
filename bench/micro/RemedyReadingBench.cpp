#include <benchmark/benchmark.h>

#include "ailments/AilmentTable.h"
#include "ailments/RemedyReadings.h"
#include "herbs/HerbTable.h"
#include "herbs/RemedyReading.h"

namespace {

using namespace thymewise;

// What a remedy page and a remedy's look-up need: the herbs its text names, their pages and
// their cautions, for every remedy in turn.
void BM_ReadRemedyAllRemedies(benchmark::State& state) {
    for (auto _ : state) {
        for (const AilmentEntry& entry : ailmentTable) {
            auto reading = readRemedy(entry.herbsText);
            benchmark::DoNotOptimize(reading);
        }
    }
    state.SetItemsProcessed(state.iterations() * ailmentCount);
}
BENCHMARK(BM_ReadRemedyAllRemedies);

// The same as the program asks for it when it shows each remedy page in turn (worked out once).
void BM_RemedyReadingOfAllRemedies(benchmark::State& state) {
    for (auto _ : state) {
        for (const AilmentEntry& entry : ailmentTable) {
            const RemedyReading& reading = remedyReadingOf(entry);
            benchmark::DoNotOptimize(&reading);
        }
    }
    state.SetItemsProcessed(state.iterations() * ailmentCount);
}
BENCHMARK(BM_RemedyReadingOfAllRemedies);

// A herb page's cautions, for every herb in turn.
void BM_HerbPageCautionsAllHerbs(benchmark::State& state) {
    for (auto _ : state) {
        for (const HerbEntry& herb : herbTable) {
            auto cautions = herbPageCautions(herb);
            benchmark::DoNotOptimize(cautions);
        }
    }
    state.SetItemsProcessed(state.iterations() * herbCount);
}
BENCHMARK(BM_HerbPageCautionsAllHerbs);

}  // namespace
