#pragma once

#include "views/program.h"

// The program's application object: the menu bar and status line, the
// palette, the command dispatcher and the event filter.
class TDeskApp : public TApplication {
public:
    explicit TDeskApp(TScreenDevice& device);

    // The Alt key was found held at the last idle check.
    bool AltHeld = false;
    // A key or message event was fetched since the last idle check that found
    // Alt released.
    bool OtherInput = false;

    void GetEvent(TEvent& event) override;
    std::string_view GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    void Idle() override;
    int IdleTimeout() override;
    void InitMenuBar() override;
    void InitStatusLine() override;

    // The reference windows, one operation per table.
    virtual void OpenCwAlphabet();
    virtual void OpenQCodes();
    virtual void OpenBandplan();
    virtual void OpenSunspotChart();
    virtual void OpenDxSchedule();
    virtual void OpenSpellingAlphabet();
    virtual void OpenQsoAbbreviations();
    virtual void OpenCountryPrefixes();
    virtual void OpenSinpoCode();
    virtual void OpenRstCode();

    // The print menu (F7): the chosen sheet or report form is printed.
    void RunPrintMenu();

    // Shows the information box with the program's name and version.
    void ShowProgramInfo();

    // Hands the terminal to the command interpreter until it ends, then
    // brings the screen back as it was.
    void RunDosShell();
    // What runs the command interpreter: writes the greeting, runs it and
    // waits for it; false when it could not be started.
    bool (*CommandInterpreter)(std::string_view greeting);

private:
    bool DispatchCommand(uint16_t command);
    void ShowContextHelp(TEvent& event);
};

// Whether an Alt key is held, as far as the terminal lets the program know.
bool AltKeyDown();

// True while the help window is open.
extern bool HelpInUse;

// The help file, looked for in the current directory.
inline constexpr char kHelpFileName[] = "KORVHELP.HLP";

// Written on the plain terminal before the command interpreter starts.
inline constexpr char kShellGreeting[] = "Back to Korvantis with EXIT...";

// The text of the program information box.
inline constexpr char kProgramInfoText[] = "\x03K O R V A N T I S   1.1";
