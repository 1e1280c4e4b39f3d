#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen_device.h"

// What the decoder remembers from one sequence to the next.
struct TKeyDecoderState {
    uint8_t MouseButtons = 0;  // the buttons the last mouse report left held
    bool LinuxConsole = false;
    bool EightBitMeta = false;  // a byte with the eighth bit set is Meta and a character
    bool InPaste = false;       // between the two marks of a bracketed paste
    bool LeftAltHeld = false;
    bool RightAltHeld = false;
    bool KittyReplySeen = false;
};

// Turns the bytes a terminal sends into keys, mouse reports and wake-ups.
// It knows the common xterm, Linux console and kitty forms by itself; the
// sequences a terminal description names are added with AddSequence and
// take precedence. Bytes may arrive in any pieces: an incomplete sequence
// waits until more bytes come or its deadline passes.
class TKeyDecoder {
public:
    // How long a lone Esc (or a sequence cut short) waits for the rest,
    // unless SetEscDelay says otherwise.
    static constexpr int64_t kDefaultEscDelayMs = 20;
    // The most bytes the decoder holds back between two calls: the longest
    // sequence that can still be incomplete. Whatever is fed, no more waits.
    static constexpr size_t kMaxPending = 256;

    // Registers the bytes a key sends on this terminal; they win over the
    // built-in forms. Empty sequences and plain text characters are ignored.
    void AddSequence(std::string bytes, uint16_t keyCode, uint8_t shift);

    // Whether the terminal is the Linux console, whose function keys send
    // forms of their own (CSI [A for F1, CSI 23~ for Shift-F1).
    void SetLinuxConsole(bool on) { state_.LinuxConsole = on; }

    // How long a lone Esc waits for the rest of a sequence, in milliseconds
    // (ESCDELAY); kept within 0 to 10 s.
    void SetEscDelay(int64_t ms);
    int64_t EscDelayMs() const { return escDelayMs_; }

    // Whether the terminal sets the eighth bit for Meta (where the locale is
    // not UTF-8 and the terminal description says so). Otherwise a byte
    // that is not part of UTF-8 text is dropped.
    void SetEightBitMeta(bool on) { state_.EightBitMeta = on; }

    // Takes bytes that arrived at nowMs; a pending sequence whose deadline
    // has passed is flushed first.
    void Feed(std::string_view bytes, int64_t nowMs);

    // Takes the next decoded item; false when there is none.
    bool Next(TRawInput& item);

    // When the pending bytes must be flushed if nothing else arrives;
    // nothing when no bytes are pending.
    std::optional<int64_t> Deadline() const;

    // Flushes the pending bytes if their deadline has passed: a lone Esc
    // becomes the Esc key, Esc and one character an Alt key.
    void Expire(int64_t nowMs);

    // Whether an Alt key is held, as far as kitty key press and release
    // reports tell.
    bool AltHeld() const { return state_.LeftAltHeld || state_.RightAltHeld; }

    // Whether the terminal answered the kitty keyboard query.
    bool KittyReplySeen() const { return state_.KittyReplySeen; }

    // How many bytes wait for the rest of their sequence.
    size_t PendingBytes() const { return pending_.size(); }

    // A key sequence registered with AddSequence.
    struct TSequence {
        std::string Bytes;
        uint16_t KeyCode;
        uint8_t Shift;
    };

private:
    void Decode(bool flush);

    std::vector<TSequence> sequences_;
    std::string pending_;
    int64_t lastFeedMs_ = 0;
    int64_t escDelayMs_ = kDefaultEscDelayMs;
    std::deque<TRawInput> ready_;
    TKeyDecoderState state_;
};
