#pragma once

#include <memory>
#include <string>

#include "views/validator.h"
#include "views/view.h"

// A one-line text field of at most MaxLen characters that scrolls
// horizontally. Its data record is a length byte and MaxLen characters,
// unless its validator transfers a record of its own. A validator checks
// every change typed (a refused one is undone) and the whole text when the
// line's Valid is asked with any command but cmValid and cmCancel.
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
    std::unique_ptr<TValidator> Validator;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;
    // cmValid: whether the validator is usable; cmCancel: true; any other
    // command: whether the validator accepts the text (when it does not, the
    // line is selected and the validator tells the user).
    bool Valid(uint16_t command) override;

    void SelectAll(bool enable);
    // Replaces the validator (nullptr for none).
    void SetValidator(std::unique_ptr<TValidator> validator);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    bool CanScroll(int delta) const;
    int MouseDelta(const TEvent& event) const;
    int MousePos(const TEvent& event) const;
    void DeleteSelect();
    void AdjustFirst();
    // Lets the validator check (and perhaps complete) the text after an
    // edit; a refused edit brings back the text from before.
    void CheckValid(bool noAutoFill, const std::string& oldData, int oldCurPos);
    bool overwrite_ = false;
};
