#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench/terminal/TimedSession.h"

namespace thymewise::bench {

// Everything measured of one program over the runs, by change: see changeIds().
struct Figures {
    std::map<std::string, std::vector<Change>> changes;
    std::vector<double> peakKb;       // VmHWM at the end of each run
    std::vector<double> startCpuMs;   // CPU used by the first complete screen
    std::vector<double> startFaults;  // page faults by then
    int failedRuns = 0;
};

// A screen change of the program and what it is called in the tables, in journey order.
struct ChangeName {
    const char* id;
    const char* label;
};
const std::vector<ChangeName>& changeIds();

// The program from its start through both finders and out with Escape, every change timed.
void runProgram(const std::string& program, TimedSession::Timing timing, Figures& figures,
                const TimedSession::Terminal& terminal = {});

// dialog or whiptail showing a message box: its first complete screen and Escape.
struct Baseline {
    std::string name;
    std::vector<std::string> argv;
    std::string okText;  // its button, there once the box is drawn
};
void runBaseline(const Baseline& baseline, TimedSession::Timing timing, Figures& figures);

// The six lines of the program's notice, read off its screen, paragraphs apart.
std::string noticeText(const std::string& program, TimedSession::Timing timing);

// A program left waiting for a key: what it cost while idle.
struct IdleFigures {
    std::string who;
    std::string where;
    bool ok = false;
    double seconds = 0;
    std::uint64_t cpuNs = 0;
    std::uint64_t cpuTicks = 0;
    std::uint64_t wakeups = 0;
};
// The program at its menu, a number prompt and a continue pause, and each baseline at
// its box, all idle together for the same seconds.
std::vector<IdleFigures> measureIdle(const std::string& program,
                                     const std::vector<Baseline>& baselines, double seconds,
                                     TimedSession::Timing timing);

// Many copies of the program, each on its own terminal, idle at the menu together and
// then all answering A at once, rounds times (back to the menu with 70 between).
struct CrowdFigures {
    int copies = 0;
    int ready = 0;     // reached the menu
    int answered = 0;  // showed the ailment list
    double idleSeconds = 0;
    std::uint64_t rssKb = 0;
    std::uint64_t pssKb = 0;
    std::uint64_t cpuNs = 0;  // all copies together while idle
    std::uint64_t wakeups = 0;
    int rounds = 0;             // times all were sent their key together
    double slowestMs = 0;       // of all rounds, each answer timed from its own key
    double roundSlowestMs = 0;  // the median round's slowest
    double medianMs = 0;
    double spanMs = 0;     // from the first key sent to the last answer complete
    double sendingMs = 0;  // writing the key to every terminal
};
CrowdFigures measureCrowd(const std::string& program, int copies, double idleSeconds, int rounds,
                          TimedSession::Timing timing);

}  // namespace thymewise::bench
