#pragma once

#include "reference/tables/table_layout.h"

// The 21 lines of the spelling alphabet window: letters and digits with
// their code words and pronunciations in two halves, in code page 850. The
// first line is left blank.
TTableLines SpellingAlphabetLines();
