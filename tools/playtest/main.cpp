// The playtest command: plays the real game on a virtual clock and prints what it measured.
#include <cstdio>
#include <string>
#include <string_view>

#include "driver/commands.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: playtest <command> [options]\n%s", playtest::CommandHelp().c_str());
        return 2;
    }
    return playtest::RunCommand(argv[1], argc - 2, argv + 2);
}
