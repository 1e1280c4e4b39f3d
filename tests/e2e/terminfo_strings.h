#pragma once

#include <string>

// The value of terminfo string capability capName ("kf10", "kcuu1") for the
// terminal type term; empty when the type is unknown or lacks it. Kept apart
// from the harness because <term.h> defines macros with common names.
std::string TerminfoString(const std::string& term, const std::string& capName);
