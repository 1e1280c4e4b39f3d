#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "help/help_file.h"
#include "help/help_layout.h"
#include "help/help_topic.h"
#include "views/scroller.h"

// Shows one topic of a help file, wrapped to the view's width, with its
// cross-references as keywords: Tab and Shift-Tab move between them, Enter
// or a double click follows the selected one, Esc closes the window.
// Palette: normal text, keyword, selected keyword.
class THelpViewer : public TScroller {
public:
    // Shows the topic of context from helpFile, which the viewer owns from
    // here on; the scroll bars are not owned (they belong to the window).
    THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, THelpFile* helpFile,
                uint16_t context);

    std::unique_ptr<THelpFile> HelpFile;
    std::unique_ptr<THelpTopic> Topic;
    // The selected cross-reference of Topic, or -1 when it has none.
    int Selected = -1;

    // Shows the topic of context from the top, its first cross-reference
    // selected.
    void SwitchToTopic(uint16_t context);
    // Scrolls so that the selected cross-reference shows.
    void MakeSelectVisible();
    // Where cross-reference i starts in the laid-out topic: X the column, Y
    // the line.
    TPoint RefLocation(int i) const;
    // How many characters of cross-reference i its line shows.
    int RefLength(int i) const;

    void ChangeBounds(const TRect& bounds) override;
    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;

private:
    void LayOut();
    void SelectNext(bool forwards);
    int RefAt(TPoint local) const;

    std::optional<THelpLayout> layout_;
    int layoutWidth_ = 0;
};
