#pragma once

// TPtyHarness runs a real program on a pseudo-terminal and reads its screen
// back through libvterm, so that tests drive the program as a user at a
// terminal would.
//
// A test looks like this:
//
//     TPtyHarness h;
//     ASSERT_TRUE(h.Start({KORV_BINARY}, 80, 25, {{"COMSPEC", "/bin/sh"}}, KORV_DATA_DIR));
//     ASSERT_TRUE(h.WaitFor("Quit"));              // the first frame is drawn
//     ASSERT_TRUE(h.TypeKey("kf10"));              // F10, bytes from terminfo
//     ASSERT_TRUE(h.WaitFor("Exit"));
//     EXPECT_EQ(h.Row(0).substr(0, 8), " File   ");
//     EXPECT_EQ(h.Cell(1, 0).Bg, TPtyColor::Indexed(2));
//     ASSERT_TRUE(h.Type("\x1bx"));                // Alt-X: Esc and x in one write
//     ASSERT_TRUE(h.WaitExit());
//     EXPECT_EQ(h.ExitCode(), 0);
//     EXPECT_TRUE(h.TerminalRestored());
//
// Every operation that can go wrong returns a testing::AssertionResult:
// wrap it in ASSERT_TRUE / EXPECT_TRUE and a failure prints what happened,
// with a dump of the screen where that helps. A harness that cannot start
// the program (no pseudo-terminal, no such file) fails; it never skips.
//
// Scenarios of the program live in tests/e2e/app_e2e_test.cpp, built as
// app_e2e_tests by korv_add_e2e_test (tests/e2e/CMakeLists.txt; run cmake
// again after adding the file), which defines KORV_BINARY (the program's
// path); KORV_DATA_DIR (its data folder, the working directory) is defined
// for every test by korv_add_test (tests/CMakeLists.txt).
//
// Things worth knowing:
// - The child gets the environment of the test with LC_ALL=C.UTF-8,
//   TERM=xterm-256color and ESCDELAY=25; LINES, COLUMNS and NO_COLOR are
//   removed. The overrides given to Start win (std::nullopt removes a name).
// - Output is read only while the harness is asked to wait (WaitFor,
//   WaitQuiet, WaitExit, Pump, and while Type writes). Screen accessors show
//   the state after the last read.
// - The terminal answers queries as libvterm does (device attributes, cursor
//   position). AnswerQuery adds answers of our own, for example to the kitty
//   keyboard query: h.AnswerQuery("\x1b[?u", "\x1b[?0u"). Replies go out in
//   the order in which the queries arrived.
// - libvterm applies only the first parameter of a private mode sequence
//   such as ESC[?1000;1006h. PrivateMode(n) reads the raw output instead and
//   knows every parameter: EXPECT_EQ(h.PrivateMode(1006), true).
// - Keys: Type writes raw bytes in one write, so that Esc-x is seen as Alt-x
//   and a lone Esc as Esc. TypeKey("kf10") looks the bytes up in terminfo for
//   the child's TERM; Press(VTERM_KEY_UP) lets libvterm encode a key in the
//   mode the program asked for. Click(x, y) sends an SGR mouse press and
//   release at a 0-based cell.
// - Screen: Row(y) is the UTF-8 text of a row with empty cells as blanks;
//   Cell(x, y) gives the code point, colours and attributes; MapRow turns a
//   row into one letter per cell for colour checks against a literal.
// - When the program has ended, TerminalRestored() checks that it left the
//   alternate screen, showed the cursor and turned off mouse reporting.

#include <gtest/gtest.h>
#include <sys/types.h>
#include <vterm_keycodes.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"

struct VTerm;
struct VTermScreen;

// A cell's colour as the terminal holds it: its default colour, an index into
// the 256-colour palette, or a direct RGB colour.
struct TPtyColor {
    enum class Kind : uint8_t { Default, Indexed, Rgb };
    Kind Type = Kind::Default;
    uint8_t Index = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    static TPtyColor Default() { return {}; }
    static TPtyColor Indexed(uint8_t index) { return {Kind::Indexed, index, 0, 0, 0}; }
    static TPtyColor Rgb(uint8_t r, uint8_t g, uint8_t b) { return {Kind::Rgb, 0, r, g, b}; }

    friend bool operator==(const TPtyColor&, const TPtyColor&) = default;
};

std::ostream& operator<<(std::ostream& out, const TPtyColor& color);

// One cell of the terminal's screen.
struct TPtyCell {
    char32_t Ch = 0;  // 0 for a cell nothing was written to
    int Width = 1;    // 2 for the first cell of a wide character, 0 for its second
    TPtyColor Fg;
    TPtyColor Bg;
    bool Bold = false;
    bool Underline = false;
    bool Blink = false;
    bool Reverse = false;
};

// The environment changes for the child: a value sets the name, std::nullopt
// removes it.
using TPtyEnv = std::map<std::string, std::optional<std::string>>;

class TPtyHarness {
public:
    using TClockPoint = std::chrono::steady_clock::time_point;

    TPtyHarness();
    ~TPtyHarness();
    TPtyHarness(const TPtyHarness&) = delete;
    TPtyHarness& operator=(const TPtyHarness&) = delete;

    // Runs argv[0] (searched in PATH when it has no slash) on a new
    // pseudo-terminal of the given size, in workDir when it is not empty.
    testing::AssertionResult Start(const std::vector<std::string>& argv, int cols = 80, int rows = 25,
                                   const TPtyEnv& env = {}, const std::string& workDir = {});

    // Answers each later occurrence of query in the program's output with
    // reply, in order with the terminal's own replies.
    void AnswerQuery(std::string query, std::string reply);

    // Writes bytes to the program as typed keys, in one write where the
    // terminal takes it, reading output meanwhile.
    testing::AssertionResult Type(std::string_view bytes);
    // Types the key whose terminfo capability is capName ("kf10", "kcuu1").
    testing::AssertionResult TypeKey(const std::string& capName);
    // Types a key as libvterm encodes it in the modes the program set.
    testing::AssertionResult Press(VTermKey key, VTermModifier mod = VTERM_MOD_NONE);
    // Types a character (with Alt: Esc first) as libvterm encodes it.
    testing::AssertionResult PressChar(char32_t ch, VTermModifier mod = VTERM_MOD_NONE);
    // Sends an SGR mouse press and release of the given button (0 left,
    // 1 middle, 2 right) at the 0-based cell (x, y).
    testing::AssertionResult Click(int x, int y, int button = 0);
    // Sends only the press or only the release, for drags and held buttons.
    testing::AssertionResult MouseDown(int x, int y, int button = 0);
    testing::AssertionResult MouseUp(int x, int y, int button = 0);

    // The bytes of a terminfo string capability for the child's terminal type;
    // empty when the capability is absent.
    std::string KeyBytes(const std::string& capName) const;
    // The same for any terminal type.
    static std::string KeyBytesFor(const std::string& term, const std::string& capName);

    // Reads output until pred holds; fails with a dump of the screen when
    // timeoutMs passes or the program ends first. what names the condition in
    // the message.
    testing::AssertionResult WaitFor(const std::function<bool(const TPtyHarness&)>& pred, int timeoutMs,
                                     const std::string& what);
    // Reads output until text shows on one row of the screen.
    testing::AssertionResult WaitFor(std::string_view text, int timeoutMs = 10000);
    // Reads output until text has gone from the screen.
    testing::AssertionResult WaitGone(std::string_view text, int timeoutMs = 10000);
    // Reads output until the program has written nothing for quietMs.
    testing::AssertionResult WaitQuiet(int quietMs = 100, int timeoutMs = 10000);
    // Reads output for at most timeoutMs, returning at the first bytes read
    // (or at once when the program has ended). Returns the number of bytes.
    size_t Pump(int timeoutMs);

    // Reads output until the program ends and reaps it; fails on a timeout,
    // or when a signal the test did not send ended the program.
    testing::AssertionResult WaitExit(int timeoutMs = 10000);
    // Sends a signal to the program; WaitExit accepts an end by this signal.
    void Signal(int sig);
    // Sets a new terminal size: the program gets SIGWINCH.
    testing::AssertionResult Resize(int cols, int rows);

    bool Running() const { return pid_ > 0 && !reaped_; }
    // Whether the program has closed the terminal (it has ended, or is about
    // to); no more output will come.
    bool OutputEnded() const { return eof_; }
    pid_t Pid() const { return pid_; }
    // The exit code after WaitExit; -1 before, or when a signal ended it.
    int ExitCode() const { return exitCode_; }
    // The signal that ended the program, 0 when it exited.
    int TermSignal() const { return termSignal_; }

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    // Row y as UTF-8, every cell one character, empty cells as blanks.
    std::string Row(int y) const;
    // All rows, separated by newlines.
    std::string Screen() const;
    // Whether text shows on one row.
    bool Contains(std::string_view text) const;
    // The cell where text first shows, searching rows top to bottom.
    std::optional<TPoint> Find(std::string_view text) const;
    TPtyCell Cell(int x, int y) const;
    // Row y as one character per cell, chosen by legend: for comparing the
    // colours of a row with a literal.
    std::string MapRow(int y, const std::function<char(const TPtyCell&)>& legend) const;
    // The rows numbered and framed, with the cursor, for failure messages.
    std::string Dump() const;

    TPoint CursorPos() const;
    bool CursorVisible() const { return cursorVisible_; }
    bool AltScreen() const { return altScreen_; }

    // Everything the program wrote, unchanged.
    const std::string& RawOutput() const { return raw_; }
    // Whether raw output contains bytes.
    bool OutputContains(std::string_view bytes) const { return raw_.find(bytes) != std::string::npos; }
    // The state the program last set for DEC private mode n (ESC[?n h / l),
    // reading every parameter of each sequence; nullopt if it never did.
    std::optional<bool> PrivateMode(int n) const;
    // After the program ended: the primary screen is back, the program left
    // the alternate screen, showed the cursor and turned off every mouse mode
    // it turned on.
    testing::AssertionResult TerminalRestored() const;

    // When the child was forked, and when the first and the latest output
    // arrived (unset before any output).
    TClockPoint StartTime() const { return startTime_; }
    std::optional<TClockPoint> FirstOutputTime() const { return firstOutput_; }
    std::optional<TClockPoint> LastOutputTime() const { return lastOutput_; }

private:
    struct TQuery {
        std::string Query;
        std::string Reply;
    };

    friend struct TPtyHarnessCallbacks;

    // One round of poll: reads what is there, writes what is pending. Returns
    // bytes read.
    size_t PumpOnce(int timeoutMs);
    void Feed(const char* data, size_t len);
    void FeedTerminal(std::string_view data);
    bool FlushPending();
    testing::AssertionResult Send(std::string bytes, const std::string& what);
    testing::AssertionResult SendMouse(int x, int y, int button, char final);
    void Reap(bool block);
    void Close();

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    bool eof_ = false;
    int exitCode_ = -1;
    int termSignal_ = 0;
    int sentSignal_ = 0;
    int cols_ = 0;
    int rows_ = 0;
    std::string term_;
    std::string raw_;
    std::string pending_;  // bytes for the program not yet written
    std::string held_;     // the output's tail that may begin a query
    std::vector<TQuery> queries_;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
    TClockPoint startTime_;
    std::optional<TClockPoint> firstOutput_;
    std::optional<TClockPoint> lastOutput_;
};
