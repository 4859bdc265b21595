#include <windows.h>

#include <cstdlib>
#include <exception>

#include "console/TerminalOwner.h"

namespace thymewise {

namespace {

void (*giveBackOnFault)() = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
std::terminate_handler previousTerminate = nullptr;

// Once: a fault while giving back must not give back again.
void giveBackNow() {
    void (*giveBack)() = giveBackOnFault;
    giveBackOnFault = nullptr;
    if (giveBack != nullptr) giveBack();
}

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* exception) {
    giveBackNow();
    return previousFilter != nullptr ? previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void onTerminate() {
    giveBackNow();
    if (previousTerminate != nullptr) previousTerminate();
    std::abort();
}

}  // namespace

void TerminalOwner::guardAgainstCrashes(void (*restore)()) {
    giveBackOnFault = restore;
    previousFilter = SetUnhandledExceptionFilter(onUnhandledException);
    previousTerminate = std::set_terminate(onTerminate);
    record([] {
        giveBackOnFault = nullptr;
        SetUnhandledExceptionFilter(previousFilter);
        std::set_terminate(previousTerminate);
    });
}

}  // namespace thymewise
