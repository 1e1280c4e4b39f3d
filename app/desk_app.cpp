/*
 * Runs the program's event flow on top of the framework's application class. GetEvent filters what
 * comes in: the star saver sees an event first, then help requests and unwanted mouse buttons are
 * dealt with. HandleEvent lets the framework act before DispatchCommand maps what is left to an
 * operation. Idle and GetEvent share AltHeld and OtherInput to recognise a lone tap of Alt.
 * StarSaver is set only after this object has been built, so its users here test it for null.
 */
#include "app/desk_app.h"

#include <algorithm>
#include <memory>

#include "app/app_palettes.h"
#include "app/color_configuration.h"
#include "app/commands.h"
#include "app/info_dialogs.h"
#include "app/main_menu.h"
#include "app/mouse_options_dialog.h"
#include "app/star_saver.h"
#include "app/stream_registration.h"
#include "core/keys.h"
#include "documents/print_menu.h"
#include "documents/report_forms.h"
#include "help/help_file.h"
#include "help/help_window.h"
#include "platform/command_interpreter.h"
#include "records/record_list_dialog.h"
#include "records/record_rescue.h"
#include "reference/glossary_dialog.h"
#include "reference/reference_views.h"
#include "reference/reference_window.h"
#include "reference/tables/glossary_topics.h"
#include "streams/dos_stream.h"
#include "views/menu_bar.h"
#include "views/message_box.h"
#include "views/status_line.h"

TDeskApp::TDeskApp(TScreenDevice& device) : TApplication(device), CommandInterpreter(RunCommandInterpreter) {
    // Called from this constructor's body, where virtual calls already reach the overrides of
    // TDeskApp; from the base constructor they would not.
    InitViews();
    RegisterStreamTypes();
}

// Returns a view into AppPalettes rather than a copy, so colours written by ShowColorDialog are
// seen at the next redraw.
std::string_view TDeskApp::GetPalette() const {
    const TAppPalette& p = AppPalettes[static_cast<size_t>(AppPalette)];
    return {reinterpret_cast<const char*>(p.data()), p.size()};
}

void TDeskApp::InitMenuBar() {
    TRect r = GetExtent();
    r.B.Y = r.A.Y + 1;
    MenuBar = new TMenuBar(r, BuildMainMenu());
}

void TDeskApp::InitStatusLine() {
    TRect r = GetExtent();
    // The lower bound is exclusive: on a screen of 25 rows the line covers only row 24, counted
    // from 0.
    r.A.Y = r.B.Y - 1;
    StatusLine = new TStatusLine(r, BuildStatusDefs());
}

bool HelpInUse = false;

bool AltKeyDown() { return Application && (Application->Device().ShiftState() & kbAltShift) != 0; }

void TDeskApp::GetEvent(TEvent& event) {
    TApplication::GetEvent(event);
    // This has to come first: an event that only wakes the screen is swallowed here and must
    // neither open help nor count as input below.
    if (StarSaver) StarSaver->WakeUp(event);
    // The help window runs inside ExecView, which fetches its events through GetEvent again;
    // HelpInUse keeps a further help request from opening a second window.
    if (event.What == evCommand && event.Message.Command == cmHelp && !HelpInUse) {
        ShowContextHelp(event);
    } else if (event.What == evMouseDown && event.Mouse.Buttons != mbLeftButton) {
        // Right, middle and two-button presses never reach a view.
        event.What = evNothing;
    }
    // Mouse events lie outside this mask, so they leave the Alt detection in Idle as it is.
    if (event.What & (evKeyDown | evMessage)) OtherInput = true;
}

void TDeskApp::ShowContextHelp(TEvent& event) {
    HelpInUse = true;
    auto* helpFile = new THelpFile(std::make_unique<TDosStream>(kHelpFileName, stOpenRead));
    if (helpFile->Stream().Status != stOk) {
        MessageBox("Helpfile not found.", mfError | mfOKButton);
        // No window has taken the file over on this path, so it is freed here.
        delete helpFile;
    } else {
        // The window owns the help file from here on.
        TView* window = ValidView(new THelpWindow(helpFile, GetHelpCtx()));
        if (window) {
            ExecView(window);
            delete window;
        }
        ClearEvent(event);
    }
    HelpInUse = false;
}

// Alt pressed and released alone sets AltHeld on one idle pass and posts cmMenu on a later one.
// With Alt-B the key sets OtherInput in between, so the release only clears both flags. The early
// return while Alt is down keeps OtherInput from being reset before the release is judged.
void TDeskApp::Idle() {
    TApplication::Idle();
    RecordRescueUpdate();
    if (StarSaver) StarSaver->Update();
    if (AltKeyDown()) {
        AltHeld = true;
        return;
    }
    // Alt was tapped alone: seen held, released, and no key or command came
    // in between.
    if (AltHeld && !OtherInput) {
        TEvent e = MakeMessageEvent(evCommand, cmMenu);
        PutEvent(e);
    }
    AltHeld = false;
    OtherInput = false;
}

// A negative timeout from the base counts as no limit. With -1 and a step due in 250 ms the result
// is 250; with 100 it stays 100. A step due in 3 ms is raised to 10, so a shown saver does not
// cause a stream of near-zero waits.
int TDeskApp::IdleTimeout() {
    int timeout = TApplication::IdleTimeout();
    if (!StarSaver) return timeout;
    // Wake for the star field's next step while it shows, else when it is
    // due to start; nothing else needs a timer.
    int due = StarSaver->Active ? std::max(StarSaver->MsUntilNextStep(), 10) : StarSaver->MsUntilStart();
    return timeout < 0 ? due : std::min(timeout, due);
}

void TDeskApp::ShowProgramInfo() { MessageBox(kProgramInfoText, mfInformation | mfOKButton); }

void TDeskApp::RunDosShell() {
    // Nothing is closed: the views stay as they are and are drawn afresh
    // when the terminal is back.
    Suspend();
    // The result is ignored on purpose of order: Resume must follow Suspend even when the
    // interpreter could not be started.
    CommandInterpreter(kShellGreeting);
    Resume();
    // The user was busy in the shell, not idle.
    if (StarSaver) StarSaver->NoteActivity();
}

void TDeskApp::HandleEvent(TEvent& event) {
    // The framework goes first, so a command it has already cleared is not dispatched again; one
    // that nobody knows stays uncleared.
    TApplication::HandleEvent(event);
    if (event.What == evCommand && DispatchCommand(event.Message.Command)) ClearEvent(event);
}

// Runs the operation of a program command; false for commands that are
// left to the framework.
bool TDeskApp::DispatchCommand(uint16_t command) {
    switch (command) {
        case cmProgramInfo: ShowProgramInfo(); return true;
        case cmLogbook: OpenRecordFile("freqsi.dat"); return true;
        case cmStations: OpenRecordFile("statsi.dat"); return true;
        case cmQslCards: OpenRecordFile("qslcardi.dat"); return true;
        case cmPrintMenu: RunPrintMenu(); return true;
        case cmQuickHelp: ShowQuickHelp(); return true;
        case cmContact: ShowContact(); return true;
        case cmEmailContact: ShowEmailContact(); return true;
        case cmShell: RunDosShell(); return true;
        case cmMouseOptions: ShowMouseOptions(); return true;
        case cmColors: ShowColorDialog(); return true;
        case cmCwAlphabet: OpenCwAlphabet(); return true;
        case cmQCodes: OpenQCodes(); return true;
        case cmBandplan: OpenBandplan(); return true;
        case cmSunspots: OpenSunspotChart(); return true;
        case cmDxSchedule: OpenDxSchedule(); return true;
        case cmSpellingAlphabet: OpenSpellingAlphabet(); return true;
        case cmCountryPrefixes: OpenCountryPrefixes(); return true;
        case cmQsoAbbreviations: OpenQsoAbbreviations(); return true;
        case cmSinpoCode: OpenSinpoCode(); return true;
        case cmRstCode: OpenRstCode(); return true;
        default: break;
    }
    // Report forms and glossary topics are found by command in their own tables, so a new row
    // there needs no case above. A null result means the command is not in that table.
    if (const TReportForm* form = FindReportForm(command)) {
        OpenReportFormCommand(*form);
        return true;
    }
    if (const TGlossaryTopic* topic = FindGlossaryTopic(command)) {
        ShowGlossaryTopic(*topic);
        return true;
    }
    return false;
}

void TDeskApp::RunPrintMenu() {
    // An empty result means nothing was chosen, and nothing is printed. Going through
    // DispatchCommand keeps one mapping from command to window.
    const std::optional<uint16_t> choice = ExecPrintMenu();
    // A sheet's reference window opens as its command in the menu opens it.
    if (choice) PrintMenuEntry(*choice, [this](uint16_t command) { DispatchCommand(command); });
}

void TDeskApp::OpenCwAlphabet() { OpenReferenceWindow<TCwAlphabetView>(); }
void TDeskApp::OpenQCodes() { OpenReferenceWindow<TQCodesView>(); }
void TDeskApp::OpenBandplan() { OpenReferenceWindow<TBandplanView>(); }
void TDeskApp::OpenSunspotChart() { OpenReferenceWindow<TSunspotChartView>(); }
void TDeskApp::OpenDxSchedule() { OpenReferenceWindow<TDxScheduleView>(); }
void TDeskApp::OpenSpellingAlphabet() { OpenReferenceWindow<TSpellingAlphabetView>(); }
void TDeskApp::OpenQsoAbbreviations() { OpenReferenceWindow<TQsoAbbreviationsView>(); }
void TDeskApp::OpenCountryPrefixes() { OpenReferenceWindow<TCountryPrefixesView>(); }
void TDeskApp::OpenSinpoCode() { OpenReferenceWindow<TSinpoView>(); }
void TDeskApp::OpenRstCode() { OpenReferenceWindow<TRstView>(); }
