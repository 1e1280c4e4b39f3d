/*
 * Keeps every history in one map that lives as long as the program. The readers use find rather
 * than the index operator, so asking for an unknown id does not create a list.
 */
#include "views/history_list.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<uint16_t, std::vector<std::string>>& Lists() {
    static std::map<uint16_t, std::vector<std::string>> lists;
    return lists;
}

}  // namespace

void HistoryAdd(uint16_t id, std::string_view text) {
    if (text.empty()) return;
    auto& list = Lists()[id];
    // Removing the old copy first keeps each text once: adding B to A, B gives B, A.
    std::erase(list, text);
    list.insert(list.begin(), std::string(text));
    if (list.size() > static_cast<size_t>(kMaxHistoryEntries)) list.resize(kMaxHistoryEntries);
}

int HistoryCount(uint16_t id) {
    auto it = Lists().find(id);
    return it == Lists().end() ? 0 : static_cast<int>(it->second.size());
}

std::string HistoryStr(uint16_t id, int index) {
    auto it = Lists().find(id);
    if (it == Lists().end() || index < 0 || index >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<size_t>(index)];
}

void ClearHistory() { Lists().clear(); }
