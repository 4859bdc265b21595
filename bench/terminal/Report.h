#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/terminal/Journeys.h"
#include "bench/terminal/Leaving.h"
#include "bench/terminal/ProcStats.h"

namespace thymewise::bench {

struct BaselineFigures {
    Baseline baseline;
    Figures figures;
};

// The same journeys with every write() counted, under one terminal description.
struct DescriptionFigures {
    std::string term;
    Figures figures;
};

struct Results {
    MachineInfo machine;
    std::string command;
    int runs = 0;
    TimedSession::Timing timing;
    Figures program;
    std::vector<BaselineFigures> baselines;  // dialog first, where there
    std::vector<DescriptionFigures> descriptions;
    std::vector<IdleFigures> idle;
    std::optional<CrowdFigures> crowd;
    std::vector<LeavingFigures> leaving;
};

// The tables, in Markdown, each figure a median over the runs, each goal PASS or MISS.
std::string report(const Results& results);

}  // namespace thymewise::bench
