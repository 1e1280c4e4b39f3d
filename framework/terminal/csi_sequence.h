#pragma once

// Internal to the key decoder: the parser of "ESC [" sequences, on which the
// xterm, kitty and SGR mouse forms are built.

#include <cstddef>
#include <string_view>
#include <vector>

namespace key_forms {

// A parsed CSI sequence.
struct TCsi {
    char Private = 0;  // '<', '=', '>' or '?' right after the introducer
    std::vector<std::vector<int>> Params;
    char Final = 0;

    // Parameter i, sub-parameter sub, or def when it is absent or empty.
    int Param(size_t i, size_t sub, int def) const {
        if (i >= Params.size() || sub >= Params[i].size() || Params[i][sub] < 0) return def;
        return Params[i][sub];
    }
};

// Reads "ESC [ params final" from the start of bytes. Sets length to the
// bytes the sequence takes; returns false (with length 0 while incomplete)
// when it is not a complete, well-formed sequence.
bool ParseCsi(std::string_view bytes, TCsi& csi, size_t& length);

}  // namespace key_forms
