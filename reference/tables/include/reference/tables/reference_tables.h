#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// One of the reference tables of the "Practical help" menu: the command that
// opens its window, the window's title and its 21 lines, laid out once and
// kept for the run.
struct TReferenceTable {
    uint16_t Command;
    std::string_view Title;
    const TTableLines& (*Lines)();
};

// The ten reference tables, in command order.
std::span<const TReferenceTable> ReferenceTables();

// The reference table opened by a command, or nullptr.
const TReferenceTable* FindReferenceTable(uint16_t command);
