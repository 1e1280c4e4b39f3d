#include "terminal/key_decoder.h"

#include <algorithm>
#include <string_view>

#include "core/codepage.h"
#include "core/keys.h"
#include "csi_sequence.h"
#include "key_forms.h"
#include "key_press.h"
#include "kitty_keys.h"
#include "legacy_keys.h"
#include "sgr_mouse.h"

// The decoder works in two steps: each input form (control bytes, Esc
// prefixes, SS3, CSI with its finals, SGR mouse, kitty keys) is read by a
// small function into a key press with modifiers, a mouse report or a
// wake-up; one table then gives a key press its classic key code.

namespace key_forms {

namespace {

constexpr int kPasteBegin = 200;
constexpr std::string_view kPasteEnd = "\x1b[201~";

// A complete CSI sequence by its final byte.
TStep CsiForm(size_t length, const TCsi& csi, TKeyDecoderState& state) {
    switch (csi.Private) {
        case '<':
            if (csi.Final == 'M' || csi.Final == 'm') return SgrMouse(length, csi, state);
            return Dropped(length);
        case '?':
            // The answer to the kitty keyboard query, "CSI ? flags u".
            if (csi.Final == 'u') state.KittyReplySeen = true;
            return Dropped(length);
        case 0: break;
        default: return Dropped(length);
    }
    if (csi.Final == 'u') return KittyKey(length, csi, state);
    if (csi.Final == '~') {
        // The marks around a bracketed paste.
        if (csi.Param(0, 0, 0) == kPasteBegin) {
            state.InPaste = true;
            return Dropped(length);
        }
        const TKeyPress* press = TildeKey(csi.Param(0, 0, 0), state.LinuxConsole);
        return press ? ModifiedKey(length, *press, csi) : Dropped(length);
    }
    if (const TKeyPress* press = CsiLetterKey(csi.Final)) return ModifiedKey(length, *press, csi);
    return Dropped(length);
}

// --- the decoder's walk over the pending bytes -------------------------------

class TDecodeRun {
public:
    TDecodeRun(const std::vector<TKeyDecoder::TSequence>& sequences, TKeyDecoderState& state, bool flush)
        : sequences_(sequences), state_(state), flush_(flush) {}

    // Reads the form at the start of bytes (never empty). An Esc prefix for
    // Alt is taken once only: Esc before Esc Esc is a lone Esc, so no form
    // looks further ahead than one sequence.
    TStep One(std::string_view bytes, bool escPrefix = true) {
        bool partial = false;
        const TKeyDecoder::TSequence* best = nullptr;
        for (const auto& s : sequences_) {
            if (bytes.starts_with(s.Bytes)) {
                if (!best || s.Bytes.size() > best->Bytes.size()) best = &s;
            } else if (s.Bytes.size() > bytes.size() && std::string_view(s.Bytes).starts_with(bytes)) {
                partial = true;
            }
        }
        if (partial && !flush_) return Incomplete();
        if (best) {
            auto item = KeyItem(best->KeyCode, best->Shift);
            return item ? Produced(best->Bytes.size(), *item) : Dropped(best->Bytes.size());
        }
        return BuiltIn(bytes, escPrefix);
    }

private:
    TStep BuiltIn(std::string_view bytes, bool escPrefix) {
        auto b = static_cast<uint8_t>(bytes[0]);
        if (b == 0x1B) return Escape(bytes, escPrefix);
        // A terminal that sets the eighth bit for Meta sends no UTF-8.
        if (b >= 0x80 && state_.EightBitMeta) return AltOfByte(1, static_cast<uint8_t>(b & 0x7F));
        if (b < 0x80) {
            auto press = ByteKey(b);
            return press ? Pressed(1, *press) : Dropped(1);
        }
        char32_t ch = 0;
        int n = DecodeUtf8(bytes, ch);
        if (n > 0) return Pressed(static_cast<size_t>(n), Char(ch));
        if (n == 0 && !flush_) return Incomplete();
        // Not UTF-8: never a command, and never text either.
        return Dropped(1);
    }

    TStep Escape(std::string_view bytes, bool escPrefix) {
        if (bytes.size() == 1) return flush_ ? Pressed(1, Named(TKeyName::Esc)) : Incomplete();
        auto b1 = static_cast<uint8_t>(bytes[1]);
        if (b1 == '[') return Csi(bytes);
        if (b1 == 'O') return Ss3(bytes, flush_);
        if (b1 == 0x1B) return escPrefix ? EscapedSequence(bytes) : Pressed(1, Named(TKeyName::Esc));
        if (b1 >= 0x80) return Pressed(1, Named(TKeyName::Esc));
        return AltOfByte(2, b1);
    }

    // Esc before a whole key sequence: Alt and that key.
    TStep EscapedSequence(std::string_view bytes) {
        TStep inner = One(bytes.substr(1), false);
        if (inner.Result == TStep::Kind::Incomplete) return Incomplete();
        if (inner.Length < 2) return Pressed(1, Named(TKeyName::Esc));
        inner.Length += 1;
        if (inner.Press) inner.Press->Mods |= kModAlt;
        if (inner.Item && inner.Item->Type == TRawInput::Kind::Key)
            inner.Item->Key.KeyDown.ControlKeyState |= kbAltShift;
        return inner;
    }

    TStep Csi(std::string_view bytes) {
        // The Linux console's F1..F5: "CSI [ A" to "CSI [ E".
        if (bytes.size() >= 3 && bytes[2] == '[') return LinuxFunctionKey(bytes, flush_);
        TCsi csi;
        size_t length = 0;
        if (ParseCsi(bytes, csi, length)) return CsiForm(length, csi, state_);
        if (length > 0) return Dropped(length);
        if (!flush_) return Incomplete();
        // Cut short: Esc and '[' typed together, or the remains of a sequence.
        return bytes.size() == 2 ? AltOfByte(2, '[') : Dropped(bytes.size());
    }

    const std::vector<TKeyDecoder::TSequence>& sequences_;
    TKeyDecoderState& state_;
    bool flush_;
};

// Reads the form at the start of bytes inside a bracketed paste: text, the
// mark that ends the paste, or something dropped.
TStep PastedForm(std::string_view bytes, TKeyDecoderState& state, bool flush) {
    auto b = static_cast<uint8_t>(bytes[0]);
    if (b == 0x1B) {
        if (bytes.starts_with(kPasteEnd)) {
            state.InPaste = false;
            return Dropped(kPasteEnd.size());
        }
        bool endMayFollow = bytes.size() < kPasteEnd.size() && kPasteEnd.starts_with(bytes);
        if (endMayFollow || bytes.size() == 1) return flush ? Dropped(bytes.size()) : Incomplete();
        // An Esc may begin the end mark; anything else after Esc goes too.
        if (bytes[1] == '\x1b') return Dropped(1);
        if (bytes[1] != '[') return Dropped(2);
        TCsi csi;
        size_t length = 0;
        if (ParseCsi(bytes, csi, length) || length > 0) return Dropped(length);
        return flush ? Dropped(bytes.size()) : Incomplete();
    }
    if (b < 0x20 || b == 0x7F) return Dropped(1);
    char32_t ch = b;
    int n = b < 0x80 ? 1 : DecodeUtf8(bytes, ch);
    if (n > 0) return Pressed(static_cast<size_t>(n), Char(ch));
    if (n == 0 && !flush) return Incomplete();
    return Dropped(1);
}

}  // namespace

}  // namespace key_forms

void TKeyDecoder::AddSequence(std::string bytes, uint16_t keyCode, uint8_t shift) {
    if (bytes.empty()) return;
    auto b0 = static_cast<uint8_t>(bytes[0]);
    // A printable first byte would swallow typed text.
    if (b0 >= 0x20 && b0 != 0x7F) return;
    for (auto& s : sequences_) {
        if (s.Bytes == bytes) {
            s.KeyCode = keyCode;
            s.Shift = shift;
            return;
        }
    }
    sequences_.push_back({std::move(bytes), keyCode, shift});
}

void TKeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
    Expire(nowMs);
    lastFeedMs_ = nowMs;
    // Taken a piece at a time, so that only the incomplete end of the last
    // piece is ever copied and held.
    constexpr size_t kPiece = 4096;
    while (!bytes.empty()) {
        size_t n = std::min(bytes.size(), kPiece);
        pending_.append(bytes.substr(0, n));
        bytes.remove_prefix(n);
        Decode(false);
        // Nothing waits longer than a sequence can be: what does is garbage.
        if (pending_.size() > kMaxPending) Decode(true);
    }
}

bool TKeyDecoder::Next(TRawInput& item) {
    if (ready_.empty()) return false;
    item = ready_.front();
    ready_.pop_front();
    return true;
}

void TKeyDecoder::SetEscDelay(int64_t ms) { escDelayMs_ = std::clamp<int64_t>(ms, 0, 10'000); }

std::optional<int64_t> TKeyDecoder::Deadline() const {
    if (pending_.empty()) return std::nullopt;
    return lastFeedMs_ + escDelayMs_;
}

void TKeyDecoder::Expire(int64_t nowMs) {
    if (!pending_.empty() && nowMs >= lastFeedMs_ + escDelayMs_) Decode(true);
}

void TKeyDecoder::Decode(bool flush) {
    key_forms::TDecodeRun run(sequences_, state_, flush);
    size_t pos = 0;
    while (pos < pending_.size()) {
        std::string_view rest = std::string_view(pending_).substr(pos);
        bool pasted = state_.InPaste;
        key_forms::TStep step = pasted ? key_forms::PastedForm(rest, state_, flush) : run.One(rest);
        if (step.Result == key_forms::TStep::Kind::Incomplete) break;
        pos += std::max<size_t>(step.Length, 1);
        if (step.Press) step.Item = key_forms::PressItem(*step.Press);
        if (!step.Item) continue;
        if (pasted && step.Item->Type == TRawInput::Kind::Key) step.Item->Key.KeyDown.Pasted = true;
        ready_.push_back(*step.Item);
    }
    pending_.erase(0, pos);
}
