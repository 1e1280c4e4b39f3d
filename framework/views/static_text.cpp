/*
 * Wraps a text into lines and paints them in one colour. Draw calls Layout afresh with the current
 * Size, so the text wraps anew after a resize.
 */
#include "views/static_text.h"

namespace {
constexpr char kCentre = 3;
constexpr char kBreak = 13;
constexpr char kLineFeed = 10;
}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {
    GrowMode |= gfGrowHiX;
}

std::string_view TStaticText::GetPalette() const {
    static constexpr char kPalette[] = "\x06";
    return {kPalette, 1};
}

// Returns maxLines lines, with empty ones after the end of the text. That count also ends the loop
// at width 0, where no word can be taken.
std::vector<TStaticText::TLine> TStaticText::Layout(std::string_view s, int width, int maxLines) {
    std::vector<TLine> lines;
    size_t l = s.size();
    size_t p = 0;
    bool centre = false;
    auto w = static_cast<size_t>(std::max(width, 0));
    while (static_cast<int>(lines.size()) < maxLines) {
        TLine line;
        if (p < l) {
            // The mark counts only at the start of a line; centring then lasts over wrapped lines
            // until the next break.
            if (s[p] == kCentre) {
                centre = true;
                ++p;
            }
            size_t start = p;
            size_t lastWordEnd;
            // Take whole words while they fit; a word ends at a blank or a break.
            do {
                lastWordEnd = p;
                while (p < l && s[p] == ' ') ++p;
                while (p < l && s[p] != ' ' && s[p] != kBreak) ++p;
            } while (p < l && p < start + w && s[p] != kBreak);
            // The last word ran past the width, so the line goes back to the word before it. "the
            // quick" at width 8 gives "the" and then "quick". A single word that is too long is
            // cut: "abcdefgh" at width 5 gives "abcde" and "fgh".
            if (p > start + w) p = lastWordEnd > start ? lastWordEnd : start + w;
            size_t len = p - start;
            line.Chars = std::string(s.substr(start, len));
            // The step above keeps len within w, so the unsigned difference cannot wrap. A line of
            // 7 in a width of 20 is indented by 6.
            line.Indent = centre ? static_cast<int>((w - len) / 2) : 0;
            while (p < l && s[p] == ' ') ++p;
            if (p < l && s[p] == kBreak) {
                centre = false;
                ++p;
                if (p < l && s[p] == kLineFeed) ++p;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

void TStaticText::Draw() {
    auto color = static_cast<uint8_t>(GetColor(1));
    std::string s = GetText();
    auto lines = Layout(s, Size.X, Size.Y);
    TDrawBuffer b(Size.X);
    for (int y = 0; y < Size.Y; ++y) {
        // The buffer is reused for each row, so the previous line must be blanked out.
        b.MoveChar(0, ' ', color, Size.X);
        if (y < static_cast<int>(lines.size()))
            b.MoveStr(lines[static_cast<size_t>(y)].Indent, lines[static_cast<size_t>(y)].Chars, color);
        WriteLine(0, y, Size.X, 1, b);
    }
}

const TStreamRec TStaticText::Registration = {17, "TStaticText", &LoadView<TStaticText>, &typeid(TStaticText)};

TStaticText::TStaticText(TStream& stream) : TView(stream), Text(stream.ReadStr()) {}

void TStaticText::Store(TStream& stream) const {
    TView::Store(stream);
    stream.WriteStr(Text);
}
