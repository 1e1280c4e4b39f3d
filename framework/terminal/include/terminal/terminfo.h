#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "terminal/terminal_caps.h"

// A key sequence a terminal description names.
struct TTerminfoKey {
    std::string Bytes;
    uint16_t KeyCode;
    uint8_t Shift;
};

// What the program takes from a terminal's terminfo description.
struct TTerminfo {
    TTerminalCaps Caps;         // everything but the colour mode
    int Colors = -1;            // colors#, -1 when the terminal names none
    bool DirectColor = false;   // the RGB flag of direct-colour descriptions
    bool EightBitMeta = false;  // km: the terminal has a Meta key that sets the eighth bit
    int Columns = 0;
    int Lines = 0;
    std::vector<TTerminfoKey> Keys;
};

// Reads the description of the terminal type term. The Linux console's
// F11 and up are left out: there they are Shift-F1 and up. Returns false
// with a one-line reason when there is no description or the terminal
// cannot position the cursor.
bool TerminfoLoad(const std::string& term, bool linuxConsole, TTerminfo& info, std::string& error);
