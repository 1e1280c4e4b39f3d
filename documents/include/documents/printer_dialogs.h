#pragma once

#include <string_view>

// Shows the "A T T E N T I O N" warning when the printer is not ready, and
// returns when the user has closed it; shows nothing when it is ready.
// False when the user chose Cancel in the warning: the caller then prints
// nothing.
bool WarnIfPrinterNotReady();

// Asks whether the form in fileName may be printed, and prints it with
// PrintTextFile when the user agrees.
void ConfirmFormPrint(std::string_view fileName);
