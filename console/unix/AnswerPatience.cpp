#include "console/unix/AnswerPatience.h"

#include <algorithm>

namespace thymewise {

void AnswerPatience::asked(Clock::time_point at) {
    if (!askedAt_) askedAt_ = at;
}

void AnswerPatience::heard(Clock::time_point at, bool answer) {
    if (!askedAt_ || linkTime_) return;
    Clock::duration took = at - *askedAt_;
    if (answer || took >= typedAhead) linkTime_ = took;
}

AnswerPatience::Clock::time_point AnswerPatience::until() const {
    Clock::time_point from = askedAt_.value_or(Clock::time_point{});
    if (!linkTime_) return from + most;
    return from + std::clamp<Clock::duration>(2 * *linkTime_, least, most);
}

AnswerPatience::Clock::time_point AnswerPatience::leaveBy(
    Clock::time_point leaving, std::optional<Clock::time_point> reportByte) const {
    Clock::time_point by = until();
    if (reportByte) by = std::max(by, *reportByte + least);
    return std::min(by, leaving + most);
}

}  // namespace thymewise
