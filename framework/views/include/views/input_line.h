#pragma once

#include <string>

#include "views/view.h"

// A one-line text field of at most MaxLen characters that scrolls
// horizontally. Its data record is a length byte and MaxLen characters.
class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, int maxLen);
    explicit TInputLine(TStream& stream);

    std::string Data;
    int MaxLen;
    int CurPos = 0;
    int FirstPos = 0;
    int SelStart = 0;
    int SelEnd = 0;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    void SelectAll(bool enable);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    bool CanScroll(int delta) const;
    int MouseDelta(const TEvent& event) const;
    int MousePos(const TEvent& event) const;
    void DeleteSelect();
    void AdjustFirst();
    bool overwrite_ = false;
};
