#pragma once

#include <cstdint>
#include <memory>

#include "help/help_index.h"
#include "help/help_topic.h"
#include "streams/stream.h"

// How a help file is opened.
enum class THelpFileMode {
    Read,    // an existing help file: header and index are read
    Create,  // a new help file on an empty stream: topics are written
};

// A help file on a stream it owns: the header "FBHF", the size of the file
// less 8, the position of the index, the topics, and the index last.
// Reading needs the help types registered (RegisterHelpFile).
class THelpFile {
public:
    // Opens a help file on stream. For reading, a stream that is not a
    // complete, sound help file (missing, empty, truncated, damaged) leaves
    // Stream().Status other than stOk and an empty index.
    explicit THelpFile(std::unique_ptr<TStream> stream, THelpFileMode mode = THelpFileMode::Read);

    // The stream, whose Status tells whether the help file is good.
    TStream& Stream() { return *stream_; }
    // The index as read, or as written so far.
    const THelpIndex& Index() const { return index_; }

    // The topic for context; the built-in topic "No help available in this
    // context." when the file has none or it cannot be read.
    std::unique_ptr<THelpTopic> GetTopic(uint16_t context);
    // The built-in topic shown for a context without help.
    static std::unique_ptr<THelpTopic> InvalidTopic();

    // Makes context lead to the topic that PutTopic writes next; several
    // contexts may share a topic.
    void RecordPositionOfTopic(uint16_t context);
    // Writes a topic at the end of the file.
    void PutTopic(const THelpTopic& topic);
    // Writes the index after the last topic and fixes up the header; a help
    // file being created is complete (and readable) only after this.
    void Finish();

private:
    void ReadHeaderAndIndex();
    void Damaged();

    std::unique_ptr<TStream> stream_;
    THelpIndex index_;
};

// Registers the stream types of help files: THelpTopic (10000) and
// THelpIndex (10001).
void RegisterHelpFile();
