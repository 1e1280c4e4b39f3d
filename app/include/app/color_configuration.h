#pragma once

#include <cstdint>
#include <span>

struct TColorGroup;

// One colour the user may change: its group and name in the colour dialog
// and the entry (from 1) of the application palette it edits.
struct TColorChoice {
    const char* Group;
    const char* Item;
    uint8_t Entry;
};

// The choices in the order the dialog shows them; a group's items follow
// each other.
std::span<const TColorChoice> ColorChoices();

// The colour dialog's groups and items, built from the choices.
TColorGroup* BuildColorGroups();

// Lets the user change the colours of the palette in force for the rest of
// the run: OK writes the edited copy back and redraws everything; Cancel
// leaves it as it was.
void ShowColorDialog();
