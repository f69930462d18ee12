#pragma once
// The playtest command's sub-commands. Each returns the process status: non-zero on a failure, with
// its figures printed last.
#include <string>

namespace playtest {

std::string CommandHelp();
int RunCommand(const std::string& name, int argc, char** argv);

}  // namespace playtest
