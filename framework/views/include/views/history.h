#pragma once

#include "views/view.h"

class TInputLine;

// The ↓ icon beside an input line (its link, not owned). It keeps the
// line's texts in history list HistoryId whenever the line loses the focus
// or a button is pressed, and a click or the Down key in the line drops the
// list down; the entry chosen there replaces the line's text.
class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine* link, uint16_t historyId);
    explicit THistory(TStream& stream);

    TInputLine* Link = nullptr;
    uint16_t HistoryId = 0;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;
    void RecordHistory(std::string_view text);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    void DropDown();
};
