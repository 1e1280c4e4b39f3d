#pragma once

#include <string>
#include <string_view>

// The rules a report form's source must keep so that the form prints on one
// page within 80 columns (the print job adds a margin of two blanks).
inline constexpr int FormMaxLineLength = 76;
inline constexpr int FormMaxLines = 60;

// Turns the UTF-8 source of a report form into the form's bytes: code page
// 850, every line ended with CR LF. A source that breaks a rule (invalid
// UTF-8, a character code page 850 lacks, a tab, a control character,
// trailing blanks, a line too long, too many lines) gives an empty result
// and error names the first fault as " LINE: what".
std::string FormFromSource(std::string_view utf8, std::string& error);
