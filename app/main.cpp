// Korvantis: a desk assistant for shortwave listeners and radio amateurs.

#include <cstdio>
#include <memory>
#include <string>

#include "app/desk_app.h"
#include "terminal/terminal_device.h"

int main() {
    std::string error;
    std::unique_ptr<TTerminalDevice> terminal = TTerminalDevice::Open(error);
    if (!terminal) {
        std::fprintf(stderr, "korvantis: %s\n", error.c_str());
        return 1;
    }
    {
        TDeskApp app(*terminal);
        app.ShowProgramInfo();
        app.Run();
        app.Done();
    }
    // Leave with a cleared screen.
    TPoint size = terminal->Size();
    terminal->Present(TScreenBuffer(size.X, size.Y), TCursorState{});
    terminal->Close();
    return 0;
}
