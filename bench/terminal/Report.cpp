#include "bench/terminal/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

namespace thymewise::bench {

namespace {

constexpr double firstScreenShare = 0.8;  // of dialog's time
constexpr double aboveFloorShare = 0.6;   // of dialog's time above the floor, least of the runs
constexpr double boundShare = 1.25;       // of the lower bound
constexpr std::size_t digitBytes = 16;
constexpr double exitMs = 30;
constexpr double keyMs = 5;
constexpr double crowdKb = 1024.0 * 1024.0;  // 1 GiB
constexpr double crowdAnswerMs = 100;

// The changes a key makes, held to the byte and time goals.
const std::set<std::string> keyChanges = {"notice",       "menu",         "ailments", "remedy",
                                          "ailmentsBack", "ailmentsExit", "herbs",    "herbPage",
                                          "herbsBack",    "herbsExit",    "digit",    "refused"};

// Takes a copy because it sorts. An even count gives the mean of the two middle values: {9, 1, 4,
// 2} sorts to 1, 2, 4, 9 and yields 3. No values yield NaN, which later marks the figure as
// absent.
double median(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Nearest rank, without interpolation, so the result is a value that was really measured. With 5
// values the rank is ceil(4.5) = 5, the largest; with 11 it is ceil(9.9) = 10, the second largest.
double percentile90(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

std::vector<double> each(const std::vector<Change>& changes,
                         const std::function<double(const Change&)>& of) {
    std::vector<double> values;
    for (const Change& c : changes) values.push_back(of(c));
    return values;
}

// Returns a reference, so an unknown id needs an empty list that outlives the call; hence the
// static. Callers then see no values and arrive at NaN instead of having to test for the id.
const std::vector<Change>& changesOf(const Figures& figures, const std::string& id) {
    static const std::vector<Change> none;
    auto found = figures.changes.find(id);
    return found == figures.changes.end() ? none : found->second;
}

double medianMs(const Figures& f, const std::string& id) {
    return median(each(changesOf(f, id), [](const Change& c) { return c.ms; }));
}
// The empty case is caught first because min_element would return the end iterator, which must not
// be dereferenced.
double leastMs(const Figures& f, const std::string& id) {
    std::vector<double> ms = each(changesOf(f, id), [](const Change& c) { return c.ms; });
    return ms.empty() ? std::nan("") : *std::min_element(ms.begin(), ms.end());
}
double medianBytes(const Figures& f, const std::string& id) {
    return median(
        each(changesOf(f, id), [](const Change& c) { return static_cast<double>(c.bytes); }));
}
double medianFirstMs(const Figures& f, const std::string& id) {
    return median(each(changesOf(f, id), [](const Change& c) { return c.firstMs; }));
}

// The bytes that show, hide or shape the cursor (cnorm, civis and their pieces for xterm).
std::size_t cursorModeBytes(const std::string& raw) {
    // Looks for each sequence separately and steps past a match before searching on, so repeats
    // add up. Output holding "\x1b[?12l" once and "\x1b[?25h" once counts 12 bytes, 6 for each.
    std::size_t bytes = 0;
    for (std::string_view mode : {"\x1b[?25h", "\x1b[?25l", "\x1b[?12l", "\x1b[?12h"}) {
        for (auto at = raw.find(mode); at != std::string::npos;
             at = raw.find(mode, at + mode.size())) {
            bytes += mode.size();
        }
    }
    return bytes;
}

double medianCursorModeBytes(const Figures& f, const std::string& id) {
    return median(each(changesOf(f, id), [](const Change& c) {
        return static_cast<double>(cursorModeBytes(c.raw));
    }));
}

double medianBound(const Figures& f, const std::string& id) {
    return median(each(changesOf(f, id),
                       [](const Change& c) { return static_cast<double>(c.bound.total()); }));
}

std::string number(double value, int decimals) {
    if (std::isnan(value)) return "n/a";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Dividing by a missing or zero figure gives "n/a", so a table cell does not show inf or nan.
std::string ratio(double ours, double theirs) {
    if (std::isnan(ours) || std::isnan(theirs) || theirs == 0) return "n/a";
    return number(ours / theirs, 2);
}

std::string verdict(bool pass) { return pass ? "PASS" : "MISS"; }

// Collects rows and lays them out only in markdown(), when the widths are known. The header fixes
// the number of columns: a shorter row is filled up with empty cells, and cells beyond the header
// are dropped.
class Table {
public:
    explicit Table(std::vector<std::string> header) : header_(std::move(header)) {}
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    std::string markdown() const {
        // Widths count bytes and start at 3. They cover the header and all rows before any line is
        // written, so the padding widths[i] - cell.size() below cannot wrap around.
        std::vector<std::size_t> widths(header_.size(), 3);
        auto measure = [&widths](const std::vector<std::string>& row) {
            for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
                widths[i] = std::max(widths[i], row[i].size());
            }
        };
        measure(header_);
        for (const auto& row : rows_) measure(row);
        std::string out;
        auto line = [&](const std::vector<std::string>& row) {
            out += "|";
            for (std::size_t i = 0; i < widths.size(); ++i) {
                std::string cell = i < row.size() ? row[i] : "";
                out += " " + cell + std::string(widths[i] - cell.size(), ' ') + " |";
            }
            out += "\n";
        };
        line(header_);
        out += "|";
        // Two more dashes than the width cover the blanks around a cell: width 3 gives "-----"
        // under " abc ".
        for (std::size_t w : widths) out += std::string(w + 2, '-') + "|";
        out += "\n";
        for (const auto& row : rows_) line(row);
        return out;
    }

private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

// A verdict waiting to be printed. The sections add these as they compute their figures, and
// report prints them together at the end of its work, ahead of the other text.
struct Goal {
    std::string what;
    std::string figure;
    bool pass;
};

// The pointer leads into r and is valid as long as r is. It is null when no baseline has the name,
// which callers must test before use.
const Figures* baselineNamed(const Results& r, const std::string& name) {
    for (const BaselineFigures& b : r.baselines) {
        if (b.baseline.name == name) return &b.figures;
    }
    return nullptr;
}

// which selects the counter, writes or otherWrites, so both share this code. A negative count in
// the first run stands for no count and gives NaN, as does a change without runs. Otherwise the
// worst run counts, not the median: 1, 1, 3 gives 3.
double mostWrites(const Figures& f, const std::string& id, long Change::*which) {
    const std::vector<Change>& changes = changesOf(f, id);
    if (changes.empty() || changes.front().*which < 0) return std::nan("");
    long most = 0;
    for (const Change& c : changes) most = std::max(most, c.*which);
    return static_cast<double>(most);
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

// write() calls and bytes of every change under each terminal description, beside the bound.
void describeWrites(const Results& r, std::string& out, std::vector<Goal>& goals) {
    // Without descriptions there is neither a section nor a goal. The text further down also
    // relies on this, since it calls front() on the list.
    if (r.descriptions.empty()) return;
    std::vector<std::string> header = {"Change"};
    for (const DescriptionFigures& d : r.descriptions) {
        for (const char* what : {" writes", " bytes", " bound", " bytes / bound"})
            header.push_back(d.term + what);
    }
    Table table(header);
    // These vectors run parallel to r.descriptions: index k holds the tally of description k over
    // all changes.
    std::vector<int> overOne(r.descriptions.size(), 0);
    std::vector<double> most(r.descriptions.size(), 0);
    std::vector<std::string> ratioMisses;
    std::vector<double> mostElsewhere(r.descriptions.size(), 0);
    for (const ChangeName& name : changeIds()) {
        std::vector<std::string> cells = {name.label};
        // Leaving the program is not a screen update, so "exit" gets its row but is kept out of
        // the write count and shows no bound.
        bool update = std::string(name.id) != "exit";
        bool keyed = keyChanges.contains(name.id);
        for (std::size_t k = 0; k < r.descriptions.size(); ++k) {
            const DescriptionFigures& d = r.descriptions[k];
            double writes = mostWrites(d.figures, name.id, &Change::writes);
            double bytes = medianBytes(d.figures, name.id);
            double bound = medianBound(d.figures, name.id);
            bool hasBound = update && bound > 0;
            cells.push_back(number(writes, 0));
            cells.push_back(number(bytes, 0));
            cells.push_back(hasBound ? number(bound, 0) : "-");
            cells.push_back(hasBound ? ratio(bytes, bound) : "-");
            // Written as a negation so that NaN counts as a miss too. Such a change raises overOne
            // but leaves most alone, as there is no number to compare; a count of 0 is a miss as
            // well.
            if (update && !(writes == 1)) {
                ++overOne[k];
                most[k] = std::isnan(writes) ? most[k] : std::max(most[k], writes);
            }
            // The byte goal leaves out xterm-256color here, because report judges our own run's
            // bytes separately. Key changes are held to it under the other descriptions, the first
            // screen under tmux-256color alone.
            bool held = d.term != "xterm-256color" &&
                        (keyed || (d.term == "tmux-256color" && std::string(name.id) == "first"));
            // Negated again so that a missing figure is listed as a miss. With a bound of 100, 125
            // bytes pass and 126 do not.
            if (held && !(bytes <= boundShare * bound))
                ratioMisses.push_back(d.term + " " + name.id + " " + ratio(bytes, bound));
            double other = mostWrites(d.figures, name.id, &Change::otherWrites);
            // A comparison with NaN is false, so uncounted changes leave the maximum as it was.
            if (update && other > mostElsewhere[k]) mostElsewhere[k] = other;
        }
        table.add(cells);
    }
    out += "\n## Writes per update, by terminal description\n\n" + table.markdown();
    std::vector<std::string> elsewhere;
    for (std::size_t k = 0; k < r.descriptions.size(); ++k)
        elsewhere.push_back(r.descriptions[k].term + " " + number(mostElsewhere[k], 0));
    // The number of runs quoted is the number of first screens recorded under the first
    // description.
    out += "\nwrites: the most write() calls on the terminal in any run (" +
           std::to_string(changesOf(r.descriptions.front().figures, "first").size()) +
           " runs under each description, untimed, a counter preloaded into the program); "
           "bytes and bound are medians. The most write() calls anywhere else during one update "
           "(a signal's own write into the program's pipe taken out): " +
           joined(elsewhere) + ".\n";
    std::vector<std::string> writeMisses;
    for (std::size_t k = 0; k < r.descriptions.size(); ++k) {
        if (overOne[k] > 0) {
            writeMisses.push_back(r.descriptions[k].term + ": " + std::to_string(overOne[k]) +
                                  " changes, up to " + number(most[k], 0));
        }
    }
    goals.push_back({"one write() per screen change under each description",
                     writeMisses.empty() ? "all 1" : "not 1: " + joined(writeMisses),
                     writeMisses.empty()});
    goals.push_back(
        {"bytes per change at most 1.25 x the bound under tmux-256color and screen, "
         "first screen under tmux-256color too",
         ratioMisses.empty() ? "all within" : "over: " + joined(ratioMisses), ratioMisses.empty()});
}

}  // namespace

std::string report(const Results& r) {
    std::string out;
    std::vector<Goal> goals;
    const Figures& ours = r.program;
    const Figures* dialog = baselineNamed(r, "dialog");

    out += "## Machine\n\n";
    out += std::to_string(r.machine.processors) + " processors, " + r.machine.cpuModel + ", " +
           r.machine.kernel + "\n\n";
    out += "Command: `" + r.command + "`  \n";
    out += std::to_string(r.runs) +
           " runs of each program, taken in turn; answers complete after " +
           std::to_string(r.timing.quiet.count()) + " ms without output (the gap not counted).\n";
    if (ours.failedRuns > 0)
        out += "\n**" + std::to_string(ours.failedRuns) + " runs of thymewise failed.**\n";
    for (const BaselineFigures& b : r.baselines) {
        if (b.figures.failedRuns > 0) {
            out += "\n**" + std::to_string(b.figures.failedRuns) + " runs of " + b.baseline.name +
                   " failed.**\n";
        }
    }

    // Beside the baselines.
    {
        std::vector<std::string> header = {"Figure (median)", "thymewise"};
        for (const BaselineFigures& b : r.baselines) header.push_back(b.baseline.name);
        for (const BaselineFigures& b : r.baselines)
            header.push_back("thymewise / " + b.baseline.name);
        Table table(header);
        auto row = [&](const std::string& label, const std::function<double(const Figures&)>& of,
                       int decimals) {
            std::vector<std::string> cells = {label, number(of(ours), decimals)};
            for (const BaselineFigures& b : r.baselines)
                cells.push_back(number(of(b.figures), decimals));
            for (const BaselineFigures& b : r.baselines)
                cells.push_back(ratio(of(ours), of(b.figures)));
            table.add(cells);
        };
        row(
            "first complete screen, ms from fork",
            [](const Figures& f) { return medianMs(f, "first"); }, 2);
        row(
            "first complete screen, least ms from fork",
            [](const Figures& f) { return leastMs(f, "first"); }, 2);
        row(
            "bytes for it", [](const Figures& f) { return medianBytes(f, "first"); }, 0);
        row(
            "CPU used by then, ms", [](const Figures& f) { return median(f.startCpuMs); }, 2);
        row(
            "page faults by then", [](const Figures& f) { return median(f.startFaults); }, 0);
        row(
            "Escape -> program ended, ms", [](const Figures& f) { return medianMs(f, "exit"); }, 2);
        row(
            "bytes for it", [](const Figures& f) { return medianBytes(f, "exit"); }, 0);
        row(
            "peak memory (VmHWM), KiB", [](const Figures& f) { return median(f.peakKb); }, 0);
        out += "\n## Beside dialog and whiptail\n\n" + table.markdown();
        out +=
            "\nthymewise's peak memory is taken at the menu after a run through both finders; "
            "dialog's and whiptail's with their box shown.\n";

        double first = medianMs(ours, "first");
        double theirs = dialog != nullptr ? medianMs(*dialog, "first") : std::nan("");
        goals.push_back({"first complete screen at most 0.8 x dialog's time",
                         number(first, 2) + " ms vs " + number(firstScreenShare * theirs, 2) +
                             " ms (0.8 x " + number(theirs, 2) + ")",
                         !std::isnan(theirs) && first <= firstScreenShare * theirs});
        const Figures* floor = baselineNamed(r, "floor");
        double ourLeast = leastMs(ours, "first");
        double floorLeast = floor != nullptr ? leastMs(*floor, "first") : std::nan("");
        double theirLeast = dialog != nullptr ? leastMs(*dialog, "first") : std::nan("");
        double share = (ourLeast - floorLeast) / (theirLeast - floorLeast);
        goals.push_back(
            {"first complete screen above the floor at most 0.6 x dialog's (least of "
             "the runs)",
             number(ourLeast - floorLeast, 2) + " ms vs " + number(theirLeast - floorLeast, 2) +
                 " ms above " + number(floorLeast, 2) + " ms: " + number(share, 2),
             !std::isnan(share) && share <= aboveFloorShare});
        double peak = median(ours.peakKb);
        double theirPeak = dialog != nullptr ? median(dialog->peakKb) : std::nan("");
        goals.push_back({"peak memory at most dialog's",
                         number(peak, 0) + " KiB vs " + number(theirPeak, 0) + " KiB",
                         !std::isnan(theirPeak) && peak <= theirPeak});
        double exit = medianMs(ours, "exit");
        goals.push_back({"Escape to exit at most 30 ms", number(exit, 2) + " ms", exit <= exitMs});
    }

    // Each screen change of ours.
    {
        Table table({"Change", "bytes", "lower bound", "bytes / bound", "goal <= 1.25",
                     "first byte ms", "ms (median)", "ms (p90)", "goal <= 5 ms"});
        std::vector<std::string> ratioMisses;
        std::vector<std::string> timeMisses;
        for (const ChangeName& name : changeIds()) {
            const std::vector<Change>& changes = changesOf(ours, name.id);
            if (changes.empty()) {
                table.add({name.label, "n/a"});
                continue;
            }
            double bytes = medianBytes(ours, name.id);
            double bound = medianBound(ours, name.id);
            double ms = medianMs(ours, name.id);
            double p90 = percentile90(each(changes, [](const Change& c) { return c.ms; }));
            bool keyed = keyChanges.contains(name.id);
            std::string ratioGoal = "-";
            std::string timeGoal = "-";
            if (keyed) {
                bool ratioOk = bytes <= boundShare * bound;
                bool timeOk = ms <= keyMs;
                ratioGoal = verdict(ratioOk);
                timeGoal = verdict(timeOk);
                if (!ratioOk)
                    ratioMisses.push_back(std::string(name.id) + " " + ratio(bytes, bound));
                if (!timeOk)
                    timeMisses.push_back(std::string(name.id) + " " + number(ms, 2) + " ms");
            }
            bool hasBound = bound > 0 && std::string(name.id) != "exit";
            table.add({name.label, number(bytes, 0), hasBound ? number(bound, 0) : "-",
                       hasBound ? ratio(bytes, bound) : "-", ratioGoal,
                       number(medianFirstMs(ours, name.id), 2), number(ms, 2), number(p90, 2),
                       timeGoal});
        }
        out += "\n## Screen changes\n\n" + table.markdown();
        out +=
            "\nms: from the key written to the terminal (from fork for the first screen, to the "
            "program's end for Escape) until the last byte of the answer; first byte ms until its "
            "first byte. The afresh rows are the program redrawing the list it shows, after a "
            "window-size signal: nothing changes on the screen, so there is no bound.\n";

        auto join = [](const std::vector<std::string>& items) {
            std::string text;
            for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
            return text.empty() ? std::string("all") : text;
        };
        goals.push_back({"bytes per screen change at most 1.25 x the lower bound",
                         ratioMisses.empty() ? "all within" : "over: " + join(ratioMisses),
                         ratioMisses.empty()});
        double digit = medianBytes(ours, "digit");
        goals.push_back(
            {"a typed digit at most 16 bytes", number(digit, 0) + " bytes", digit <= digitBytes});
        for (auto [back, afresh, what] :
             {std::tuple{"ailmentsBack", "ailmentsAfresh", "ailment list"},
              std::tuple{"herbsBack", "herbsAfresh", "herb list"}}) {
            // Coming from a page the cursor must be shown again; redrawn in place it already is.
            double b = medianBytes(ours, back);
            double cursor = std::max(
                0.0, medianCursorModeBytes(ours, back) - medianCursorModeBytes(ours, afresh));
            double a = medianBytes(ours, afresh) + cursor;
            goals.push_back(
                {std::string("page -> ") + what + " at most the bytes of drawing it afresh",
                 number(b, 0) + " vs " + number(a, 0) + " bytes (" +
                     number(medianBytes(ours, afresh), 0) + " + " + number(cursor, 0) +
                     " showing the cursor)",
                 b <= a});
        }
        goals.push_back({"every other key to its screen at most 5 ms (median)",
                         timeMisses.empty() ? "all within" : "over: " + join(timeMisses),
                         timeMisses.empty()});
    }

    describeWrites(r, out, goals);

    // Waiting.
    {
        Table table(
            {"Program", "waiting at", "seconds", "CPU ms", "CPU ticks", "wake-ups", "goal: none"});
        for (const IdleFigures& f : r.idle) {
            bool ours = f.who == "thymewise";
            bool quiet = f.ok && f.cpuNs == 0 && f.wakeups == 0;
            table.add({f.who, f.where, number(f.seconds, 1),
                       f.ok ? number(static_cast<double>(f.cpuNs) / 1e6, 3) : "n/a",
                       std::to_string(f.cpuTicks), std::to_string(f.wakeups),
                       ours ? verdict(quiet) : "-"});
            if (ours) {
                goals.push_back({"no CPU and no wake-ups while waiting: " + f.where,
                                 number(static_cast<double>(f.cpuNs) / 1e6, 3) + " ms, " +
                                     std::to_string(f.wakeups) + " wake-ups",
                                 quiet});
            }
        }
        out += "\n## Waiting for a key\n\n" + table.markdown();
        out +=
            "\nCPU from /proc/PID/task/*/schedstat (ns) and stat (utime+stime ticks); wake-ups "
            "are voluntary plus nonvoluntary context switches from /proc/PID/task/*/status. All "
            "programs waited side by side.\n";
    }

    // Many at once.
    if (r.crowd) {
        const CrowdFigures& c = *r.crowd;
        Table table({"copies", "at the menu", "RSS sum MiB", "PSS sum MiB", "idle s", "idle CPU ms",
                     "idle wake-ups", "answered", "rounds", "keys sent in ms", "answer ms (median)",
                     "round's slowest ms (median)", "slowest ms", "all done ms"});
        table.add({std::to_string(c.copies), std::to_string(c.ready),
                   number(static_cast<double>(c.rssKb) / 1024, 1),
                   number(static_cast<double>(c.pssKb) / 1024, 1), number(c.idleSeconds, 1),
                   number(static_cast<double>(c.cpuNs) / 1e6, 3), std::to_string(c.wakeups),
                   std::to_string(c.answered), std::to_string(c.rounds), number(c.sendingMs, 2),
                   number(c.medianMs, 2), number(c.roundSlowestMs, 2), number(c.slowestMs, 2),
                   number(c.spanMs, 2)});
        out += "\n## Many users at once\n\n" + table.markdown();
        out +=
            "\nEach copy on its own terminal, idle at the menu; then, each round, A written to "
            "every terminal in one loop (and 70 Enter back to the menu). Answer times count from "
            "each copy's own key, 'all done' from a round's first key to its last answer; "
            "slowest is the worst of all rounds. PSS shares each shared page among the copies "
            "that map it, so its sum is what they take together.\n";
        bool all = c.ready == c.copies && c.answered == c.copies;
        goals.push_back({std::to_string(c.copies) + " idle copies together under 1 GiB (PSS)",
                         number(static_cast<double>(c.pssKb) / 1024, 1) + " MiB (RSS sum " +
                             number(static_cast<double>(c.rssKb) / 1024, 1) + " MiB)",
                         all && static_cast<double>(c.pssKb) < crowdKb});
        goals.push_back({"the slowest of them answering in under 100 ms",
                         number(c.slowestMs, 2) + " ms", all && c.slowestMs < crowdAnswerMs});
    }

    // Leaving while the answers are on their way.
    if (!r.leaving.empty()) {
        Table table(
            {"link", "way out", "runs", "ms (median)", "ms (slowest)", "bytes left for the shell"});
        for (const LeavingFigures& f : r.leaving) {
            double slowest =
                f.ms.empty() ? std::nan("") : *std::max_element(f.ms.begin(), f.ms.end());
            table.add({f.link, f.way, std::to_string(f.ms.size()), number(median(f.ms), 0),
                       number(slowest, 0), std::to_string(f.leftForTheShell)});
        }
        out += "\n## Leaving while the answers are on their way\n\n" + table.markdown();
        out +=
            "\nThe first screen's questions answered over a link of that round trip, or never; "
            "ms from the key or the signal to the program's end. The bytes are what the "
            "terminal held unread once the link had brought everything, all runs together.\n";
    }

    Table table({"Goal", "Figure", "Result"});
    for (const Goal& g : goals) table.add({g.what, g.figure, verdict(g.pass)});
    return "## Goals\n\n" + table.markdown() + "\n" + out;
}

}  // namespace thymewise::bench
