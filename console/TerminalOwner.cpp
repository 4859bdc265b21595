#include "console/TerminalOwner.h"

#include "console/StartupError.h"

namespace thymewise {

namespace {
bool ownerExists = false;
}

TerminalOwner::TerminalOwner() {
    if (ownerExists) throw StartupError("the terminal is already in use by this program");
    ownerExists = true;
}

TerminalOwner::~TerminalOwner() {
    giveBack();
    ownerExists = false;
}

void TerminalOwner::record(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

void TerminalOwner::giveBack() {
    while (!undo_.empty()) {
        std::function<void()> undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
}

}  // namespace thymewise
