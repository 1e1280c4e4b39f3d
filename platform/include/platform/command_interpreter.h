#pragma once

#include <string>
#include <string_view>

// The command interpreter the user gets for a shell: the one COMSPEC names,
// else the user's SHELL, else /bin/sh (an empty variable counts as unset).
std::string CommandInterpreterPath();

// Writes greeting to standard output (no line break is added), then runs
// the command interpreter with no arguments in the current directory, on
// the program's terminal, and waits until it has ended, however it ends.
// Meanwhile the keyboard's interrupt and quit signals are the
// interpreter's alone; afterwards the program's process group is the
// terminal's foreground group again. Returns false when it could not be
// started.
bool RunCommandInterpreter(std::string_view greeting);
