/*
 * Plays fixed sequences of keys against programs in terminal sessions and collects how long each
 * screen change took and what the processes used. Each step pairs a key or signal with a test that
 * tells from the screen when the change is complete, and in a journey the first step that fails
 * ends the run. Single runs add to a Figures that the caller can keep over many runs. The idle and
 * crowd measurements instead hold several sessions open together and subtract process samples
 * taken before and after a sleep.
 */
#include "bench/terminal/Journeys.h"

#include <signal.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "harness/screens/ScreenRows.h"
#include "herbs/HerbTable.h"

namespace thymewise::bench {

namespace {

// The screens the journey passes through, each the tests' own fixture, every cell.
bool shows(const VtScreen& s, const std::vector<std::string>& screen) {
    return testing::rowDifferences(s.rows(), screen).empty();
}

bool titleShown(const VtScreen& s) { return shows(s, testing::titleScreen); }
bool noticeShown(const VtScreen& s) { return shows(s, testing::noticeScreen); }
// The cursor is part of the test as well as the cells: the menu and the pages hide it, the number
// prompts show it. A screen with the right text but the wrong cursor state is not yet complete.
bool menuShown(const VtScreen& s) {
    return shows(s, testing::mainMenuScreen) && !s.cursorVisible();
}
bool ailmentListShown(const VtScreen& s) {
    return shows(s, testing::ailmentListScreen) && s.cursorVisible();
}
bool remedyShown(const VtScreen& s) {
    // Built on the first call and kept, as the test may run many times during one change. Entry 0
    // is the one the journey opens by typing 1.
    static const std::vector<std::string> page = testing::remedyPageScreen(ailmentTable[0]);
    return shows(s, page) && !s.cursorVisible();
}
bool herbListShown(const VtScreen& s) {
    return shows(s, testing::herbListScreen) && s.cursorVisible();
}
bool herbPageShown(const VtScreen& s) {
    static const std::vector<std::string> page = testing::herbPageScreen(herbTable[0]);
    return shows(s, page) && !s.cursorVisible();
}

// The list with digits typed at its prompt.
struct Prompt {
    // A reference, so the fixture must outlive the Prompt; column is where the typed digits begin
    // on row 22.
    const std::vector<std::string>& list;
    int column;
};
const Prompt ailmentPrompt{testing::ailmentListScreen, 53};
const Prompt herbPrompt{testing::herbListScreen, 51};

// Lays the digits over a copy of the list, so "70" at the ailment prompt fills columns 53 and 54.
// The test captures that copy by value and can therefore outlive this call.
ScreenTest typedShown(const Prompt& prompt, const std::string& typed) {
    std::vector<std::string> screen = prompt.list;
    testing::overlay(screen, 22, prompt.column, typed);
    return [screen](const VtScreen& v) { return shows(v, screen); };
}

// The ids must match those given to Recorder: it files under any id it gets, and one absent here
// would have no label. The order is the one changeIds() hands out.
constexpr ChangeName names[] = {
    {"first", "start -> title screen"},
    {"notice", "title -> notice"},
    {"menu", "notice -> menu"},
    {"ailments", "menu -> ailment list"},
    {"remedy", "ailment list -> remedy page"},
    {"ailmentsBack", "remedy page -> ailment list"},
    {"ailmentsAfresh", "ailment list drawn afresh (SIGWINCH)"},
    {"ailmentsExit", "ailment list -> menu (70)"},
    {"herbs", "menu -> herb list"},
    {"herbPage", "herb list -> herb page"},
    {"herbsBack", "herb page -> herb list"},
    {"herbsAfresh", "herb list drawn afresh (SIGWINCH)"},
    {"herbsExit", "herb list -> menu (68)"},
    {"digit", "a typed digit at a prompt"},
    {"refused", "a refused number (0 + Enter)"},
    {"exit", "Escape at the menu -> exit"},
};

// Records a change that came; false when it did not, so that the run stops there.
class Recorder {
public:
    explicit Recorder(Figures& figures) : figures_(figures) {}
    bool operator()(const char* id, Change change) {
        // A failed change is not stored, so the lists hold completed changes only.
        if (!change.ok) return false;
        figures_.changes[id].push_back(std::move(change));
        return true;
    }

private:
    Figures& figures_;
};

// Types digits one by one at the list's prompt, each its own change.
bool typeNumber(TimedSession& s, Recorder& record, const Prompt& prompt, std::string_view digits) {
    std::string typed;
    for (char digit : digits) {
        typed += digit;
        // Each digit must appear before the next is sent: "70" waits for "7" and then for "70".
        // Enter, which the caller sends afterwards, thus meets a fully typed number.
        if (!record("digit", s.press(std::string(1, digit), typedShown(prompt, typed))))
            return false;
    }
    return true;
}

// Call it straight after the first screen: the sample holds totals since the process began, so
// later work would be counted as start-up. Nanoseconds become milliseconds, 12,500,000 giving
// 12.5.
void noteStart(const TimedSession& s, Figures& figures) {
    ProcSample sample = s.sample();
    figures.startCpuMs.push_back(static_cast<double>(sample.cpuNs) / 1e6);
    figures.startFaults.push_back(static_cast<double>(sample.faults));
}

// Every step relies on the screen the one before it left. Both finders are entered from the menu
// and left to it again, which is where the closing Escape has to be pressed.
bool journey(TimedSession& s, Recorder& record, Figures& figures) {
    if (!record("first", s.firstScreen(titleShown))) return false;
    noteStart(s, figures);
    if (!record("notice", s.press("x", noticeShown))) return false;
    if (!record("menu", s.press("x", menuShown))) return false;

    if (!record("ailments", s.press("a", ailmentListShown))) return false;
    if (!typeNumber(s, record, ailmentPrompt, "1")) return false;
    if (!record("remedy", s.press("\r", remedyShown))) return false;
    if (!record("ailmentsBack", s.press("x", ailmentListShown))) return false;
    if (!record("ailmentsAfresh", s.signal(SIGWINCH, ailmentListShown))) return false;
    if (!typeNumber(s, record, ailmentPrompt, "0")) return false;
    // Counted before Enter is pressed, so that only a new bell passes. The 7 typed next is
    // compared with a prompt holding nothing else, so that step fails if the refused 0 is still
    // there.
    int bells = s.screen().bells();
    ScreenTest rang = [bells](const VtScreen& v) { return v.bells() > bells; };
    if (!record("refused", s.press("\r", rang))) return false;
    if (!typeNumber(s, record, ailmentPrompt, "70")) return false;
    if (!record("ailmentsExit", s.press("\r", menuShown))) return false;

    if (!record("herbs", s.press("h", herbListShown))) return false;
    if (!typeNumber(s, record, herbPrompt, "1")) return false;
    if (!record("herbPage", s.press("\r", herbPageShown))) return false;
    if (!record("herbsBack", s.press("x", herbListShown))) return false;
    if (!record("herbsAfresh", s.signal(SIGWINCH, herbListShown))) return false;
    if (!typeNumber(s, record, herbPrompt, "68")) return false;
    if (!record("herbsExit", s.press("\r", menuShown))) return false;

    // Taken before Escape, while the process still exists to be sampled; the peak is a high-water
    // mark and so covers the whole journey.
    ProcSample sample = s.sample();
    figures.peakKb.push_back(static_cast<double>(sample.peakKb));
    return record("exit", s.pressToExit("\x1b"));
}

ScreenTest boxShown(const std::string& okText) {
    // Both texts are required, so a box with only one of them drawn does not count as shown.
    return [okText](const VtScreen& s) { return s.contains(okText) && s.contains("appreciated."); };
}

}  // namespace

const std::vector<ChangeName>& changeIds() {
    static const std::vector<ChangeName> ids(std::begin(names), std::end(names));
    return ids;
}

void runProgram(const std::string& program, TimedSession::Timing timing, Figures& figures,
                const TimedSession::Terminal& terminal) {
    TimedSession s({program}, timing, terminal);
    Recorder record(figures);
    // Changes recorded before the failure stay in figures, so after a failed run the later ids can
    // have fewer entries than the earlier ones.
    if (!journey(s, record, figures)) ++figures.failedRuns;
}

void runBaseline(const Baseline& baseline, TimedSession::Timing timing, Figures& figures) {
    TimedSession s(baseline.argv, timing);
    Recorder record(figures);
    bool ok = record("first", s.firstScreen(boxShown(baseline.okText)));
    if (ok) {
        noteStart(s, figures);
        figures.peakKb.push_back(static_cast<double>(s.sample().peakKb));
    }
    // When the first screen did not come, Escape is not pressed, and the run counts as one
    // failure.
    ok = ok && record("exit", s.pressToExit("\x1b"));
    if (!ok) ++figures.failedRuns;
}

std::string noticeText(const std::string& program, TimedSession::Timing timing) {
    TimedSession s({program}, timing);
    // An empty result means that the title or the notice did not appear.
    if (!s.firstScreen(titleShown).ok || !s.press("x", noticeShown).ok) return "";
    ScreenShot shot = s.screen().shot();
    std::string text;
    for (int row = 3; row <= 10; ++row) {
        std::string line;
        for (int column = 3; column < shot.columns; ++column) line += shot.cell(row, column);
        // On a blank row find_last_not_of returns npos, and adding 1 wraps it to 0, so the whole
        // line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        // Blank rows before the first text add nothing. Later ones keep paragraphs apart: "a", a
        // blank row and "b" give "a\n\nb". A blank row at the end leaves a trailing newline.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

std::vector<IdleFigures> measureIdle(const std::string& program,
                                     const std::vector<Baseline>& baselines, double seconds,
                                     TimedSession::Timing timing) {
    struct Waiting {
        IdleFigures figures;
        // Held by pointer so that the session stays in place when the vector grows and moves its
        // elements; the reference that add returns depends on this.
        std::unique_ptr<TimedSession> session;
        ProcSample before;
    };
    std::vector<Waiting> all;
    auto add = [&](std::string who, std::string where,
                   const std::vector<std::string>& argv) -> TimedSession& {
        Waiting waiting;
        waiting.figures.who = std::move(who);
        waiting.figures.where = std::move(where);
        waiting.session = std::make_unique<TimedSession>(argv, timing);
        all.push_back(std::move(waiting));
        return *all.back().session;
    };
    {
        TimedSession& s = add("thymewise", "main menu", {program});
        // all.back() is the entry just added, so this has to be set before the next add. The chain
        // stops at the first screen that fails to come, and the session stays in the results with
        // ok false.
        all.back().figures.ok = s.firstScreen(titleShown).ok && s.press("x", noticeShown).ok &&
                                s.press("x", menuShown).ok;
    }
    {
        TimedSession& s = add("thymewise", "number prompt (ailment list)", {program});
        all.back().figures.ok = s.firstScreen(titleShown).ok && s.press("x", noticeShown).ok &&
                                s.press("x", menuShown).ok && s.press("a", ailmentListShown).ok;
    }
    {
        TimedSession& s = add("thymewise", "continue pause (remedy page)", {program});
        all.back().figures.ok = s.firstScreen(titleShown).ok && s.press("x", noticeShown).ok &&
                                s.press("x", menuShown).ok && s.press("a", ailmentListShown).ok &&
                                s.press("1", typedShown(ailmentPrompt, "1")).ok &&
                                s.press("\r", remedyShown).ok;
    }
    for (const Baseline& baseline : baselines) {
        TimedSession& s = add(baseline.name, "message box", baseline.argv);
        all.back().figures.ok = s.firstScreen(boxShown(baseline.okText)).ok;
    }
    // All sessions settle before any is sampled, so that the last drawing of one does not fall
    // into the measured time.
    for (Waiting& w : all) w.session->settle(Millis(200));
    for (Waiting& w : all) w.before = w.session->sample();
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // The real length of the sleep is reported, since a sleep may last longer than asked.
    double slept = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<IdleFigures> result;
    for (Waiting& w : all) {
        ProcSample after = w.session->sample();
        IdleFigures f = w.figures;
        // The counters are unsigned, so a process that is gone by the second sample can give a
        // wrapped difference. The figures mean something only where ok is true.
        f.ok = f.ok && w.before.ok && after.ok;
        f.seconds = slept;
        f.cpuNs = after.cpuNs - w.before.cpuNs;
        f.cpuTicks = after.cpuTicks - w.before.cpuTicks;
        f.wakeups = after.wakeups - w.before.wakeups;
        result.push_back(f);
    }
    return result;
}

CrowdFigures measureCrowd(const std::string& program, int copies, double idleSeconds, int rounds,
                          TimedSession::Timing timing) {
    CrowdFigures crowd;
    crowd.copies = copies;
    crowd.idleSeconds = idleSeconds;
    std::vector<std::unique_ptr<TimedSession>> sessions;
    // The sessions that are still keeping up. The pointers borrow from sessions, which keeps
    // ownership, so dropping one here does not destroy it.
    std::vector<TimedSession*> live;
    for (int i = 0; i < copies; ++i) {
        sessions.push_back(
            std::make_unique<TimedSession>(std::vector<std::string>{program}, timing));
        // Every copy is started before any is waited for, so they all start up together; each is
        // timed from its own child's start.
        sessions.back()->begin(sessions.back()->child().started(), titleShown);
        live.push_back(sessions.back().get());
    }
    // Only those that got through each screen go on to the next.
    auto step = [&live](std::string_view key, const ScreenTest& done) {
        // An empty key means that begin was already called, as it was for the title screen above;
        // the step then only waits and drops those that failed.
        if (!key.empty()) {
            for (TimedSession* s : live) {
                s->begin(Clock::now(), done);
                s->send(key);
            }
        }
        awaitAll(live);
        std::erase_if(live, [](TimedSession* s) { return !s->result().ok; });
    };
    step("", titleShown);
    step("x", noticeShown);
    step("x", menuShown);
    crowd.ready = static_cast<int>(live.size());
    for (TimedSession* s : live) s->settle(Millis(50));

    std::vector<ProcSample> before;
    for (TimedSession* s : live) before.push_back(s->sample());
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    // before[i] belongs to live[i] because live does not change between the two loops. Memory is a
    // level and is summed from the second sample alone, while CPU time and wakeups are running
    // totals and need the difference.
    for (std::size_t i = 0; i < live.size(); ++i) {
        ProcSample after = live[i]->sample();
        crowd.rssKb += after.rssKb;
        crowd.pssKb += after.pssKb;
        crowd.cpuNs += after.cpuNs - before[i].cpuNs;
        crowd.wakeups += after.wakeups - before[i].wakeups;
    }

    std::vector<double> times;
    std::vector<double> slowest;
    crowd.answered = static_cast<int>(live.size());
    for (int round = 0; round < rounds && !live.empty(); ++round) {
        // Every copy gets its key as fast as one loop can write them.
        for (TimedSession* s : live) s->begin(Clock::now(), ailmentListShown);
        const Clock::time_point first = Clock::now();
        std::vector<Clock::time_point> sent;
        for (TimedSession* s : live) {
            sent.push_back(Clock::now());
            s->restart(sent.back());
            s->send("a");
        }
        crowd.sendingMs =
            std::max(crowd.sendingMs,
                     std::chrono::duration<double, std::milli>(Clock::now() - first).count());
        awaitAll(live);
        double roundSlowest = 0;
        for (std::size_t i = 0; i < live.size(); ++i) {
            Change change = live[i]->result();
            if (!change.ok) continue;
            times.push_back(change.ms);
            roundSlowest = std::max(roundSlowest, change.ms);
            // Puts the answer on the round's common clock: a key sent 4 ms after the first and
            // answered in 10 ms ends at 14 ms.
            double end =
                std::chrono::duration<double, std::milli>(sent[i] - first).count() + change.ms;
            crowd.spanMs = std::max(crowd.spanMs, end);
        }
        slowest.push_back(roundSlowest);
        // Dropped only now, because the loop above matches sent[i] to live[i] by position.
        std::erase_if(live, [](TimedSession* s) { return !s->result().ok; });
        // Keeps the lowest number over the rounds: if 50 copies answer in one round and 47 in the
        // next, the result is 47.
        crowd.answered = std::min(crowd.answered, static_cast<int>(live.size()));
        ++crowd.rounds;
        // Number and Enter go in one send. Copies that do not get back to the menu are left out of
        // the next round.
        step("70\r", menuShown);
    }
    // With no answers the times keep their zeros. Otherwise the element at size / 2 is taken as
    // the median, which for four values is the third, the upper of the middle two.
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::sort(slowest.begin(), slowest.end());
        crowd.slowestMs = times.back();
        crowd.medianMs = times[times.size() / 2];
        crowd.roundSlowestMs = slowest[slowest.size() / 2];
    }
    // Escape is sent without waiting for the copies to exit.
    for (TimedSession* s : live) s->send("\x1b");
    return crowd;
}

}  // namespace thymewise::bench
