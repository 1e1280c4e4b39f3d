#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text, in order. An empty line is held as a null entry and
// costs nothing beyond it.
class TTextLines {
public:
    // The most lines the store holds.
    static constexpr size_t MaxCount = 16380;

    // Adds a line at the end; false (and nothing added) when the store is
    // full.
    bool Insert(std::string_view line);
    // Line i, or null for an empty line.
    const std::string* At(size_t i) const { return items_[i].get(); }
    size_t Count() const { return items_.size(); }
    bool IsFull() const { return items_.size() >= MaxCount; }

private:
    std::vector<std::unique_ptr<const std::string>> items_;
};
