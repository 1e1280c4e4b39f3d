#pragma once

#include <memory>
#include <string_view>

#include "documents/text_lines.h"
#include "views/scroller.h"

// A read-only view of a DOS text file, read into memory once when the view
// is built. Every character takes one column; control characters show as
// their PC glyphs. Scrolling is the scroller's.
class TTextViewer : public TScroller {
public:
    // Reads fileName; a file that cannot be opened is reported in a message
    // box and leaves the viewer empty and not valid.
    TTextViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, std::string_view fileName);

    // The file's lines; owned by the viewer.
    std::unique_ptr<TTextLines> Lines;
    // Whether the file could be opened.
    bool IsValid = true;

    void Draw() override;
    bool Valid(uint16_t command) override;

private:
    void ReadFile(std::string_view fileName);
};

// The viewer's message for a file it cannot open: "Kann Datei nicht
// öffnen: " with the name as given.
void ShowCannotOpenFile(std::string_view fileName);
