#include "csi_sequence.h"

#include <algorithm>
#include <cstdint>

namespace key_forms {

namespace {

// Sequences longer than this are garbage, not keys.
constexpr size_t kMaxSequence = 64;

}  // namespace

bool ParseCsi(std::string_view bytes, TCsi& csi, size_t& length) {
    length = 0;
    size_t i = 2;
    if (i < bytes.size() && bytes[i] >= '<' && bytes[i] <= '?') csi.Private = bytes[i++];
    csi.Params.assign(1, std::vector<int>{-1});
    bool intermediate = false;
    for (; i < bytes.size() && i < kMaxSequence; ++i) {
        auto b = static_cast<uint8_t>(bytes[i]);
        if (b >= '0' && b <= '9' && !intermediate) {
            int& v = csi.Params.back().back();
            v = std::min((v < 0 ? 0 : v) * 10 + (b - '0'), 0xFFFFFF);
        } else if (b == ';' && !intermediate) {
            csi.Params.push_back({-1});
        } else if (b == ':' && !intermediate) {
            csi.Params.back().push_back(-1);
        } else if (b >= 0x20 && b <= 0x2F) {
            intermediate = true;
        } else if (b >= 0x40 && b <= 0x7E) {
            csi.Final = static_cast<char>(b);
            length = i + 1;
            // Intermediate bytes mark replies and forms no key uses.
            return !intermediate;
        } else {
            // A byte that cannot be inside a sequence ends it; the byte
            // itself is read afresh.
            length = i;
            return false;
        }
    }
    if (i >= kMaxSequence) length = i;
    return false;
}

}  // namespace key_forms
