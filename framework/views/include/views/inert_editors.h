#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/window.h"

// Stand-ins for the editor types of the stream (TEditor 70, TMemo 71,
// TFileEditor 72, TIndicator 73, TEditWindow 74). This program has no text
// editor: a stored form holding one loads as an empty view of the stored
// size that does nothing, and stores what it read back unchanged. A memo's
// text is kept (neither shown nor editable) and is its data, so a record
// holding one loses nothing; a file editor never opens its file.

// TEditor: the view part, its scroll bars and indicator as peers, the
// buffer size and whether it could undo.
class TInertEditor : public TView {
public:
    explicit TInertEditor(TStream& stream);

    TView* HScrollBar = nullptr;
    TView* VScrollBar = nullptr;
    TView* Indicator = nullptr;
    uint16_t BufSize = 0;
    bool CanUndo = false;

    void Draw() override;
    void HandleEvent(TEvent&) override {}
    std::string_view GetPalette() const override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};

// TMemo: an editor and its text (a Word length and the characters). Its
// data record is a Word length and BufSize bytes.
class TInertMemo : public TInertEditor {
public:
    explicit TInertMemo(TStream& stream);

    std::string Text;

    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};

// TFileEditor: an editor, its file's name, the selection and the cursor.
class TInertFileEditor : public TInertEditor {
public:
    explicit TInertFileEditor(TStream& stream);

    std::string FileName;
    uint16_t SelStart = 0;
    uint16_t SelEnd = 0;
    uint16_t CurPtr = 0;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};

// TIndicator: the view part only.
class TInertIndicator : public TView {
public:
    explicit TInertIndicator(TStream& stream);

    void Draw() override;
    void HandleEvent(TEvent&) override {}
    std::string_view GetPalette() const override;

    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};

// TEditWindow: a window and its editor as the index of one of its subviews.
class TInertEditWindow : public TWindow {
public:
    explicit TInertEditWindow(TStream& stream);

    TInertEditor* Editor = nullptr;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
