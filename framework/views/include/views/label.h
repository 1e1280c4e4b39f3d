#pragma once

#include "views/static_text.h"

// The caption of a control. Clicking it or pressing its hot key focuses the
// linked control (not owned); it lights up while that control has the focus.
class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, std::string_view text, TView* link);
    explicit TLabel(TStream& stream);

    TView* Link = nullptr;
    bool Light = false;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    void FocusLink(TEvent& event);
};
