#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <termios.h>

#include "core/screen_device.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_writer.h"

// What Open takes from the environment; given explicitly for tests.
struct TTerminalOptions {
    std::string TermName;   // TERM
    std::string ColorTerm;  // COLORTERM
    bool NoColor = false;   // NO_COLOR is set and not empty
    // ESCDELAY: how long a lone Esc waits for the rest of a sequence.
    int EscDelayMs = TKeyDecoder::kDefaultEscDelayMs;
    // Whether the locale's character set is UTF-8 (LC_ALL, LC_CTYPE, LANG);
    // only where it is not may a terminal set the eighth bit for Meta.
    bool Utf8Locale = true;
    // The clock input is timed with; must be given.
    TClock* Clock = nullptr;
    // Reads the keyboard's shift state of the Linux console behind a file
    // descriptor, nothing elsewhere; without it the device relies on the
    // kitty keyboard protocol alone to see Alt held.
    std::optional<uint8_t> (*ConsoleShift)(int fd) = nullptr;

    // The terminal options the environment gives (TERM, COLORTERM, NO_COLOR,
    // ESCDELAY, the locale).
    static TTerminalOptions FromEnvironment();
};

// The real terminal on file descriptors: terminfo for its capabilities,
// raw modes, the alternate screen, SGR mouse reports and, where the
// terminal offers it, the kitty keyboard protocol.
class TTerminalDevice : public TScreenDevice {
public:
    // Opens the terminal on standard input and output. On failure returns
    // nothing, with a one-line reason in error, and leaves the terminal
    // untouched.
    static std::unique_ptr<TTerminalDevice> Open(const TTerminalOptions& options, std::string& error);

    // Opens the terminal reading inFd and writing outFd.
    static std::unique_ptr<TTerminalDevice> Open(int inFd, int outFd, const TTerminalOptions& options,
                                                 std::string& error);

    ~TTerminalDevice() override;
    TTerminalDevice(const TTerminalDevice&) = delete;
    TTerminalDevice& operator=(const TTerminalDevice&) = delete;

    // Gives the terminal back as it was found; the device is unusable after.
    void Close();

    TPoint Size() override;
    void Present(const TScreenBuffer& screen, const TCursorState& cursor) override;
    void Invalidate() override;
    bool WaitInput(TRawInput& input, int timeoutMs) override;
    TClock& Clock() override { return *clock_; }
    uint8_t ShiftState() override;
    TDisplayKind DisplayKind() override { return displayKind_; }
    void Suspend() override;
    void Resume() override;

private:
    TTerminalDevice(int inFd, int outFd, const termios& saved, TTerminalCaps caps);

    std::string TakeOverBytes();
    std::string ModeBytes() const;
    std::string RestoreBytes() const;
    void Arm();
    void WriteAll(const std::string& bytes);
    void SetRawModes();
    void ReadInput(int timeoutMs);
    bool ShiftChanged();
    std::optional<uint8_t> ConsoleShiftState() const;

    int inFd_;
    int outFd_;
    termios saved_;
    termios raw_{};
    TTerminalWriter writer_;
    TKeyDecoder decoder_;
    TClock* clock_ = nullptr;
    std::optional<uint8_t> (*consoleShiftFn_)(int fd) = nullptr;
    TDisplayKind displayKind_ = TDisplayKind::Color;
    TPoint fallbackSize_{80, 25};
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    bool open_ = false;
    bool suspended_ = false;
    bool resized_ = false;
    bool inputClosed_ = false;
    bool consoleShift_ = false;
    uint8_t reportedShift_ = 0;
    bool kittyPushed_ = false;
};
