#include <gtest/gtest.h>

#include <string>

#include "app/app_palettes.h"
#include "app/color_configuration.h"
#include "app/commands.h"
#include "app/desk_app.h"
#include "core/keys.h"
#include "screen_text.h"
#include "support/app_harness.h"
#include "views/color_dialog.h"
#include "views/color_group_list.h"
#include "views/color_item_list.h"
#include "views/desktop.h"
#include "views/dialog.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// The dialog sits centred on the 80 x 23 desktop below the menu bar.
constexpr int kLeft = 9;
constexpr int kTop = 3;

// Puts the built-in palettes back after a test changed them.
class ColorDialogTest : public testing::Test {
protected:
    void SetUp() override { saved_ = AppPalettes; }
    void TearDown() override { AppPalettes = saved_; }

public:
    static const TAppPalette& BuiltIn(int selector) { return StandardAppPalette(selector); }

private:
    std::array<TAppPalette, 3> saved_;
};

// Window, Configuration, Screen & Colours.
void OpenDialog(THarness& h) {
    h.Device.PushKey(kbAltW);
    h.Device.PushKey(kbEnd);
    h.Device.PushKey(kbEnter);
    h.Device.PushText("s");
}

}  // namespace

TEST_F(ColorDialogTest, LayoutAsDrawn) {
    THarness h;
    std::vector<std::string> rows;
    OpenDialog(h);
    h.Device.PushAction([&] {
        h.App->Paint();
        rows = ScreenRect(h.Device.Screen(), kLeft, kTop, 61, 18);
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    // "Desktop"/"Color" is entry 32, black on light gray: the black
    // foreground and the light gray background are marked.
    const std::vector<std::string> expected = {
        "╔═[■]═════════════════════ Colors ══════════════════════════╗",
        "║                                                           ║",
        "║  Group             Item                    Foreground     ║",
        "║   Desktop       ▲   Color              ▲   █◘██████████   ║",
        "║   Menus         ■                      ▓   ████████████   ║",
        "║   Dialogs/Calc  ▒                      ▓   ████████████   ║",
        "║                 ▒                      ▓   ████████████   ║",
        "║                 ▒                      ▓                  ║",
        "║                 ▒                      ▓   Background     ║",
        "║                 ▒                      ▓   ████████████   ║",
        "║                 ▒                      ▓   ██████████◘█   ║",
        "║                 ▒                      ▓                  ║",
        "║                 ▒                      ▓  Text Text Text  ║",
        "║                 ▼                      ▼  Text Text Text  ║",
        "║                                                           ║",
        "║                                       OK   ▄    Cancel ▄  ║",
        "║                                     ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀  ║",
        "╚═══════════════════════════════════════════════════════════╝",
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
}

TEST_F(ColorDialogTest, GroupsAndItemsAsOffered) {
    struct Row {
        const char* group;
        const char* item;
        int entry;
    };
    const Row table[] = {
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
    // Read back through the dialog's two lists: each group focused in turn,
    // its items as the item list shows them.
    THarness h;
    TColorDialog dialog("", BuildColorGroups());
    std::vector<std::string> seen;
    for (int g = 0; g < dialog.GroupList->Range; ++g) {
        dialog.GroupList->FocusItem(g);
        for (int i = 0; i < dialog.ItemList->Range; ++i)
            seen.push_back(dialog.GroupList->GetText(g, 40) + "/" + dialog.ItemList->GetText(i, 40) + "/" +
                           std::to_string(ColorItemAt(dialog.ItemList->Items, i)->Index));
    }
    std::vector<std::string> expected;
    for (const Row& r : table) expected.push_back(std::string(r.group) + "/" + r.item + "/" + std::to_string(r.entry));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dialog.GroupList->Range, 3);
}

namespace {

// What a colour dialog run did: the palette after it and the attribute of
// a few cells of the screen.
struct TRun {
    TAppPalette palette;
    uint8_t menuBar = 0;   // 'p' of Applications
    uint8_t desktop = 0;   // the background pattern
    uint8_t inactive = 0;  // the frame of a dialog behind the active one
};

// Opens the dialog over two dialogs of the desktop, types keys in it and
// records the outcome.
TRun RunDialog(const std::vector<uint16_t>& keys) {
    THarness h;
    Desktop->Insert(new TDialog(TRect(0, 0, 8, 4), "Back"));
    Desktop->Insert(new TDialog(TRect(70, 18, 78, 22), "Front"));
    OpenDialog(h);
    for (uint16_t k : keys) h.Device.PushKey(k);
    h.Pump();
    TRun run;
    run.palette = AppPalettes[0];
    run.menuBar = h.Attr(7, 0);
    run.desktop = h.Attr(2, 20);
    run.inactive = h.Attr(0, 1);
    return run;
}

}  // namespace

TEST_F(ColorDialogTest, OkWritesTheCopyBackAndRedrawsCancelChangesNothing) {
    const TAppPalette builtIn = AppPalettes[0];
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        int changedEntry;  // 0 for none
        uint8_t value;
    };
    const Case cases[] = {
        // Menus, Normal (the first item), foreground one to the right, OK.
        {"Menus/Normal, OK", {kbDown, kbTab, kbTab, kbRight, kbEnter}, 2, 0x71},
        // The background one to the left: light gray to brown.
        {"Menus/Normal background, OK", {kbDown, kbTab, kbTab, kbTab, kbLeft, kbEnter}, 2, 0x60},
        {"Menus/Normal, Esc", {kbDown, kbTab, kbTab, kbRight, kbEsc}, 0, 0},
        {"Desktop/Color, OK", {kbTab, kbTab, kbRight, kbRight, kbEnter}, 32, 0x72},
        {"Desktop/Color, Esc", {kbTab, kbTab, kbRight, kbEsc}, 0, 0},
    };
    for (const auto& c : cases) {
        AppPalettes[0] = builtIn;
        TRun run = RunDialog(c.keys);
        TAppPalette expected = builtIn;
        if (c.changedEntry) expected[static_cast<size_t>(c.changedEntry - 1)] = c.value;
        EXPECT_EQ(run.palette, expected) << c.what;
        // The menu bar shows entry 2 at once; the desktop keeps entry 1.
        EXPECT_EQ(run.menuBar, expected[1]) << c.what;
        EXPECT_EQ(run.desktop, builtIn[0]) << c.what;
        EXPECT_EQ(run.inactive, expected[31]) << c.what;
    }
}

TEST_F(ColorDialogTest, MonochromeScreenOffersTheFourAttributes) {
    THarness h;
    h.Device.SetDisplayKind(TDisplayKind::Monochrome);
    h.App = nullptr;
    h.App = std::make_unique<TDeskApp>(h.Device);
    ASSERT_EQ(AppPalette, apMonochrome);
    std::vector<std::string> rows;
    OpenDialog(h);
    // Desktop/Color is inverse on a monochrome screen.
    h.Device.PushAction([&] {
        h.App->Paint();
        rows = ScreenRect(h.Device.Screen(), kLeft + 44, kTop + 2, 16, 5);
    });
    h.Device.PushKey(kbTab);
    h.Device.PushKey(kbTab);
    h.Device.PushKey(kbUp);  // underline
    h.Device.PushKey(kbEnter);
    h.Pump();
    const std::vector<std::string> expected = {
        " Color          ", " ( ) Normal     ", " ( ) Highlight  ", " ( ) Underline  ", " (•) Inverse    ",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(AppPalettes[2][31], 0x01);
    EXPECT_EQ(AppPalettes[0], ColorDialogTest::BuiltIn(0));
    EXPECT_EQ(AppPalettes[1], ColorDialogTest::BuiltIn(1));
}
