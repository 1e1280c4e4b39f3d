#pragma once

#include <cstdint>

class TDialog;

// The information boxes of the first menu: quick help, contact address and
// e-mail address. They share one layout: a 60 x 13 dialog centred on the
// desktop, a 58 x 8 text and an "O~kay" button.

// Builds the box that command (cmQuickHelp, cmContact or cmEmailContact)
// shows, without running it; null for any other command.
TDialog* MakeInfoDialog(uint16_t command);

// Builds, runs and disposes one box each.
void ShowQuickHelp();
void ShowContact();
void ShowEmailContact();
