/*
 * Loads editor views from a stream, holds their saved fields and writes them back, leaving the
 * drawing to the base view. Each constructor reads its base class part first and then its own
 * fields, and the matching Store writes them in that same order, so the two must change together.
 * The memo also exchanges its text with a data record whose size depends on BufSize alone.
 */
#include "views/inert_editors.h"

#include <algorithm>
#include <cstring>

namespace {

std::string_view EditorPalette() {
    // Normal text, selected text.
    static constexpr char kPalette[] = "\x06\x07";
    return {kPalette, 2};
}

}  // namespace

const TStreamRec TInertEditor::Registration = {70, "TEditor", &LoadView<TInertEditor>, &typeid(TInertEditor)};
const TStreamRec TInertMemo::Registration = {71, "TMemo", &LoadView<TInertMemo>, &typeid(TInertMemo)};
const TStreamRec TInertFileEditor::Registration = {72, "TFileEditor", &LoadView<TInertFileEditor>,
                                                   &typeid(TInertFileEditor)};
const TStreamRec TInertIndicator::Registration = {73, "TIndicator", &LoadView<TInertIndicator>,
                                                  &typeid(TInertIndicator)};
const TStreamRec TInertEditWindow::Registration = {74, "TEditWindow", &LoadView<TInertEditWindow>,
                                                   &typeid(TInertEditWindow)};

TInertEditor::TInertEditor(TStream& stream) : TView(stream) {
    // These references are resolved only once the whole group has been read, so the three pointers
    // are still null when this constructor ends.
    GetPeerViewPtr(stream, HScrollBar);
    GetPeerViewPtr(stream, VScrollBar);
    GetPeerViewPtr(stream, Indicator);
    BufSize = stream.ReadWord();
    CanUndo = stream.ReadBoolean();
}

std::string_view TInertEditor::GetPalette() const { return EditorPalette(); }

void TInertEditor::Draw() { TView::Draw(); }

void TInertEditor::Store(TStream& stream) const {
    TView::Store(stream);
    PutPeerViewPtr(stream, HScrollBar);
    PutPeerViewPtr(stream, VScrollBar);
    PutPeerViewPtr(stream, Indicator);
    stream.WriteWord(BufSize);
    stream.WriteBoolean(CanUndo);
}

TInertMemo::TInertMemo(TStream& stream) : TInertEditor(stream) {
    uint16_t length = stream.ReadWord();
    if (stream.Status != stOk) return;
    // The length is checked before Text grows, so a damaged one neither allocates nor reads past
    // the data. With BufSize 100, a length of 120 marks the stream damaged and leaves Text empty.
    if (length > BufSize || length > stream.Remaining()) {
        stream.Error(stGetError, static_cast<int16_t>(Registration.Type));
        return;
    }
    Text.resize(length);
    stream.Read(Text.data(), length);
}

size_t TInertMemo::DataSize() { return 2 + size_t{BufSize}; }

void TInertMemo::GetData(void* rec) {
    auto* bytes = static_cast<uint8_t*>(rec);
    // Capping at BufSize keeps the copy inside the DataSize bytes of the record. The length goes
    // in low byte first: 300 becomes 0x2C, 0x01.
    auto length = static_cast<uint16_t>(std::min<size_t>(Text.size(), BufSize));
    bytes[0] = static_cast<uint8_t>(length);
    bytes[1] = static_cast<uint8_t>(length >> 8);
    // The unused tail is cleared, so the record holds no leftovers after a short text.
    std::memset(bytes + 2, 0, BufSize);
    std::memcpy(bytes + 2, Text.data(), length);
}

void TInertMemo::SetData(const void* rec) {
    const auto* bytes = static_cast<const uint8_t*>(rec);
    // A length in the record above BufSize is cut down to it, which also keeps the text loadable
    // after Store.
    size_t length = std::min<size_t>(static_cast<size_t>(bytes[0] | (bytes[1] << 8)), BufSize);
    Text.assign(reinterpret_cast<const char*>(bytes + 2), length);
}

void TInertMemo::Store(TStream& stream) const {
    TInertEditor::Store(stream);
    auto length = static_cast<uint16_t>(std::min<size_t>(Text.size(), 0xFFFF));
    stream.WriteWord(length);
    stream.Write(Text.data(), length);
}

TInertFileEditor::TInertFileEditor(TStream& stream) : TInertEditor(stream) {
    FileName = stream.ReadStr();
    SelStart = stream.ReadWord();
    SelEnd = stream.ReadWord();
    CurPtr = stream.ReadWord();
}

void TInertFileEditor::Store(TStream& stream) const {
    TInertEditor::Store(stream);
    stream.WriteStr(FileName);
    stream.WriteWord(SelStart);
    stream.WriteWord(SelEnd);
    stream.WriteWord(CurPtr);
}

TInertIndicator::TInertIndicator(TStream& stream) : TView(stream) {}

std::string_view TInertIndicator::GetPalette() const { return EditorPalette(); }

void TInertIndicator::Draw() { TView::Draw(); }

// The editor lies inside this window, so it is a subview reference and not a peer one as in
// TInertEditor. It follows the window's own data.
TInertEditWindow::TInertEditWindow(TStream& stream) : TWindow(stream) { GetSubViewPtr(stream, Editor); }

void TInertEditWindow::Store(TStream& stream) const {
    TWindow::Store(stream);
    PutSubViewPtr(stream, Editor);
}
