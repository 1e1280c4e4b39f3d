#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "streams/streamable.h"

// One paragraph of a help topic: code page 850 text in which a carriage
// return ends a line, and whether the viewer wraps it to the window's width.
struct THelpParagraph {
    std::string Text;
    bool Wrap = false;

    friend bool operator==(const THelpParagraph&, const THelpParagraph&) = default;
};

// A cross-reference of a help topic: the help context it leads to, the
// 1-based position of its text in the topic's paragraphs joined together,
// and the length of that text.
struct THelpCrossRef {
    uint16_t Ref = 0;
    int16_t Offset = 0;
    uint8_t Length = 0;

    friend bool operator==(const THelpCrossRef&, const THelpCrossRef&) = default;
};

// The text of one help topic with its cross-references; stream type 10000.
class THelpTopic : public TStreamable {
public:
    std::vector<THelpParagraph> Paragraphs;
    std::vector<THelpCrossRef> CrossRefs;

    // The texts of all paragraphs joined together: what cross-reference
    // offsets count in.
    std::string Text() const;

    // Writes the paragraphs and the cross-references. A paragraph longer
    // than 65535 bytes or a cross-reference outside the text sets stPutError.
    void Store(TStream& stream) const override;
    // The registration record of THelpTopic.
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a topic; counts that the stream cannot hold, or cross-references
    // outside the text, set stGetError.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;
};
