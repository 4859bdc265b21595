#include "kit/Pause.h"

namespace thymewise {

void waitForAnyKey(Console& console, int row) {
    console.locate(row, 27);
    console.printLine("Press Any Key To Continue");
    waitForKey(console);
}

std::string waitForKey(Console& console) {
    std::string key;
    while ((key = console.pollKey()).empty()) console.waitForInput();
    return key;
}

}  // namespace thymewise
