#include "bench/terminal/Leaving.h"

#include <csignal>
#include <functional>

#include "harness/pty/PtySession.h"

namespace thymewise::bench {

namespace {

using pty::Clock;
using pty::PositionAnswers;
using pty::PtySession;
using std::chrono::milliseconds;
using std::chrono::seconds;

struct Link {
    const char* name;
    PtySession::Link link;
    PositionAnswers answers;
};

const Link links[] = {
    {"0 ms", {}, PositionAnswers::Narrow},
    {"300 ms", {.delay = milliseconds(300)}, PositionAnswers::Narrow},
    {"800 ms", {.delay = milliseconds(800)}, PositionAnswers::Narrow},
    {"never answers", {}, PositionAnswers::None},
};

// Waits, answering the program, until a time has passed: the pace of a user.
void waitUntil(PtySession& session, Clock::time_point when) {
    session.waitFor([when] { return Clock::now() >= when; }, seconds(30));
}

struct Way {
    const char* name;
    // Run at the title just shown; the way out itself goes last, from the time it returns.
    std::function<void(PtySession&)> before;
    std::function<void(PtySession&)> out;
};

const Way ways[] = {
    {"Escape typed ahead at the title (x x Escape)", {}, [](PtySession& s) { s.send("xx\x1b"); }},
    {"SIGTERM at the title", {}, [](PtySession& s) { s.signal(SIGTERM); }},
    {"x at 1 s, x at 2 s, Escape at 3 s",
     [](PtySession& s) {
         const auto shown = Clock::now();
         for (int at : {1, 2}) {
             waitUntil(s, shown + seconds(at));
             s.send("x");
         }
         waitUntil(s, shown + seconds(3));
     },
     [](PtySession& s) { s.send("\x1b"); }},
};

}  // namespace

std::vector<LeavingFigures> measureLeaving(const std::string& program, int runs) {
    std::vector<LeavingFigures> figures;
    for (const Link& link : links) {
        for (const Way& way : ways) {
            LeavingFigures f{link.name, way.name, {}, 0, 0};
            for (int run = 0; run < runs; ++run) {
                PtySession::Options options;
                options.link = link.link;
                options.positions = link.answers;
                options.keepTerminal = true;
                PtySession session({program}, options);
                if (!session.waitForText("Press Any Key To Continue")) {
                    ++f.failedRuns;
                    continue;
                }
                if (way.before) way.before(session);
                const auto from = Clock::now();
                way.out(session);
                // The harness's waits end as soon as the program does.
                const bool ended = session.waitFor([&] { return session.ended(); }, seconds(30));
                const auto to = Clock::now();
                // What the link still carries reaches the terminal before the shell would read.
                if (!ended || !session.waitForExit() ||
                    !session.waitFor([&] { return !session.answersOnTheirWay(); }, seconds(30))) {
                    ++f.failedRuns;
                    continue;
                }
                f.ms.push_back(std::chrono::duration<double, std::milli>(to - from).count());
                f.leftForTheShell += session.unreadInput().size();
            }
            figures.push_back(std::move(f));
        }
    }
    return figures;
}

}  // namespace thymewise::bench
