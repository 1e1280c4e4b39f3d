#include "app/main_menu.h"

#include "app/commands.h"
#include "app/menu_rows.h"
#include "core/keys.h"
#include "views/status_line.h"

namespace {

using K = TMenuRow::Kind;

// The menu bar, title by title, in display order.
constexpr TMenuRow kMainMenu[] = {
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
    {K::Item, "Amateurs", nullptr, 0, cmGlossaryAmateurs, hcGlossary},
    {K::Item, "ARRL", nullptr, 0, cmGlossaryArrl, hcGlossary},
    {K::Item, "CB", nullptr, 0, cmGlossaryCb, hcGlossary},
    {K::Item, "CCITT", nullptr, 0, cmGlossaryCcitt, hcGlossary},
    {K::Item, "CW", nullptr, 0, cmGlossaryCw, hcGlossary},
    {K::Item, "Dipole antenna", nullptr, 0, cmGlossaryDipole, hcGlossary},
    {K::Item, "DX", nullptr, 0, cmGlossaryDx, hcGlossary},
    {K::Item, "HAM", nullptr, 0, cmGlossaryHam, hcGlossary},
    {K::Item, "Ionosphere", nullptr, 0, cmGlossaryIonosphere, hcGlossary},
    {K::Item, "IRC", nullptr, 0, cmGlossaryIrc, hcGlossary},
    {K::Item, "Longwire antenna", nullptr, 0, cmGlossaryLongwire, hcGlossary},
    {K::Item, "Packet Radio", nullptr, 0, cmGlossaryPacketRadio, hcGlossary},
    {K::Item, "RTTY", nullptr, 0, cmGlossaryRtty, hcGlossary},
    {K::Item, "SSB", nullptr, 0, cmGlossarySsb, hcGlossary},
    {K::Item, "Sun activity", nullptr, 0, cmGlossarySunActivity, hcGlossary},
    {K::Item, "SWL", nullptr, 0, cmGlossarySwl, hcGlossary},
    {K::Item, "UTC", nullptr, 0, cmGlossaryUtc, hcGlossary},
    {K::Item, "Wave propagation", nullptr, 0, cmGlossaryPropagation, hcGlossary},
    {K::Item, "Weather", nullptr, 0, cmGlossaryWeather, hcGlossary},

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

}  // namespace

TMenu* BuildMainMenu() { return BuildMenu(kMainMenu); }

TStatusDef* BuildStatusDefs() {
    return NewStatusDef(
        0, 0xFFFF,
        NewStatusKey("~F1~ Help", kbF1, cmHelp,
                     NewStatusKey("~Alt~ Menu", kbF10, cmMenu,
                                  NewStatusKey("", kbAltX, cmQuit, NewStatusKey("", kbCtrlF5, cmResize, nullptr)))),
        nullptr);
}
