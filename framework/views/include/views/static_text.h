#pragma once

#include <string>
#include <vector>

#include "views/view.h"

// Fixed text. Character 3 at the start of a line centres it, character 13
// breaks the line, and lines too long for the view wrap at a blank.
class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string_view text);
    explicit TStaticText(TStream& stream);

    std::string Text;

    void Draw() override;
    std::string_view GetPalette() const override;
    virtual std::string GetText() const { return Text; }

    // A laid-out line: where it starts in the view and its characters.
    struct TLine {
        int Indent = 0;
        std::string Chars;
    };
    // Lays text out in lines of at most width characters, as Draw shows it.
    static std::vector<TLine> Layout(std::string_view text, int width, int maxLines);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
