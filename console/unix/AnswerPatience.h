#pragma once

#include <chrono>
#include <optional>

namespace thymewise {

// How long the terminal's answers to the first screen's questions are waited for. They come
// back over the link the keys take, so the link's time says how late they may be: the time
// from the questions to the first byte heard back, an answer or a key typed in reply to the
// screen. A key heard sooner than anyone could read the screen was typed ahead and shows
// nothing of the link.
//
// Until the link has shown its time, the answers are awaited as long as a link is ever given;
// once it has, for twice its time, never less than the patience of the first two seconds.
class AnswerPatience {
public:
    using Clock = std::chrono::steady_clock;
    using Millis = std::chrono::milliseconds;

    static constexpr Millis typedAhead{500};  // a key heard sooner was typed ahead
    static constexpr Millis least{2000};
    static constexpr Millis most{8000};

    void asked(Clock::time_point at);  // the first time counts
    // Input came at `at`: an answer (or a piece of one), or keys.
    void heard(Clock::time_point at, bool answer);
    // When answers still owed are given up on.
    Clock::time_point until() const;
    // On the way out, begun at leaving: until when answers still owed are read. A report
    // begun, its last byte heard at reportByte, is read to its end, each byte allowing the
    // least patience more; but never longer than the most a link is given.
    Clock::time_point leaveBy(Clock::time_point leaving,
                              std::optional<Clock::time_point> reportByte) const;
    // The time the link has shown, if it has.
    std::optional<Clock::duration> linkTime() const { return linkTime_; }

private:
    std::optional<Clock::time_point> askedAt_;
    std::optional<Clock::duration> linkTime_;
};

}  // namespace thymewise
