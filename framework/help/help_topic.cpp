/*
 * Stores and loads a help topic: its paragraphs, then the cross-references that mark stretches of
 * their joined text. Both directions enforce the same rule, that a reference lies wholly inside
 * that text, so both add up the paragraph lengths first. Store refuses a topic that the field
 * widths cannot hold, and Load refuses counts that the stream cannot satisfy.
 */
#include "help/help_topic.h"

#include <memory>

#include "streams/stream.h"

namespace {

constexpr uint16_t kHelpTopicType = 10000;

bool RefInside(const THelpCrossRef& ref, size_t textLength) {
    // Offset counts from 1. In a text of 10 characters, offset 8 with length 3 just fits and
    // offset 9 does not. Offset must be tested first: 0 would turn into a huge size_t, and adding
    // a length could wrap it back to a small, acceptable value.
    return ref.Offset >= 1 && static_cast<size_t>(ref.Offset - 1) + ref.Length <= textLength;
}

}  // namespace

const TStreamRec THelpTopic::Registration = {kHelpTopicType, "THelpTopic", &THelpTopic::Load, &typeid(THelpTopic)};

std::string THelpTopic::Text() const {
    std::string text;
    // Paragraphs are joined without a separator, which is the text that reference offsets count
    // in.
    for (const auto& p : Paragraphs) text += p.Text;
    return text;
}

void THelpTopic::Store(TStream& stream) const {
    // Everything is checked before the first write, so a refused topic leaves none of its fields
    // in the stream.
    size_t textLength = 0;
    for (const auto& p : Paragraphs) {
        if (p.Text.size() > 0xFFFF) {
            stream.Error(stPutError, static_cast<int16_t>(kHelpTopicType));
            return;
        }
        textLength += p.Text.size();
    }
    // The counts are written as signed 16-bit integers, hence 0x7FFF, while paragraph lengths are
    // unsigned words and may reach 0xFFFF.
    if (Paragraphs.size() > 0x7FFF || CrossRefs.size() > 0x7FFF) {
        stream.Error(stPutError, static_cast<int16_t>(kHelpTopicType));
        return;
    }
    for (const auto& ref : CrossRefs) {
        if (!RefInside(ref, textLength)) {
            stream.Error(stPutError, static_cast<int16_t>(kHelpTopicType));
            return;
        }
    }
    stream.WriteInteger(static_cast<int16_t>(Paragraphs.size()));
    for (const auto& p : Paragraphs) {
        stream.WriteWord(static_cast<uint16_t>(p.Text.size()));
        stream.WriteBoolean(p.Wrap);
        stream.Write(p.Text.data(), p.Text.size());
    }
    stream.WriteInteger(static_cast<int16_t>(CrossRefs.size()));
    for (const auto& ref : CrossRefs) {
        stream.WriteWord(ref.Ref);
        stream.WriteInteger(ref.Offset);
        stream.WriteByte(ref.Length);
    }
}

TStreamable* THelpTopic::Load(TStream& stream) {
    auto damaged = [&stream]() -> TStreamable* {
        stream.Error(stGetError, static_cast<int16_t>(kHelpTopicType));
        return nullptr;
    };
    auto topic = std::make_unique<THelpTopic>();

    // Each paragraph takes at least 3 bytes and each reference 5, so a count
    // is checked against what the stream still holds before anything grows.
    int16_t paragraphs = stream.ReadInteger();
    if (paragraphs < 0 || paragraphs * 3 > stream.Remaining()) return damaged();
    size_t textLength = 0;
    topic->Paragraphs.resize(static_cast<size_t>(paragraphs));
    for (auto& p : topic->Paragraphs) {
        uint16_t size = stream.ReadWord();
        p.Wrap = stream.ReadBoolean();
        // Tested before the resize, so the buffer never grows beyond what the stream still holds.
        if (size > stream.Remaining()) return damaged();
        p.Text.resize(size);
        stream.Read(p.Text.data(), size);
        textLength += size;
    }
    int16_t refs = stream.ReadInteger();
    if (refs < 0 || refs * 5 > stream.Remaining()) return damaged();
    topic->CrossRefs.resize(static_cast<size_t>(refs));
    for (auto& ref : topic->CrossRefs) {
        ref.Ref = stream.ReadWord();
        ref.Offset = stream.ReadInteger();
        ref.Length = stream.ReadByte();
        // After a failed read the fields mean nothing, so the check is skipped and the stream
        // keeps its own error; the Status test below then returns null.
        if (stream.Status == stOk && !RefInside(ref, textLength)) return damaged();
    }
    if (stream.Status != stOk) return nullptr;
    // Ownership passes to the caller; on the earlier returns the unique_ptr frees the partly
    // filled topic.
    return topic.release();
}
