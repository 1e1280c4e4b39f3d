#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

// The print menu: fourteen printable items, the eight German reference
// sheets and then the six report forms, each text beginning with two
// blanks.
std::span<const std::string_view> PrintMenuEntries();

// Runs the print menu dialog with the given entry marked; the index of the
// chosen entry, or nothing when the user cancelled.
std::optional<uint16_t> ExecPrintMenu(uint16_t selection = 0);

// Prints an entry of the print menu. For a sheet the reference window with
// the same table is opened first (openWindow gets the command that opens
// it), then the printer is tested and the sheet printed unless the user
// cancels the not-ready warning; a report form is
// checked for its stamp, shown and printed after confirmation.
void PrintMenuEntry(uint16_t index, const std::function<void(uint16_t command)>& openWindow);
