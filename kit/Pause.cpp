#include "kit/Pause.h"

namespace thymewise {

void waitForAnyKey(Console& console, int row) {
    console.locate(row, 27);
    console.printLine("Press Any Key To Continue");
    console.offerKeys({KeyOffer::button("Continue", Key::character(' '))});
    console.waitForKey();
}

}  // namespace thymewise
