/*
 * Looks up a terminal's description by name and turns it into the byte strings, functions and
 * flags that drawing and key recognition work from. TerminfoLoad selects the description, refuses
 * a terminal that cannot position its cursor, fills the capabilities and then has LoadKeys add the
 * key sequences. Str and the flag and number queries read the library's current terminal, so they
 * belong between setupterm and del_curterm. Parameterised strings are captured as copies in
 * lambdas, so Expand still serves them after the description is released.
 */
#include "terminal/terminfo.h"

#include <algorithm>
#include <string_view>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include "core/events.h"
#include "core/keys.h"

// This file and nothing else in the program talks to the terminfo library.

namespace {

// Removes the padding delays ("$<5>", "$<100/>") that only tputs would
// honour; a terminal shown them would print them.
std::string WithoutPadding(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            size_t end = s.find('>', i + 2);
            if (end != std::string_view::npos &&
                s.substr(i + 2, end - i - 2).find_first_not_of("0123456789.*/") == std::string_view::npos) {
                // In "a$<5>b" end is 4; the loop's ++i then steps to 'b' and "ab" remains. A "$<"
                // without a '>' or with other characters inside is kept as text.
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::string Str(const char* name) {
    const char* s = tigetstr(name);
    // The library answers null for an absent string and -1 for a name that is no string
    // capability; both become empty, which callers take as not supported.
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    return s;
}

// A parameterised string with its parameters filled in.
std::string Expand(const std::string& cap, int p1, int p2 = 0) {
    if (cap.empty()) return {};
    // The result lies in a buffer of the library that a later call may overwrite, so it is copied
    // at once.
    const char* s = tiparm(cap.c_str(), p1, p2);
    return s ? WithoutPadding(s) : std::string();
}

struct TKeyCap {
    const char* Name;
    uint16_t KeyCode;
    uint8_t Shift;
};

constexpr TKeyCap kKeyCaps[] = {
    {"kcuu1", kbUp, 0},
    {"kcud1", kbDown, 0},
    {"kcub1", kbLeft, 0},
    {"kcuf1", kbRight, 0},
    {"khome", kbHome, 0},
    {"kend", kbEnd, 0},
    {"kpp", kbPgUp, 0},
    {"knp", kbPgDn, 0},
    {"kich1", kbIns, 0},
    {"kdch1", kbDel, 0},
    {"kcbt", kbShiftTab, kbShift},
    {"kent", kbEnter, 0},
    {"kLFT", kbLeft, kbShift},
    {"kRIT", kbRight, kbShift},
    {"kUP", kbUp, kbShift},
    {"kDN", kbDown, kbShift},
    {"kHOM", kbHome, kbShift},
    {"kEND", kbEnd, kbShift},
    {"kPRV", kbPgUp, kbShift},
    {"kNXT", kbPgDn, kbShift},
    {"kIC", kbShiftIns, kbShift},
    {"kDC", kbShiftDel, kbShift},
    {"kLFT5", kbCtrlLeft, kbCtrlShift},
    {"kRIT5", kbCtrlRight, kbCtrlShift},
    {"kUP5", kbCtrlUp, kbCtrlShift},
    {"kDN5", kbCtrlDown, kbCtrlShift},
    {"kHOM5", kbCtrlHome, kbCtrlShift},
    {"kEND5", kbCtrlEnd, kbCtrlShift},
    {"kPRV5", kbCtrlPgUp, kbCtrlShift},
    {"kNXT5", kbCtrlPgDn, kbCtrlShift},
    {"kIC5", kbCtrlIns, kbCtrlShift},
    {"kDC5", kbCtrlDel, kbCtrlShift},
};

constexpr uint16_t kPlainF[12] = {kbF1, kbF2, kbF3, kbF4, kbF5, kbF6, kbF7, kbF8, kbF9, kbF10, kbF11, kbF12};
constexpr uint16_t kShiftF[12] = {kbShiftF1, kbShiftF2, kbShiftF3, kbShiftF4,  kbShiftF5,  kbShiftF6,
                                  kbShiftF7, kbShiftF8, kbShiftF9, kbShiftF10, kbShiftF11, kbShiftF12};
constexpr uint16_t kCtrlF[12] = {kbCtrlF1, kbCtrlF2, kbCtrlF3, kbCtrlF4,  kbCtrlF5,  kbCtrlF6,
                                 kbCtrlF7, kbCtrlF8, kbCtrlF9, kbCtrlF10, kbCtrlF11, kbCtrlF12};
constexpr uint16_t kAltF[12] = {kbAltF1, kbAltF2, kbAltF3, kbAltF4,  kbAltF5,  kbAltF6,
                                kbAltF7, kbAltF8, kbAltF9, kbAltF10, kbAltF11, kbAltF12};

// kf1..kf60: twelve keys each plain, with Shift, Ctrl, Ctrl-Shift and Alt.
struct TFunctionGroup {
    const uint16_t* Codes;
    uint8_t Shift;
};

// Indexed by (n - 1) / 12, so the order must follow the kf numbers. Ctrl-Shift shares the key
// codes of Ctrl and differs in the shift state alone.
constexpr TFunctionGroup kFunctionGroups[5] = {
    {kPlainF, 0}, {kShiftF, kbShift}, {kCtrlF, kbCtrlShift}, {kCtrlF, kbShift | kbCtrlShift}, {kAltF, kbAltShift},
};

void AddKey(TTerminfo& info, const char* name, uint16_t code, uint8_t shift) {
    std::string bytes = Str(name);
    // A key the terminal does not describe is left out, so the table holds no empty sequence from
    // here.
    if (!bytes.empty()) info.Keys.push_back({std::move(bytes), code, shift});
}

void LoadKeys(TTerminfo& info, bool linuxConsole) {
    AddKey(info, "kbs", kbBack, 0);
    for (const auto& k : kKeyCaps) AddKey(info, k.Name, k.KeyCode, k.Shift);
    int last = linuxConsole ? 10 : 60;
    for (int n = 1; n <= last; ++n) {
        // kf27 gives 26 / 12 = 2 and 26 % 12 = 2: the third key of the Ctrl group, kbCtrlF3.
        const TFunctionGroup& g = kFunctionGroups[(n - 1) / 12];
        std::string name = "kf" + std::to_string(n);
        AddKey(info, name.c_str(), g.Codes[(n - 1) % 12], g.Shift);
    }
}

}  // namespace

bool TerminfoLoad(const std::string& term, bool linuxConsole, TTerminfo& info, std::string& error) {
    // Passing a status pointer makes setupterm return on failure, where it would otherwise print a
    // message and exit the program.
    int status = 0;
    // The terminal is only read from; -1 as the descriptor keeps the
    // library away from it.
    if (setupterm(term.c_str(), -1, &status) != OK) {
        error = status == -1 ? "the terminfo database cannot be found"
                             : "no terminfo description for the terminal type \"" + term + "\"";
        return false;
    }
    std::string cup = Str("cup");
    if (cup.empty()) {
        error = "the terminal \"" + term + "\" cannot position the cursor";
        // The description is already loaded here and has to be released on this way out too.
        del_curterm(cur_term);
        return false;
    }
    auto out = [](const char* name) { return WithoutPadding(Str(name)); };
    TTerminalCaps& c = info.Caps;
    c.EnterScreen = out("smcup");
    c.LeaveScreen = out("rmcup");
    c.KeypadOn = out("smkx");
    c.KeypadOff = out("rmkx");
    c.HideCursor = out("civis");
    c.ShowCursor = out("cnorm");
    std::string shape = Str("Ss");
    // Without Ss both strings are empty, and a change of cursor shape sends nothing.
    c.CursorUnderline = Expand(shape, 4);
    c.CursorBlock = Expand(shape, 2);
    c.CursorReset = out("Se");
    c.ResetAttributes = out("sgr0");
    c.ClearScreen = out("clear");
    c.AutoMarginsOff = out("rmam");
    c.AutoMarginsOn = out("smam");
    c.AutoMargins = tigetflag("am") > 0;
    c.NewlineGlitch = tigetflag("xenl") > 0;
    // cup takes the row first, hence y before x.
    c.MoveCursor = [cup](int x, int y) { return Expand(cup, y, x); };
    // Left unset where the terminal lacks it; the writer tests the function before calling it.
    if (std::string cuf = Str("cuf"); !cuf.empty()) c.MoveRight = [cuf](int n) { return Expand(cuf, n); };
    if (std::string hpa = Str("hpa"); !hpa.empty()) c.MoveColumn = [hpa](int x) { return Expand(hpa, x); };
    // rep takes the character as its first parameter; written once before
    // and repeated by what follows it in the expansion.
    if (std::string rep = Str("rep"); !rep.empty() && Expand(rep, 'x', 3).starts_with('x')) {
        // For n = 3 the expansion asks for four, counting the 'x' itself; dropping that first byte
        // leaves what adds three to a character already on the screen.
        c.RepeatLast = [rep](int n) { return Expand(rep, 'x', n + 1).substr(1); };
    }
    info.Colors = tigetnum("colors");
    if (info.Colors < 0) info.Colors = -1;
    info.DirectColor = tigetflag("RGB") > 0;
    info.EightBitMeta = tigetflag("km") > 0;
    info.Columns = std::max(tigetnum("cols"), 0);
    info.Lines = std::max(tigetnum("lines"), 0);
    LoadKeys(info, linuxConsole);
    // Everything needed is copied out; the expansion of cup needs no
    // loaded description.
    del_curterm(cur_term);
    return true;
}
