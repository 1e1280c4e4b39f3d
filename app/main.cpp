// Korvantis: a desk assistant for shortwave listeners and radio amateurs.

#include <cstdio>
#include <memory>
#include <string>

#include "app/desk_app.h"
#include "app/random.h"
#include "app/star_saver.h"
#include "documents/printer_stream.h"
#include "platform/console_keyboard.h"
#include "platform/printer_port.h"
#include "platform/system_clock.h"
#include "records/record_rescue.h"
#include "terminal/signal_restore.h"
#include "terminal/terminal_device.h"

int main() {
    static TSystemClock clock;
    TTerminalOptions options = TTerminalOptions::FromEnvironment();
    options.Clock = &clock;
    options.ConsoleShift = ConsoleShiftState;
    std::string error;
    std::unique_ptr<TTerminalDevice> terminal = TTerminalDevice::Open(options, error);
    if (!terminal) {
        std::fprintf(stderr, "korvantis: %s\n", error.c_str());
        return 1;
    }
    Randomize();
    // The printer ("LPT1") is chosen once, when the program starts.
    std::unique_ptr<TPrinterPort> printer = OpenLpt1();
    UsePrinterPort(printer.get());
    // Unsaved records go to their rescue files when a signal ends the
    // program (the terminal hung up, the system shuts down).
    SignalRestoreSetEndingHook(RecordRescueWriteAll);
    {
        TDeskApp app(*terminal);
        // The saver lives for the whole run; it is shown only when the user
        // has been idle for five minutes.
        static TStarSaver saver(300);
        StarSaver = &saver;
        app.ShowProgramInfo();
        app.Run();
        if (saver.Owner) saver.Owner->Delete(&saver);
        app.Done();
    }
    // Leave with a cleared screen.
    TPoint size = terminal->Size();
    terminal->Present(TScreenBuffer(size.X, size.Y), TCursorState{});
    SignalRestoreSetEndingHook(nullptr);
    terminal->Close();
    UsePrinterPort(nullptr);
    return 0;
}
