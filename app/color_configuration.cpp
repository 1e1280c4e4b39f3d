/*
 * Lets the user edit chosen entries of the palette in force. A constant table of choices is turned
 * into linked lists of groups and items, which the colour dialog receives when it is built. The
 * palette itself travels separately, as a length-prefixed byte record that is copied into the
 * dialog and copied back unless the user cancels. The table relies on the rows of one group
 * standing together.
 */
#include "app/color_configuration.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "app/app_palettes.h"
#include "views/color_dialog.h"
#include "views/color_items.h"
#include "views/desktop.h"
#include "views/program.h"

namespace {

// "Desktop" edits entry 32, the frame of a gray dialog that is not active,
// not the desktop's own background (entry 1). Window colours, entries
// 61-63 and the help colours are not offered.
constexpr TColorChoice kColorChoices[] = {
    {"Desktop", "Color", 32},
    {"Menus", "Normal", 2},
    {"Menus", "Disabled", 3},
    {"Menus", "Shortcut", 4},
    {"Menus", "Selected", 5},
    {"Menus", "Selected disabled", 6},
    {"Menus", "Shortcut selected", 7},
    {"Dialogs/Calc", "Frame/background", 33},
    {"Dialogs/Calc", "Frame icons", 34},
    {"Dialogs/Calc", "Scroll bar page", 35},
    {"Dialogs/Calc", "Scroll bar icons", 36},
    {"Dialogs/Calc", "Static text", 37},
    {"Dialogs/Calc", "Label normal", 38},
    {"Dialogs/Calc", "Label selected", 39},
    {"Dialogs/Calc", "Label shortcut", 40},
    {"Dialogs/Calc", "Button normal", 41},
    {"Dialogs/Calc", "Button default", 42},
    {"Dialogs/Calc", "Button selected", 43},
    {"Dialogs/Calc", "Button disabled", 44},
    {"Dialogs/Calc", "Button shortcut", 45},
    {"Dialogs/Calc", "Button shadow", 46},
    {"Dialogs/Calc", "Cluster normal", 47},
    {"Dialogs/Calc", "Cluster selected", 48},
    {"Dialogs/Calc", "Cluster shortcut", 49},
    {"Dialogs/Calc", "Input normal", 50},
    {"Dialogs/Calc", "Input selected", 51},
    {"Dialogs/Calc", "Input arrow", 52},
    {"Dialogs/Calc", "History button", 53},
    {"Dialogs/Calc", "History sides", 54},
    {"Dialogs/Calc", "History bar page", 55},
    {"Dialogs/Calc", "History bar icons", 56},
    {"Dialogs/Calc", "List normal", 57},
    {"Dialogs/Calc", "List focused", 58},
    {"Dialogs/Calc", "List selected", 59},
    {"Dialogs/Calc", "List divider", 60},
};

}  // namespace

std::span<const TColorChoice> ColorChoices() { return kColorChoices; }

// Builds both lists in one pass by keeping the address of the link to fill next, so rows stay in
// table order and no list is searched for its end.
TColorGroup* BuildColorGroups() {
    TColorGroup* groups = nullptr;
    TColorGroup** groupTail = &groups;
    TColorItem** itemTail = nullptr;
    std::string_view current;
    for (const TColorChoice& c : kColorChoices) {
        // Testing groups makes the first row open a group whatever its name, so itemTail is set
        // before it is used. A name that came back after another group would open a second group
        // of that name. The step from "Desktop" to "Menus" fills the Next link of the Desktop
        // group and restarts itemTail at the Items of the new one.
        if (!groups || current != c.Group) {
            *groupTail = ColorGroup(c.Group, nullptr);
            itemTail = &(*groupTail)->Items;
            groupTail = &(*groupTail)->Next;
            current = c.Group;
        }
        *itemTail = ColorItem(c.Item, c.Entry);
        itemTail = &(*itemTail)->Next;
    }
    return groups;
}

void ShowColorDialog() {
    if (!Application || !Desktop) return;
    auto* dialog = static_cast<TColorDialog*>(Application->ValidView(new TColorDialog("", BuildColorGroups())));
    if (!dialog) return;
    TAppPalette& palette = AppPalettes[static_cast<size_t>(AppPalette)];
    uint8_t rec[256];
    // Byte 0 holds the length and the colours follow, so entry n of the palette lies at rec[n].
    // The length has to fit in one byte.
    rec[0] = static_cast<uint8_t>(palette.size());
    std::memcpy(rec + 1, palette.data(), palette.size());
    dialog->SetData(rec);
    if (Desktop->ExecView(dialog) != cmCancel) {
        dialog->GetData(rec);
        // The smaller of the two lengths is used, so a changed length byte cannot make the copy
        // run past the palette.
        std::memcpy(palette.data(), rec + 1, std::min<size_t>(rec[0], palette.size()));
        Application->Redraw();
    }
    delete dialog;
}
