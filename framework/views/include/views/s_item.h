#pragma once

#include <string>
#include <string_view>

// One text of a chain of texts, as clusters take their items: built with
// NewSItem("~O~ne", NewSItem("~T~wo", nullptr)). The view that is given a
// chain frees it.
struct TSItem {
    std::string Value;
    TSItem* Next = nullptr;
};

inline TSItem* NewSItem(std::string_view text, TSItem* next) { return new TSItem{std::string(text), next}; }
