#pragma once

#include <functional>
#include <string>

#include "terminal/color_mapping.h"

// The control strings of one terminal that the writer uses, already
// expanded; empty when the terminal lacks the capability.
struct TTerminalCaps {
    std::string EnterScreen;      // smcup: the alternate screen
    std::string LeaveScreen;      // rmcup
    std::string KeypadOn;         // smkx: keys send what terminfo says
    std::string KeypadOff;        // rmkx
    std::string HideCursor;       // civis
    std::string ShowCursor;       // cnorm
    std::string CursorUnderline;  // Ss with shape 4
    std::string CursorBlock;      // Ss with shape 2
    std::string CursorReset;      // Se
    std::string ResetAttributes;  // sgr0
    std::string ClearScreen;      // clear
    std::string AutoMarginsOff;   // rmam
    std::string AutoMarginsOn;    // smam
    bool AutoMargins = false;     // am: writing the last column may wrap or scroll
    bool NewlineGlitch = false;   // xenl: after the last column the cursor waits there
    TColorMode Colors = TColorMode::None;
    // cup: moves the cursor to column x, row y (both from 0).
    std::function<std::string(int x, int y)> MoveCursor;
    // cuf: moves the cursor n columns right; empty when the terminal lacks it.
    std::function<std::string(int n)> MoveRight;
    // hpa: moves the cursor to column x of its row; empty when lacking.
    std::function<std::string(int x)> MoveColumn;
    // rep without its character: writes the character just written n more
    // times; empty when the terminal lacks it.
    std::function<std::string(int n)> RepeatLast;
};
