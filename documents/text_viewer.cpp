/*
 * Shows a text file in a scrolling view. The constructor reads the lines into memory and sets the
 * scroll limits, and Draw paints from that copy without going back to the file. A file that cannot
 * be opened clears IsValid, which Valid then reports to whoever wants to insert the view.
 */
#include "documents/text_viewer.h"

#include <algorithm>
#include <string>

#include "core/codepage.h"
#include "core/draw_buffer.h"
#include "documents/text_file.h"
#include "views/message_box.h"
#include "views/view_flags.h"

namespace {

constexpr char kCannotOpen[] = "Kann Datei nicht öffnen: ";
// The number is written out by hand and must match the count at which TTextLines reports itself
// full.
constexpr char kTooLong[] = "The file is too long: only its first 16380 lines are shown.";

}  // namespace

void ShowCannotOpenFile(std::string_view fileName) {
    MessageBox(Cp850FromUtf8(kCannotOpen) + std::string(fileName) + ".", mfError | mfOKButton);
}

TTextViewer::TTextViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, std::string_view fileName)
    : TScroller(bounds, hScrollBar, vScrollBar) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Lines = std::make_unique<TTextLines>();
    ReadFile(fileName);
}

void TTextViewer::ReadFile(std::string_view fileName) {
    size_t widest = 0;
    TTextFile file(fileName);
    if (!file.IsOpen()) {
        ShowCannotOpenFile(fileName);
        IsValid = false;
    }
    // AtEnd is true at once for a file that did not open, so the loop is skipped and the limits
    // become 0.
    while (!file.AtEnd()) {
        // Asked before reading, so a file that exactly fills the list brings no message.
        if (Lines->IsFull()) {
            MessageBox(Cp850FromUtf8(kTooLong), mfInformation | mfOKButton);
            break;
        }
        const std::string line = file.ReadLine();
        widest = std::max(widest, line.size());
        Lines->Insert(line);
    }
    SetLimit(static_cast<int>(widest), static_cast<int>(Lines->Count()));
}

void TTextViewer::Draw() {
    const auto color = static_cast<uint8_t>(GetColor(1));
    TDrawBuffer buffer(Size.X);
    for (int y = 0; y < Size.Y; ++y) {
        buffer.MoveChar(0, ' ', color, Size.X);
        const size_t i = static_cast<size_t>(Delta.Y) + static_cast<size_t>(y);
        const std::string* line = i < Lines->Count() ? Lines->At(i) : nullptr;
        // Null stands for an empty line or a row past the end; both stay blank. The length test
        // keeps substr from throwing when the view is scrolled right past a short line.
        if (line && static_cast<size_t>(Delta.X) < line->size()) {
            buffer.MoveStr(0, std::string_view(*line).substr(static_cast<size_t>(Delta.X), static_cast<size_t>(Size.X)),
                           color);
        }
        WriteLine(0, y, Size.X, 1, buffer);
    }
}

bool TTextViewer::Valid(uint16_t) { return IsValid; }
