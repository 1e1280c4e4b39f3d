#pragma once

#include "reference/tables/table_layout.h"

// The 21 lines of the SINPO code window: an explanation and a boxed grid of
// the criteria and their grades, in code page 850.
TTableLines SinpoLines();
