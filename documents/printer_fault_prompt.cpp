#include "documents/printer_fault_prompt.h"

#include "core/codepage.h"
#include "core/draw_buffer.h"
#include "core/keys.h"
#include "views/group.h"
#include "views/program.h"
#include "views/status_line.h"

namespace {

// The prompt over the status line. It takes every key and click while it
// runs, and ends only with Enter or Esc.
class TPrinterFaultPrompt : public TGroup {
public:
    TPrinterFaultPrompt(const TRect& bounds, std::string text) : TGroup(bounds), text_(std::move(text)) {}

    void Draw() override {
        TDrawBuffer buffer(Size.X);
        buffer.MoveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.X);
        buffer.MoveCStr(0, text_, GetColor(0x0301));
        WriteLine(0, 0, Size.X, 1, buffer);
    }

    void HandleEvent(TEvent& event) override {
        if (event.What == evKeyDown) {
            if (event.KeyDown.KeyCode == kbEnter) EndModal(cmOK);
            if (event.KeyDown.KeyCode == kbEsc) EndModal(cmCancel);
        }
        if (event.What & (evKeyDown | evMouse)) ClearEvent(event);
    }

    // The status line's colours: normal text and its highlighted keys.
    std::string_view GetPalette() const override { return StatusLine ? StatusLine->GetPalette() : ""; }

private:
    std::string text_;
};

}  // namespace

std::string PrinterFaultText(std::string_view reason) {
    // The keys come first, so that a long reason cannot push them off the line.
    return " ~Enter~ Retry   ~Esc~ Cancel   Printer error: " + Cp850FromUtf8(reason);
}

bool AskPrinterRetry(std::string_view reason) {
    if (!Application) return false;
    TRect bounds = Application->GetExtent();
    bounds.A.Y = bounds.B.Y - 1;
    auto* prompt = new TPrinterFaultPrompt(bounds, PrinterFaultText(reason));
    const bool retry = Application->ExecView(prompt) == cmOK;
    delete prompt;
    return retry;
}
