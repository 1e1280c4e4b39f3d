#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/desk_app.h"
#include "core/keys.h"
#include "screen_text.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/menu_bar.h"
#include "views/window.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// Letters for the menu colours of the colour palette.
char MenuColor(uint8_t attr) {
    switch (attr) {
        case 0x70: return 'n';  // normal
        case 0x74: return 'k';  // shortcut letter
        case 0x78: return 'd';  // disabled
        case 0x20: return 'S';  // selected
        case 0x24: return 'K';  // selected shortcut
        case 0x28: return 'D';  // selected disabled
        default: return '?';
    }
}

// Opens the menu with F10, moves right to menu number `index`, drops its
// box down, and returns the rows of the box.
std::vector<std::string> OpenBox(THarness& h, int index, int x, int width, int height) {
    std::vector<std::string> rows;
    h.Device.PushKey(kbF10);
    for (int i = 0; i < index; ++i) h.Device.PushKey(kbRight);
    h.Device.PushKey(kbDown);
    h.Device.PushAction([&] {
        h.App->Paint();
        rows = ScreenRect(h.Device.Screen(), x, 1, width, height);
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    return rows;
}

}  // namespace

TEST(MenuBar, TitlesAndColors) {
    THarness h;
    EXPECT_EQ(h.Row(0), "  ☻  Applications  Practical help  Glossary  Window" + std::string(29, ' '));
    EXPECT_EQ(AttrRow(h.Device.Screen(), 0, 0, 52, MenuColor), "nnknnknnnnnnnnnnnnnknnnnnnnnnnnnnnnknnnnnnnnnknnnnnn");
}

TEST(MenuBar, EveryBoxWithItsKeyTexts) {
    struct Case {
        int index;
        int x;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0,
         0,
         {" ┌────────────────────────────┐ ", " │ Program info            F9 │ ", " │ Quick help...     Shift-F1 │ ",
          " ├────────────────────────────┤ ", " │ Contact...        Shift-F9 │ ", " │ E-mail contact...  Ctrl-F9 │ ",
          " └────────────────────────────┘ "}},
        {1,
         3,
         {" ┌────────────────────────────────┐ ", " │ Logbook                     F2 │ ",
          " │ Stations                    F3 │ ", " │ QSL-cards                   F4 │ ",
          " ├────────────────────────────────┤ ", " │ QSL-standard postcard          │ ",
          " │ Reception report -> english    │ ", " │ Reception report -> german     │ ",
          " │ Reception report -> french     │ ", " │ Reception report -> spanish    │ ",
          " │ Reception report -> portuguese │ ", " ├────────────────────────────────┤ ",
          " │ Print menu                  F7 │ ", " ├────────────────────────────────┤ ",
          " │ DOS shell                      │ ", " │ Quit to DOS              Alt-X │ ",
          " └────────────────────────────────┘ "}},
        {2,
         17,
         {" ┌───────────────────────────┐ ", " │ Shortwave bandplan  Alt-B │ ", " │ DX-schedule         Alt-T │ ",
          " │ Sunspots chart      Alt-U │ ", " │ SINPO-code          Alt-I │ ", " │ RST-code            Alt-R │ ",
          " │ Spelling alphabet   Alt-L │ ", " │ CW alphabet         Alt-H │ ", " │ QSO abbreviations   Alt-V │ ",
          " │ Q-codes for HAMs    Alt-Q │ ", " │ Country prefixes    Alt-C │ ", " └───────────────────────────┘ "}},
        {3, 33, {" ┌──────────────────┐ ", " │ Amateurs         │ ", " │ ARRL             │ ", " │ CB               │ ",
                 " │ CCITT            │ ", " │ CW               │ ", " │ Dipole antenna   │ ", " │ DX               │ ",
                 " │ HAM              │ ", " │ Ionosphere       │ ", " │ IRC              │ ", " │ Longwire antenna │ ",
                 " │ Packet Radio     │ ", " │ RTTY             │ ", " │ SSB              │ ", " │ Sun activity     │ ",
                 " │ SWL              │ ", " │ UTC              │ ", " │ Wave propagation │ ", " │ Weather          │ ",
                 " └──────────────────┘ "}},
        {4,
         43,
         {" ┌────────────────────┐ ", " │ Move            F5 │ ", " │ Next            F6 │ ",
          " │ Previous  Shift-F6 │ ", " │ Close          ESC │ ", " ├────────────────────┤ ",
          " │ Configuration    ► │ ", " └────────────────────┘ "}},
    };
    for (const auto& c : cases) {
        THarness h;
        int width = static_cast<int>(Cp850FromUtf8(c.rows[0]).size());
        EXPECT_EQ(OpenBox(h, c.index, c.x, width, static_cast<int>(c.rows.size())), c.rows) << "menu " << c.index;
    }
}

TEST(MenuBar, WindowCommandsAreGreyedWithoutAWindow) {
    THarness h;
    h.Device.PushKey(kbF10);
    for (int i = 0; i < 4; ++i) h.Device.PushKey(kbRight);
    h.Device.PushKey(kbDown);
    h.Device.PushAction([&] {
        h.App->Paint();
        const TScreenBuffer& s = h.Device.Screen();
        // Move is highlighted but disabled; Next, Previous and Close are
        // grey; Configuration is enabled with its shortcut letter.
        EXPECT_EQ(AttrRow(s, 2, 46, 4, MenuColor), "DDDD");
        EXPECT_EQ(AttrRow(s, 3, 46, 4, MenuColor), "dddd");
        EXPECT_EQ(AttrRow(s, 5, 46, 5, MenuColor), "ddddd");
        EXPECT_EQ(AttrRow(s, 7, 46, 3, MenuColor), "nkn");
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
}

TEST(MenuBar, HotKeysAltLettersAndTheFirstMenu) {
    THarness h;
    // Alt-A drops the Applications box down at once.
    h.Device.PushKey(kbAltA);
    h.Device.PushAction([&] {
        h.App->Paint();
        EXPECT_EQ(ScreenRect(h.Device.Screen(), 0, 2, 14, 1)[0], "░░░ │ Logbook ");
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(ScreenRect(h.Device.Screen(), 0, 2, 9, 1)[0], "░░░░░░░░░");
    // No Alt letter reaches the first menu; F10 does, with the arrows.
    EXPECT_FALSE(MenuBar->FindItem('\x02') == nullptr);
    EXPECT_EQ(MenuBar->FindItem('P')->Name, "~P~ractical help");
}

TEST(MenuBar, HelpContextFollowsTheHighlightedItem) {
    struct Case {
        std::vector<uint16_t> keys;
        uint16_t expected;
    };
    const Case cases[] = {
        {{kbF10}, hcNoContext},              // the first menu's title
        {{kbF10, kbRight}, hcApplications},  // Applications, box closed
        {{kbAltA}, hcLogbook},               // Logbook highlighted
        {{kbAltA, kbDown}, hcStations},
        {{kbAltA, kbUp}, hcQuit},  // up wraps to the last item
        {{kbAltP}, hcPracticalHelp},
        {{kbAltG, kbEnd}, hcGlossary},
        {{kbAltW, kbEnd}, hcConfiguration},
        {{kbAltW, kbEnd, kbEnter}, hcColors},  // the submenu's first item
        {{kbF10, kbDown}, hcNoContext},        // Program info
        {{kbF10, kbDown, kbDown}, hcQuickHelp},
    };
    for (const auto& c : cases) {
        // A menu remembers its last item, so every case starts afresh.
        THarness h;
        for (uint16_t k : c.keys) h.Device.PushKey(k);
        uint16_t seen = 0xFFFF;
        h.Device.PushAction([&] { seen = h.App->GetHelpCtx(); });
        h.Device.PushKey(kbEsc);
        h.Device.PushKey(kbEsc);
        h.Device.PushKey(kbEsc);
        h.Pump();
        EXPECT_EQ(seen, c.expected) << c.keys.size();
    }
}

TEST(MenuBar, MouseOpensAMenuAndChoosesAnItem) {
    THarness h;
    // Press on "Practical help", release there: the box stays open.
    h.Device.PushClick(20, 0);
    h.Device.PushAction([&] {
        h.App->Paint();
        EXPECT_EQ(ScreenRect(h.Device.Screen(), 17, 2, 22, 1)[0], " │ Shortwave bandplan ");
    });
    // A click on its first item chooses it.
    h.Device.PushClick(25, 2);
    h.Pump();
    ASSERT_NE(Desktop->Current, nullptr);
    EXPECT_EQ(dynamic_cast<TWindow*>(Desktop->Current)->Title, "Shortwave bandplan");
    // A click outside a menu closes it without a choice.
    h.Device.PushClick(20, 0);
    h.Device.PushClick(70, 20);
    h.Pump();
    EXPECT_EQ(TView::TheTopView, nullptr);
    EXPECT_EQ(Desktop->SubViews().size(), 2u);
}
