#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The lists of earlier entries of input lines, one per history id, kept for
// the whole run. The newest entry comes first; an entry added again moves
// to the front; an empty text is not kept; each list keeps its newest
// kMaxHistoryEntries entries.
inline constexpr int kMaxHistoryEntries = 32;

void HistoryAdd(uint16_t id, std::string_view text);
int HistoryCount(uint16_t id);
// Entry index of list id (0 the newest), or the empty text.
std::string HistoryStr(uint16_t id, int index);
// Forgets every list.
void ClearHistory();
