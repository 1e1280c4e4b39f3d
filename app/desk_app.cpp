#include "app/desk_app.h"

#include "app/app_palettes.h"
#include "app/commands.h"
#include "app/main_menu.h"
#include "views/menu_bar.h"
#include "views/message_box.h"
#include "views/status_line.h"

TDeskApp::TDeskApp(TScreenDevice& device) : TApplication(device) { InitViews(); }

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
    r.A.Y = r.B.Y - 1;
    StatusLine = new TStatusLine(r, BuildStatusDefs());
}

void TDeskApp::GetEvent(TEvent& event) { TApplication::GetEvent(event); }

void TDeskApp::Idle() { TApplication::Idle(); }

void TDeskApp::ShowProgramInfo() { MessageBox(kProgramInfoText, mfInformation | mfOKButton); }

void TDeskApp::HandleEvent(TEvent& event) {
    TApplication::HandleEvent(event);
    if (event.What == evCommand && DispatchCommand(event.Message.Command)) ClearEvent(event);
}

// Runs the operation of a program command; false for commands that are
// left to the framework.
bool TDeskApp::DispatchCommand(uint16_t command) {
    switch (command) {
        case cmProgramInfo: ShowProgramInfo(); return true;
        default: return false;
    }
}

void TDeskApp::OpenCwAlphabet() {}
void TDeskApp::OpenQCodes() {}
void TDeskApp::OpenBandplan() {}
void TDeskApp::OpenSunspotChart() {}
void TDeskApp::OpenDxSchedule() {}
void TDeskApp::OpenSpellingAlphabet() {}
void TDeskApp::OpenQsoAbbreviations() {}
void TDeskApp::OpenCountryPrefixes() {}
void TDeskApp::OpenSinpoCode() {}
void TDeskApp::OpenRstCode() {}
