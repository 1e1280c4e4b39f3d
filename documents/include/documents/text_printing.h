#pragma once

#include <string_view>

// Prints a text file: three empty lines, every line of the file after a
// margin of two blanks, and a form feed. Says so in a message box when the
// file cannot be opened or the printer is not ready.
void PrintTextFile(std::string_view fileName);
