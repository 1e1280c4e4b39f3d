/*
 * Runs a terminal as a screen and input device: Open checks the descriptors, loads the terminal
 * description, switches to raw mode and takes the screen over, and Close or Suspend gives it back.
 * Output goes from the writer through WriteAll. Input is read by ReadInput and fed to the decoder,
 * from which WaitInput takes items. Signal handlers share the terminal through a pipe and through
 * the restore and take-over bytes that Arm hands them, so Arm must run again whenever those bytes
 * change.
 */
#include "terminal/terminal_device.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/signal_restore.h"
#include "terminal/terminfo.h"

namespace {

// Any-motion mouse tracking with SGR reports, and back.
constexpr const char* kMouseOn = "\x1b[?1003h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1003l";
// Bracketed paste: pasted text comes between marks, so it is never taken
// for keys.
constexpr const char* kPasteOn = "\x1b[?2004h";
constexpr const char* kPasteOff = "\x1b[?2004l";
// The kitty keyboard protocol: the query, and pushing and popping all its
// enhancements (escape codes for every key, event types, alternate keys
// and the text of a key).
constexpr const char* kKittyQuery = "\x1b[?u";
constexpr const char* kKittyPush = "\x1b[>31u";
constexpr const char* kKittyPop = "\x1b[<u";
// A tap of Alt on the Linux console sends no bytes; its shift state is
// looked at this often.
constexpr int kShiftPollMs = 50;

bool IsLinuxConsole(const std::string& term) { return term == "linux" || term.starts_with("linux-"); }

// Too few colors outweighs NoColor: a terminal with under 8 is monochrome whatever the options
// say.
TDisplayKind ChooseDisplayKind(const TTerminfo& info, const TTerminalOptions& options) {
    if (info.Colors < 8) return TDisplayKind::Monochrome;
    if (options.NoColor) return TDisplayKind::BlackWhite;
    return TDisplayKind::Color;
}

// 256 colors alone give the palette; the same terminal with ColorTerm "truecolor" gets TrueColor.
// A description with direct color needs no such hint.
TColorMode ChooseColorMode(const TTerminfo& info, const TTerminalOptions& options, TDisplayKind kind) {
    if (kind != TDisplayKind::Color) return TColorMode::None;
    bool trueColorWanted = options.ColorTerm == "truecolor" || options.ColorTerm == "24bit";
    if (info.DirectColor || (info.Colors >= 256 && trueColorWanted)) return TColorMode::TrueColor;
    if (info.Colors >= 256) return TColorMode::Palette256;
    if (info.Colors >= 16) return TColorMode::Ansi16;
    return TColorMode::Ansi8;
}

// Reads errno, so it must be called before another library call can change it.
std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Turns an unset variable into an empty string, so callers can dereference the result without a
// null test.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The locale's character set as the C library picks it: the first of
// LC_ALL, LC_CTYPE and LANG that is set; "C" when none is.
bool LocaleIsUtf8() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        locale = Env(name);
        if (!locale.empty()) break;
    }
    // Lowercase lets one search find "en_US.UTF-8" as well as "en_US.utf8".
    for (char& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
}

// ESCDELAY in milliseconds, as ncurses programs read it; the default when
// it is unset or not a number.
int EscDelayFromEnvironment() {
    const char* text = Env("ESCDELAY");
    char* end = nullptr;
    long ms = std::strtol(text, &end, 10);
    // The end test rejects trailing text: "25ms" stops at 'm' and gives the default. Larger
    // numbers are capped at 10 seconds, which also makes the cast to int fit.
    if (*text == '\0' || *end != '\0' || ms < 0) return TKeyDecoder::kDefaultEscDelayMs;
    return static_cast<int>(std::min(ms, 10'000L));
}

}  // namespace

TTerminalOptions TTerminalOptions::FromEnvironment() {
    TTerminalOptions options;
    options.TermName = Env("TERM");
    options.ColorTerm = Env("COLORTERM");
    options.NoColor = *Env("NO_COLOR") != '\0';
    options.EscDelayMs = EscDelayFromEnvironment();
    options.Utf8Locale = LocaleIsUtf8();
    return options;
}

std::unique_ptr<TTerminalDevice> TTerminalDevice::Open(const TTerminalOptions& options, std::string& error) {
    if (!isatty(STDIN_FILENO)) {
        error = "standard input is not a terminal";
        return nullptr;
    }
    if (!isatty(STDOUT_FILENO)) {
        error = "standard output is not a terminal";
        return nullptr;
    }
    return Open(STDIN_FILENO, STDOUT_FILENO, options, error);
}

// Everything up to the pipe can fail without having touched the terminal, so those paths simply
// return. Once the raw modes are set, a failure has to undo them. Each null return leaves its
// reason in error.
std::unique_ptr<TTerminalDevice> TTerminalDevice::Open(int inFd, int outFd, const TTerminalOptions& options,
                                                       std::string& error) {
    if (!isatty(inFd) || !isatty(outFd)) {
        error = "the input or output is not a terminal";
        return nullptr;
    }
    if (!options.Clock) {
        error = "no clock to time input with";
        return nullptr;
    }
    if (options.TermName.empty()) {
        error = "TERM is not set";
        return nullptr;
    }
    bool linuxConsole = IsLinuxConsole(options.TermName);
    TTerminfo info;
    if (!TerminfoLoad(options.TermName, linuxConsole, info, error)) return nullptr;
    termios saved{};
    if (tcgetattr(inFd, &saved) != 0) {
        error = Reason("cannot read the terminal modes");
        return nullptr;
    }
    TDisplayKind kind = ChooseDisplayKind(info, options);
    // Must be settled before the capabilities are moved into the device's writer below.
    info.Caps.Colors = ChooseColorMode(info, options, kind);
    std::unique_ptr<TTerminalDevice> device(new TTerminalDevice(inFd, outFd, saved, std::move(info.Caps)));
    device->displayKind_ = kind;
    if (info.Columns > 0 && info.Lines > 0) device->fallbackSize_ = {info.Columns, info.Lines};
    for (const auto& key : info.Keys) device->decoder_.AddSequence(key.Bytes, key.KeyCode, key.Shift);
    device->decoder_.SetLinuxConsole(linuxConsole);
    device->decoder_.SetEscDelay(options.EscDelayMs);
    // In a UTF-8 locale bytes above 0x7F belong to multibyte characters, so they can't also stand
    // for Alt with a key.
    device->decoder_.SetEightBitMeta(!options.Utf8Locale && info.EightBitMeta);
    device->clock_ = options.Clock;
    device->consoleShiftFn_ = options.ConsoleShift;
    auto shift = device->ConsoleShiftState();
    // One trial call decides for the device's lifetime whether shift states are polled; its result
    // is the baseline that later changes are measured against.
    device->consoleShift_ = shift.has_value();
    device->reportedShift_ = shift.value_or(0);

    int pipeFds[2];
    // Non-blocking on both ends: a signal handler must not hang on a full pipe, and ReadInput
    // drains until a read finds nothing.
    if (pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = Reason("cannot create a pipe");
        return nullptr;
    }
    // From here the device owns both ends, and its destructor closes them on the failure path too.
    device->wakeRead_ = pipeFds[0];
    device->wakeWrite_ = pipeFds[1];

    // Needs the pipe's write end, so it follows pipe2. The handlers don't touch the terminal's
    // modes until Arm has given them bytes and modes to use.
    SignalRestoreInstall(inFd, outFd, saved, device->wakeWrite_);
    device->SetRawModes();
    termios now{};
    // The modes are read back because tcsetattr reports success even if it could make only some of
    // the changes.
    if (tcgetattr(inFd, &now) != 0 || (now.c_lflag & (ICANON | ISIG))) {
        error = "cannot switch the terminal to raw mode";
        // open_ is still false, so the destructor's Close would do nothing; the modes and handlers
        // are put back here.
        tcsetattr(inFd, TCSANOW, &saved);
        SignalRestoreRemove();
        return nullptr;
    }
    device->open_ = true;
    // Armed before the first bytes go out, so a signal that arrives while they are being written
    // already restores the terminal.
    device->Arm();
    // Without the console's shift state only kitty's key reports tell
    // when Alt is held alone.
    device->WriteAll(device->TakeOverBytes() + (device->consoleShift_ ? "" : kKittyQuery));
    return device;
}

std::optional<uint8_t> TTerminalDevice::ConsoleShiftState() const {
    if (!consoleShiftFn_) return std::nullopt;
    return consoleShiftFn_(inFd_);
}

TTerminalDevice::TTerminalDevice(int inFd, int outFd, const termios& saved, TTerminalCaps caps)
    : inFd_(inFd), outFd_(outFd), saved_(saved), writer_(std::move(caps)) {}

// Close comes first because it removes the handlers that write to the pipe; closing the pipe
// earlier would leave them a dead descriptor.
TTerminalDevice::~TTerminalDevice() {
    Close();
    if (wakeRead_ >= 0) close(wakeRead_);
    if (wakeWrite_ >= 0) close(wakeWrite_);
}

// Calling it again does nothing. Disarming first keeps a signal from giving the terminal back a
// second time, and a suspended device has given it back already.
void TTerminalDevice::Close() {
    if (!open_) return;
    SignalRestoreDisarm();
    if (!suspended_) {
        WriteAll(RestoreBytes());
        tcsetattr(inFd_, TCSANOW, &saved_);
    }
    SignalRestoreRemove();
    open_ = false;
}

std::string TTerminalDevice::TakeOverBytes() { return writer_.Enter() + ModeBytes(); }

// The modes the program sets beyond the writer's.
std::string TTerminalDevice::ModeBytes() const {
    return std::string(kMouseOn) + kPasteOn + (kittyPushed_ ? kKittyPush : "");
}

// Tells the signal handlers how to give the terminal back and take it
// again after a stop.
void TTerminalDevice::Arm() { SignalRestoreArm(RestoreBytes(), writer_.EnterBytes() + ModeBytes(), raw_); }

// Undoes the take-over in reverse order: kitty keys, paste, mouse, then the writer's own modes.
// The pop is sent only if a push was, so the terminal's stack of keyboard modes stays balanced.
std::string TTerminalDevice::RestoreBytes() const {
    return (kittyPushed_ ? kKittyPop : "") + std::string(kPasteOff) + kMouseOff + writer_.Leave();
}

// Starts from the saved modes, so settings not named here keep their values. It also stores raw_,
// which Arm passes on, and therefore has to run before Arm.
void TTerminalDevice::SetRawModes() {
    termios raw = saved_;
    // With ICRNL left on, Enter's 0x0D would arrive as 0x0A, which the decoder's byte table reads
    // as Ctrl-Enter. With IXON on, Ctrl-S and Ctrl-Q would stop and start output instead of
    // arriving as keys.
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    // No ISIG: Ctrl-C, Ctrl-Z and Ctrl-\ are keys of the program.
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    // A read returns as soon as one byte is there, with no timer of its own; the timing is left to
    // poll.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(inFd_, TCSANOW, &raw);
    raw_ = raw;
}

// Loops because write may take only part of the bytes. A full non-blocking descriptor is waited
// for without a time limit, and other errors drop the rest silently.
void TTerminalDevice::WriteAll(const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(outFd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd out{outFd_, POLLOUT, 0};
            poll(&out, 1, -1);
            continue;
        }
        // A terminal that has gone away takes no more output.
        if (n <= 0) return;
        p += n;
        left -= static_cast<size_t>(n);
    }
}

TPoint TTerminalDevice::Size() {
    winsize ws{};
    // A terminal may answer with zero columns or rows when it doesn't know its size, so such an
    // answer counts as a failure.
    if (ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) return {ws.ws_col, ws.ws_row};
    return fallbackSize_;
}

// While suspended, frames are skipped before the writer sees them, so it doesn't count them as
// shown.
void TTerminalDevice::Present(const TScreenBuffer& screen, const TCursorState& cursor) {
    if (!open_ || suspended_) return;
    std::string frame = writer_.Frame(screen, cursor);
    if (!frame.empty()) WriteAll(frame);
}

void TTerminalDevice::Invalidate() { writer_.Invalidate(); }

// Remembers the new state as it reports it, so that each change is told once. A failed query
// counts as no change.
bool TTerminalDevice::ShiftChanged() {
    if (!consoleShift_) return false;
    auto shift = ConsoleShiftState();
    if (!shift || *shift == reportedShift_) return false;
    reportedShift_ = *shift;
    return true;
}

uint8_t TTerminalDevice::ShiftState() {
    if (consoleShift_) return ConsoleShiftState().value_or(reportedShift_);
    return decoder_.AltHeld() ? kbAltShift : 0;
}

// Waits for one round of events and passes them on through resized_ and the decoder; it returns
// nothing, so WaitInput looks at both again afterwards.
void TTerminalDevice::ReadInput(int timeoutMs) {
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {inFd_, POLLIN, 0}};
    // The pipe is first in the array so that a closed input can be left out by count alone, while
    // signals still wake the wait.
    nfds_t count = inputClosed_ ? 1 : 2;
    if (poll(fds, count, timeoutMs) <= 0) return;
    if (fds[0].revents & POLLIN) {
        char drain[64];
        ssize_t n;
        while ((n = read(wakeRead_, drain, sizeof drain)) > 0) {
            // 'c': the terminal was taken over afresh after a stop.
            if (std::memchr(drain, 'c', static_cast<size_t>(n))) writer_.Reset();
        }
        // Any wake byte asks for a resize item, including the one after a stop, since the window
        // may have changed meanwhile and the program has to draw again.
        resized_ = true;
    }
    // Hang-ups and errors go on to read as well, whose result then marks the input as closed.
    if (count < 2 || !(fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return;
    char bytes[4096];
    ssize_t n = read(inFd_, bytes, sizeof bytes);
    if (n <= 0) {
        // A terminal that hung up is not polled again, lest poll spin.
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) inputClosed_ = true;
        return;
    }
    decoder_.Feed(std::string_view(bytes, static_cast<size_t>(n)), clock_->MonotonicMs());
    // The reply to the query sent by Open shows that the terminal knows the protocol. Setting
    // kittyPushed_ changes both the take-over and restore bytes, so the handlers are armed anew;
    // otherwise they would leave the keyboard modes pushed.
    if (decoder_.KittyReplySeen() && !kittyPushed_ && !suspended_) {
        kittyPushed_ = true;
        WriteAll(kKittyPush);
        Arm();
    }
}

// Each round hands out at most one item, first a pending resize, then decoded input, then a bare
// shift change. A negative timeout waits until one of them comes.
bool TTerminalDevice::WaitInput(TRawInput& input, int timeoutMs) {
    if (!open_) return false;
    int64_t start = clock_->MonotonicMs();
    for (bool first = true;; first = false) {
        if (resized_) {
            resized_ = false;
            input = TRawInput{};
            input.Type = TRawInput::Kind::Resize;
            return true;
        }
        int64_t now = clock_->MonotonicMs();
        // Runs before Next so that input whose waiting time has passed can be handed out in this
        // same round.
        decoder_.Expire(now);
        if (decoder_.Next(input)) return true;
        if (ShiftChanged()) {
            input = TRawInput{};
            return true;
        }
        int64_t left = timeoutMs < 0 ? INT32_MAX : start + timeoutMs - now;
        // The first round always reaches ReadInput, so a timeout of 0 still polls once; the second
        // round then looks at what was read before giving up.
        if (left <= 0 && !first) return false;
        int64_t wait = std::max<int64_t>(left, 0);
        // Wakes for whichever comes first. With 1000 ms left, a decoder deadline 25 ms away makes
        // the wait 25; without a deadline, a polled console makes it 50. The loop then goes round
        // with the time that remains.
        if (auto deadline = decoder_.Deadline()) wait = std::min(wait, std::max<int64_t>(*deadline - now, 0));
        if (consoleShift_) wait = std::min<int64_t>(wait, kShiftPollMs);
        ReadInput(static_cast<int>(wait));
    }
}

// Disarmed first, so that a signal while suspended leaves the terminal to whoever uses it now.
// open_ stays true, and Close relies on suspended_ to avoid restoring twice.
void TTerminalDevice::Suspend() {
    if (!open_ || suspended_) return;
    SignalRestoreDisarm();
    WriteAll(RestoreBytes());
    tcsetattr(inFd_, TCSANOW, &saved_);
    suspended_ = true;
}

// Follows the order of Open: modes, then Arm, then the bytes. If kitty keys were on before,
// TakeOverBytes pushes them again without a new query.
void TTerminalDevice::Resume() {
    if (!open_ || !suspended_) return;
    SetRawModes();
    suspended_ = false;
    Arm();
    WriteAll(TakeOverBytes());
}
