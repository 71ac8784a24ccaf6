#pragma once

#include <string>
#include <vector>

namespace calvetor::cli {

// The arguments after the program's name, as UTF-8, in their order. On
// Windows they are taken as the system holds them (UTF-16), so a name
// outside the console's code page arrives intact.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Lets the console show the UTF-8 text the program writes.
void PrepareConsole();

}  // namespace calvetor::cli
