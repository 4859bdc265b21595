// The floor under any program's first screen: a static program that takes the terminal's
// alternate screen and shows the text it is given with an OK (as `dialog --msgbox TEXT`),
// all in one write(), then waits for Escape. No C++ runtime, no terminfo, no locale.
#include <unistd.h>

#include <cstring>

namespace {

char screen[16384];
std::size_t length = 0;

void add(const char* text) {
    std::size_t n = std::strlen(text);
    if (length + n < sizeof screen) {
        std::memcpy(screen + length, text, n);
        length += n;
    }
}

}  // namespace

int main(int argc, char** argv) {
    add("\033[?1049h\033[37;40m\033[H\033[2J\033[2;3H");
    const char* text = argc > 2 ? argv[2] : "";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            add("\r\n\033[2C");
        } else {
            char one[2] = {*c, '\0'};
            add(one);
        }
    }
    add("\033[21;38HOK");
    if (write(STDOUT_FILENO, screen, length) < 0) return 1;
    char key;
    while (read(STDIN_FILENO, &key, 1) == 1 && key != '\033') {
    }
    static const char leave[] = "\033[m\033[?1049l";
    return write(STDOUT_FILENO, leave, sizeof leave - 1) < 0;
}
