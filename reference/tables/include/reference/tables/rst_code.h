#pragma once

#include "reference/tables/table_layout.h"

// The 21 lines of the RST code window: an explanation and three columns for
// readability, signal strength and tone, in code page 850.
TTableLines RstLines();
