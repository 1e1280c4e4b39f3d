#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "help/help_file.h"
#include "help/help_topic.h"

// A fault in a help source, with its 1-based line number.
struct THelpSourceError {
    int Line = 0;
    std::string Message;
};

// One topic of a help source: its names with their help contexts, and its
// text ready to be written.
struct THelpSourceTopic {
    struct TName {
        std::string Name;
        uint16_t Context = 0;
    };
    int Line = 0;
    std::vector<TName> Names;
    THelpTopic Topic;
};

// Turns a help source into help topics. The source is UTF-8 text:
//   .topic Name[=number], Other[=number]...   starts a topic
//   a line starting with a blank              is shown as it is
//   other lines                               are joined into a paragraph
//                                             that the viewer wraps
//   an empty line                             is an empty line
//   ; in the first column                     starts a comment line
//   {text} or {text:Name}                     a cross-reference to the topic
//                                             called text, or Name
//   {{                                        a literal brace
// Topic names ignore case. A name without a number gets the number after
// the one before it (1 for the first). Text is converted to code page 850;
// the blanks of a cross-reference become non-breaking blanks (FFh) so that
// the viewer never breaks a reference across lines.
class THelpCompiler {
public:
    // Reads source, forgetting any earlier one; false when it has faults
    // (Errors lists them all).
    bool Compile(std::string_view source);

    const std::vector<THelpSourceError>& Errors() const { return errors_; }
    const std::vector<THelpSourceTopic>& Topics() const { return topics_; }

    // Writes the compiled topics into a help file opened with
    // THelpFileMode::Create, and finishes it.
    void Write(THelpFile& file) const;

private:
    // A cross-reference found in the text, before its name is looked up.
    struct TRefAt {
        size_t Offset = 0;  // in the paragraph (then in the topic), 0-based
        size_t Length = 0;
        int Line = 0;
        std::string Name;
    };
    struct TPendingRef {
        size_t Topic = 0;
        size_t Ref = 0;
        int Line = 0;
        std::string Name;
    };

    void Fail(int line, std::string message);
    void StartTopic(int line, std::string_view header);
    bool AppendCp850(int line, std::string_view utf8, std::string& out);
    bool ConvertLine(int line, std::string_view utf8, std::string& text, std::vector<TRefAt>& refs);
    void AddLine(int line, std::string_view utf8, bool wrap);
    void OpenParagraph(bool wrap);
    void EndParagraph();
    void EndTopic();
    void ResolveRefs();

    std::vector<THelpSourceError> errors_;
    std::vector<THelpSourceTopic> topics_;
    std::vector<TPendingRef> pendingRefs_;
    // Which topic each name (in lower case) and each help context belongs to.
    struct TNameAt {
        size_t Topic = 0;
        size_t Name = 0;  // in that topic's Names
    };
    std::unordered_map<std::string, size_t> nameOwners_;
    std::unordered_map<uint16_t, TNameAt> contextOwners_;
    bool inTopic_ = false;
    bool haveNumber_ = false;
    uint16_t lastNumber_ = 0;

    // The paragraph being collected for the current topic, and the empty
    // lines seen since the last text (dropped at the end of a topic).
    bool paragraphOpen_ = false;
    bool paragraphWrap_ = false;
    int paragraphLine_ = 0;
    std::string paragraphText_;
    std::vector<TRefAt> paragraphRefs_;
    int pendingBlankLines_ = 0;
};
