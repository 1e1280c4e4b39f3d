#pragma once

struct TMenu;
struct TStatusDef;

// The program's menu tree, as the menu bar shows it.
TMenu* BuildMainMenu();

// The status line's keys: F1 help, F10 menu, and the hidden Alt-X and
// Ctrl-F5.
TStatusDef* BuildStatusDefs();
