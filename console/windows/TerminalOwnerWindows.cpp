/*
 * Hooks the process-wide handlers for unhandled exceptions and std::terminate, so that either
 * gives the console back first and then hands over to the handler that was there before. Neither
 * handler takes a context argument, so the state lives in file variables and holds one guard at a
 * time. The step recorded with the owner disarms the callback before the earlier handlers return.
 */
#include "console/windows/TerminalOwnerWindows.h"

#include <windows.h>

#include <cstdlib>
#include <exception>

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

void guardAgainstCrashes(TerminalOwner& owner, void (*restore)()) {
    // Set before either handler is installed, so neither can run and find nothing to call.
    giveBackOnFault = restore;
    previousFilter = SetUnhandledExceptionFilter(onUnhandledException);
    previousTerminate = std::set_terminate(onTerminate);
    owner.record([] {
        giveBackOnFault = nullptr;
        SetUnhandledExceptionFilter(previousFilter);
        std::set_terminate(previousTerminate);
    });
}

}  // namespace thymewise
