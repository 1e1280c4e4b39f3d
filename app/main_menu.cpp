/*
 * Holds the menu bar and the status line as tables and turns them into the framework's structures.
 * The menu is joined from three parts: the fixed menus up to the Glossary title, one row per
 * glossary topic, and the fixed menus after it. BuildMenu derives the nesting from row order
 * alone, so the place of a row decides which menu it lands in. The commands given here are carried
 * out by TDeskApp or left to the framework.
 */
#include "app/main_menu.h"

#include <iterator>
#include <vector>

#include "app/commands.h"
#include "app/menu_rows.h"
#include "core/keys.h"
#include "reference/tables/glossary_topics.h"
#include "views/status_line.h"

namespace {

using K = TMenuRow::Kind;

// The menu bar, title by title, in display order, up to the title of the
// Glossary menu.
constexpr TMenuRow kMenusToGlossary[] = {
    // The first menu is titled with the smiley face ☻ (character 2).
    {K::Title, "~☻~", nullptr, 0, 0, hcNoContext},
    {K::Item, "~P~rogram info", "F9", kbF9, cmProgramInfo, hcNoContext},
    {K::Item, "~Q~uick help...", "Shift-F1", kbShiftF1, cmQuickHelp, hcQuickHelp},
    {K::Line, "", nullptr, 0, 0, 0},
    {K::Item, "~C~ontact...", "Shift-F9", kbShiftF9, cmContact, hcNoContext},
    {K::Item, "~E~-mail contact...", "Ctrl-F9", kbCtrlF9, cmEmailContact, hcNoContext},

    {K::Title, "~A~pplications", nullptr, 0, 0, hcApplications},
    {K::Item, "~L~ogbook", "F2", kbF2, cmLogbook, hcLogbook},
    {K::Item, "~S~tations", "F3", kbF3, cmStations, hcStations},
    {K::Item, "~Q~SL-cards", "F4", kbF4, cmQslCards, hcQslCards},
    {K::Line, "", nullptr, 0, 0, 0},
    {K::Item, "QSL-standard postcard", nullptr, 0, cmQslPostcard, hcReportForms},
    {K::Item, "Reception report -> english", nullptr, 0, cmReportEnglish, hcReportForms},
    {K::Item, "Reception report -> german", nullptr, 0, cmReportGerman, hcReportForms},
    {K::Item, "Reception report -> french", nullptr, 0, cmReportFrench, hcReportForms},
    {K::Item, "Reception report -> spanish", nullptr, 0, cmReportSpanish, hcReportForms},
    {K::Item, "Reception report -> portuguese", nullptr, 0, cmReportPortuguese, hcReportForms},
    {K::Line, "", nullptr, 0, 0, 0},
    {K::Item, "Print menu", "F7", kbF7, cmPrintMenu, hcPrintMenu},
    {K::Line, "", nullptr, 0, 0, 0},
    {K::Item, "~D~OS shell", nullptr, 0, cmShell, hcShell},
    {K::Item, "Quit to DOS", "Alt-X", kbAltX, cmQuit, hcQuit},

    {K::Title, "~P~ractical help", nullptr, 0, 0, hcPracticalHelp},
    {K::Item, "Shortwave ~b~andplan", "Alt-B", kbAltB, cmBandplan, hcPracticalHelp},
    {K::Item, "DX-schedule", "Alt-T", kbAltT, cmDxSchedule, hcPracticalHelp},
    {K::Item, "S~u~nspots chart", "Alt-U", kbAltU, cmSunspots, hcPracticalHelp},
    {K::Item, "S~I~NPO-code", "Alt-I", kbAltI, cmSinpoCode, hcPracticalHelp},
    {K::Item, "~R~ST-code", "Alt-R", kbAltR, cmRstCode, hcPracticalHelp},
    {K::Item, "Spe~l~ling alphabet", "Alt-L", kbAltL, cmSpellingAlphabet, hcPracticalHelp},
    {K::Item, "CW alp~h~abet", "Alt-H", kbAltH, cmCwAlphabet, hcPracticalHelp},
    {K::Item, "QSO abbre~v~iations", "Alt-V", kbAltV, cmQsoAbbreviations, hcPracticalHelp},
    {K::Item, "~Q~-codes for HAMs", "Alt-Q", kbAltQ, cmQCodes, hcPracticalHelp},
    {K::Item, "~C~ountry prefixes", "Alt-C", kbAltC, cmCountryPrefixes, hcPracticalHelp},

    {K::Title, "~G~lossary", nullptr, 0, 0, hcGlossary},
};

// The menus after the Glossary menu, whose items are the glossary topics.
constexpr TMenuRow kMenusAfterGlossary[] = {
    {K::Title, "~W~indow", nullptr, 0, 0, hcWindowMenu},
    {K::Item, "~M~ove", "F5", kbF5, cmResize, hcMove},
    {K::Item, "~N~ext", "F6", kbF6, cmNext, hcNext},
    {K::Item, "~P~revious", "Shift-F6", kbShiftF6, cmPrev, hcPrevious},
    {K::Item, "~C~lose", "ESC", kbEsc, cmClose, hcClose},
    {K::Line, "", nullptr, 0, 0, 0},
    {K::SubMenu, "C~o~nfiguration", nullptr, 0, 0, hcConfiguration},
    {K::Item, "~S~creen & Colours", nullptr, 0, cmColors, hcColors},
    {K::Item, "~M~ouse", nullptr, 0, cmMouseOptions, hcMouseOptions},
    {K::End, "", nullptr, 0, 0, 0},
};

// The keys of the status line in every help context.
constexpr TStatusRow kStatusKeys[] = {
    {"~F1~ Help", kbF1, cmHelp},
    {"~Alt~ Menu", kbF10, cmMenu},
    {"", kbAltX, cmQuit},
    {"", kbCtrlF5, cmResize},
};

}  // namespace

// Depends on the Glossary title being the last row of the first table: whatever follows it becomes
// an item of that menu. A row added below that title would therefore appear ahead of the topics.
TMenu* BuildMainMenu() {
    std::vector<TMenuRow> rows(std::begin(kMenusToGlossary), std::end(kMenusToGlossary));
    // Each row stores only a pointer into the topic's MenuText, so the topics must stay alive and
    // unchanged until BuildMenu has read the rows. The topics have no shortcut key and share one
    // help context; their commands reach FindGlossaryTopic in TDeskApp::DispatchCommand.
    for (const TGlossaryTopic& topic : GlossaryTopics())
        rows.push_back({K::Item, topic.MenuText.c_str(), nullptr, 0, topic.Command, hcGlossary});
    // This part starts with the Window title, which closes the Glossary level, and finishes with
    // an End row, which closes the Configuration submenu.
    rows.insert(rows.end(), std::begin(kMenusAfterGlossary), std::end(kMenusAfterGlossary));
    // The vector is gone once this returns, so the finished tree must not point into it.
    return BuildMenu(rows);
}

// One definition spans 0 to 0xFFFF, the whole range of a 16-bit help context, so there is no next
// definition to link. The "Alt" label is bound to F10 here; a tap of Alt itself is recognised in
// TDeskApp::Idle, which posts the same cmMenu.
TStatusDef* BuildStatusDefs() { return NewStatusDef(0, 0xFFFF, BuildStatusKeys(kStatusKeys), nullptr); }
