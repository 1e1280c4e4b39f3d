#pragma once

#include <cstdint>
#include <span>
#include <string>

// One term of the Glossary menu: the command of its menu entry, the entry's
// text, the title of its dialog and the explanation the dialog shows. The
// text is code page 850: two carriage returns, then the lines of the
// explanation joined by single carriage returns.
struct TGlossaryTopic {
    uint16_t Command;
    std::string MenuText;
    std::string Title;
    std::string Text;
};

// The nineteen topics in the order of the Glossary menu.
std::span<const TGlossaryTopic> GlossaryTopics();

// The topic shown for a command, or nullptr.
const TGlossaryTopic* FindGlossaryTopic(uint16_t command);
