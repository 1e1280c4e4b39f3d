/*
 * Compiles help source in one pass over its lines, followed by a lookup of the cross-references. A
 * header line opens a topic and registers its names; text lines are converted and gathered in a
 * paragraph buffer, which moves into the topic when the kind of line changes or the topic ends.
 * References wait in pendingRefs_ until all topics are known, so they may point forward. Faults
 * are collected and reading goes on, so one run can report many. Write is meant to follow a
 * Compile that returned true.
 */
#include "tools/help_compiler.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/codepage.h"

namespace {

constexpr uint8_t kNonBreakingBlank = 0xFF;
// Offsets of cross-references are stored as int16_t, so this is the largest one that fits.
constexpr size_t kMaxTopicOffset = 0x7FFF;
constexpr size_t kMaxParagraph = 0xFFFF;

// Changes ASCII letters only, whatever the locale. That suffices for topic names, which IsName
// limits to ASCII.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text and lives no longer than that text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsName(std::string_view s) {
    if (s.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(s[0])) return false;
    return std::all_of(s.begin(), s.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

// Tabs become blanks up to the next multiple of 8 columns.
std::string ExpandTabs(std::string_view line) {
    std::string out;
    size_t column = 0;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\t') {
            // A tab always adds at least one blank: at column 3 it adds five, at column 8 a full
            // eight.
            do {
                out += ' ';
                ++column;
            } while (column % 8 != 0);
            ++i;
            continue;
        }
        // Columns count characters, not the bytes of their UTF-8 form.
        unsigned char c = static_cast<unsigned char>(line[i]);
        // The length comes from the lead byte alone. Malformed bytes are copied unchanged for
        // AppendCp850 to report, and substr cuts a sequence that runs past the end of the line.
        size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        out.append(line.substr(i, n));
        i += n;
        ++column;
    }
    return out;
}

// The character after the word must be a blank, so ".topics" is ordinary text. A bare ".topic"
// does count, and StartTopic then reports the missing name.
bool IsTopicHeader(std::string_view line) {
    if (line.size() < 6 || Lower(line.substr(0, 6)) != ".topic") return false;
    return line.size() == 6 || IsBlank(line[6]);
}

}  // namespace

void THelpCompiler::Fail(int line, std::string message) { errors_.push_back({line, std::move(message)}); }

bool THelpCompiler::Compile(std::string_view source) {
    *this = THelpCompiler();
    // Left in place, the UTF-8 byte order mark would hide a .topic header on the first line.
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
    int lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        size_t nl = source.find('\n');
        std::string_view raw = source.substr(0, nl);
        source.remove_prefix(nl == std::string_view::npos ? source.size() : nl + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        // Skipped before anything else sees it, so a comment between two text lines does not split
        // their paragraph. An indented semicolon is text.
        if (!raw.empty() && raw[0] == ';') continue;
        std::string line = ExpandTabs(raw);
        while (!line.empty() && line.back() == ' ') line.pop_back();

        if (IsTopicHeader(line)) {
            StartTopic(lineNumber, std::string_view(line).substr(6));
            continue;
        }
        if (!inTopic_) {
            if (!line.empty()) Fail(lineNumber, "text before the first .topic line");
            continue;
        }
        if (line.empty()) {
            // Only counted for now; AddLine writes the empty lines out once more text follows in
            // the topic.
            ++pendingBlankLines_;
            continue;
        }
        // Tabs are already blanks here, so a line that starts with a tab is also shown as it is.
        AddLine(lineNumber, line, line[0] != ' ');
    }
    // The last topic has no header after it to close it, and its references must be pending before
    // ResolveRefs runs.
    EndTopic();
    if (topics_.empty() && errors_.empty()) Fail(lineNumber, "the source has no topic");
    // Runs even when there are faults, because it also sorts them.
    ResolveRefs();
    return errors_.empty();
}

// Adds a topic even if some or all of its names are faulty, so that the text below it is still
// checked. In a first header "A, B=5, C" the contexts become 1, 5 and 6.
void THelpCompiler::StartTopic(int line, std::string_view header) {
    EndTopic();
    THelpSourceTopic topic;
    topic.Line = line;
    std::string_view rest = header;
    while (true) {
        size_t comma = rest.find(',');
        std::string_view item = Trim(rest.substr(0, comma));
        size_t eq = item.find('=');
        std::string_view name = Trim(item.substr(0, eq));
        if (!IsName(name)) {
            Fail(line, name.empty()
                           ? std::string("a topic name is missing in the .topic line")
                           : std::string("'").append(name).append("' is not a topic name (letters, digits, _)"));
        } else {
            uint32_t number = 0;
            bool numberGood = true;
            if (eq != std::string_view::npos) {
                std::string_view digits = Trim(item.substr(eq + 1));
                // At most five digits are accepted, so the value stays below 100000 and cannot
                // overflow before the range check.
                numberGood = !digits.empty() && digits.size() <= 5 &&
                             std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
                if (numberGood) {
                    for (char c : digits) number = number * 10 + static_cast<uint32_t>(c - '0');
                    numberGood = number <= 0xFFFF;
                }
                if (!numberGood)
                    Fail(line, "the help context of '" + std::string(name) + "' must be a number from 0 to 65535");
            } else {
                // The sum is computed in 32 bits, so the number after 65535 is 65536 and is caught
                // below instead of wrapping to 0.
                number = haveNumber_ ? lastNumber_ + 1u : 1u;
                if (number > 0xFFFF) {
                    Fail(line, "no help context is left after 65535 for '" + std::string(name) + "'");
                    numberGood = false;
                }
            }
            // A name with a bad number is left out and lastNumber_ stays, so the next unnumbered
            // name continues from the last good one.
            if (numberGood) {
                haveNumber_ = true;
                lastNumber_ = static_cast<uint16_t>(number);
                topic.Names.push_back({std::string(name), static_cast<uint16_t>(number)});
            } else {
            }
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }

    // Names and contexts must each lead to one topic only.
    const size_t index = topics_.size();
    for (size_t i = 0; i < topic.Names.size(); ++i) {
        const auto& n = topic.Names[i];
        if (auto [owner, added] = nameOwners_.try_emplace(Lower(n.Name), index); !added) {
            // The current topic is not in topics_ yet, so a clash within it must be told apart
            // before topics_ is indexed with the owner.
            if (owner->second == index)
                Fail(line, "topic name '" + n.Name + "' is given twice");
            else
                Fail(line, "topic name '" + n.Name + "' is already used on line " +
                               std::to_string(topics_[owner->second].Line));
        }
        // try_emplace keeps the first owner, so later clashes are all reported against the topic
        // that had the context first.
        if (auto [owner, added] = contextOwners_.try_emplace(n.Context, TNameAt{index, i}); !added) {
            if (owner->second.Topic == index) {
                Fail(line, "help context " + std::to_string(n.Context) + " is given twice");
            } else {
                const THelpSourceTopic& other = topics_[owner->second.Topic];
                Fail(line, "help context " + std::to_string(n.Context) + " of '" + n.Name + "' already belongs to '" +
                               other.Names[owner->second.Name].Name + "' on line " + std::to_string(other.Line));
            }
        }
    }
    topics_.push_back(std::move(topic));
    inTopic_ = true;
}

// Appends one byte per character. On failure, out keeps what was converted before the fault, and
// the callers drop it.
bool THelpCompiler::AppendCp850(int line, std::string_view utf8, std::string& out) {
    while (!utf8.empty()) {
        char32_t ch = 0;
        int n = DecodeUtf8(utf8, ch);
        if (n <= 0) {
            Fail(line, "the line is not valid UTF-8");
            return false;
        }
        if (ch < 0x20 || ch == 0x7F) {
            Fail(line, "control character " + std::to_string(static_cast<unsigned>(ch)) + " in the text");
            return false;
        }
        std::optional<uint8_t> byte = UnicodeToCp850(ch);
        if (!byte) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
            Fail(line, std::string("the character ") + code + " has no code page 850 form");
            return false;
        }
        out += static_cast<char>(*byte);
        utf8.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Appends the converted line to text and notes each reference with its offset in converted bytes.
// It stops at the first fault, so a line yields at most one message here.
bool THelpCompiler::ConvertLine(int line, std::string_view utf8, std::string& text, std::vector<TRefAt>& refs) {
    while (!utf8.empty()) {
        size_t brace = utf8.find('{');
        if (!AppendCp850(line, utf8.substr(0, brace), text)) return false;
        if (brace == std::string_view::npos) break;
        utf8.remove_prefix(brace + 1);
        if (!utf8.empty() && utf8[0] == '{') {
            text += '{';
            utf8.remove_prefix(1);
            continue;
        }
        size_t close = utf8.find('}');
        size_t open = utf8.find('{');
        // npos is the largest value, so this also catches a second brace when no closing one
        // follows at all.
        if (open < close) {
            Fail(line, "'{' inside a cross-reference (a literal brace is written {{)");
            return false;
        }
        if (close == std::string_view::npos) {
            Fail(line, "a cross-reference is not closed with '}' on its line");
            return false;
        }
        std::string_view inside = utf8.substr(0, close);
        utf8.remove_prefix(close + 1);

        // The name follows the last colon, so the text may hold colons.
        size_t colon = inside.rfind(':');
        // Without a colon, substr takes everything, and the text shown is also the topic name.
        // "{Set: time:Clock}" shows "Set: time" and leads to Clock.
        std::string_view shown = inside.substr(0, colon);
        std::string_view name = Trim(colon == std::string_view::npos ? shown : inside.substr(colon + 1));
        if (Trim(shown).empty()) {
            Fail(line, "a cross-reference has no text");
            return false;
        }
        if (name.empty()) {
            Fail(line, "the cross-reference '" + std::string(shown) + "' names no topic after ':'");
            return false;
        }
        TRefAt ref;
        ref.Offset = text.size();
        ref.Line = line;
        ref.Name = std::string(name);
        std::string shownCp;
        if (!AppendCp850(line, shown, shownCp)) return false;
        // The length is later stored in a uint8_t. It is measured after conversion, when bytes
        // equal characters.
        if (shownCp.size() > 255) {
            Fail(line, "the cross-reference text '" + std::string(shown) + "' is longer than 255 characters");
            return false;
        }
        std::replace(shownCp.begin(), shownCp.end(), ' ', static_cast<char>(kNonBreakingBlank));
        ref.Length = shownCp.size();
        text += shownCp;
        refs.push_back(std::move(ref));
    }
    return true;
}

void THelpCompiler::OpenParagraph(bool wrap) {
    EndParagraph();
    paragraphOpen_ = true;
    paragraphWrap_ = wrap;
}

void THelpCompiler::AddLine(int line, std::string_view utf8, bool wrap) {
    std::string text;
    std::vector<TRefAt> refs;
    // A faulty line is dropped whole, before it can change the paragraph or the pending blank
    // lines.
    if (!ConvertLine(line, utf8, text, refs)) return;

    // Empty lines are lines that are shown as they are.
    if (pendingBlankLines_ > 0) {
        // Empty lines join an open paragraph of lines shown as they are; otherwise they start one.
        // Two wrapped lines with an empty line between them thus become three paragraphs.
        if (!paragraphOpen_ || paragraphWrap_) OpenParagraph(false);
        paragraphText_.append(static_cast<size_t>(pendingBlankLines_), '\r');
        pendingBlankLines_ = 0;
    }
    if (!paragraphOpen_ || paragraphWrap_ != wrap) {
        OpenParagraph(wrap);
        paragraphLine_ = line;
    }
    // A wrapping paragraph is its lines joined with blanks; the carriage
    // return that ends it stands where the last blank would be.
    if (wrap && !paragraphText_.empty()) paragraphText_.back() = ' ';
    // Lines "ab" and "cd" wrap to "ab cd" plus a carriage return; base is 3 for the second, which
    // shifts its references to their place in the paragraph.
    size_t base = paragraphText_.size();
    paragraphText_ += text;
    paragraphText_ += '\r';
    for (auto& r : refs) {
        r.Offset += base;
        paragraphRefs_.push_back(std::move(r));
    }
}

// Moves the buffer into the last topic in topics_, so it must run before a new topic is added;
// StartTopic ensures this by calling EndTopic first.
void THelpCompiler::EndParagraph() {
    if (!paragraphOpen_) return;
    paragraphOpen_ = false;
    THelpSourceTopic& topic = topics_.back();
    if (paragraphText_.size() > kMaxParagraph) {
        Fail(paragraphLine_, "the paragraph starting here is longer than 65535 characters");
    } else {
        size_t base = 0;
        for (const auto& p : topic.Topic.Paragraphs) base += p.Text.size();
        for (const auto& r : paragraphRefs_) {
            // Stored offsets count from 1 over the whole topic: after paragraphs of 10 characters
            // in total, a reference at offset 3 gets 14.
            size_t offset = base + r.Offset + 1;
            if (offset > kMaxTopicOffset) {
                Fail(r.Line, "cross-reference beyond the first 32767 characters of its topic");
                continue;
            }
            // Taken before the push below, the size of CrossRefs is the index the new entry will
            // have. Indexes stay valid while the vectors grow.
            pendingRefs_.push_back({topics_.size() - 1, topic.Topic.CrossRefs.size(), r.Line, r.Name});
            // The 0 holds the place of the help context until ResolveRefs fills it in.
            topic.Topic.CrossRefs.push_back({0, static_cast<int16_t>(offset), static_cast<uint8_t>(r.Length)});
        }
        topic.Topic.Paragraphs.push_back({std::move(paragraphText_), paragraphWrap_});
    }
    // Clearing also makes the moved-from string usable again, and discards a paragraph that was
    // too long.
    paragraphText_.clear();
    paragraphRefs_.clear();
}

// Does nothing before the first topic. Empty lines still pending are dropped, so they cannot leak
// into the next topic.
void THelpCompiler::EndTopic() {
    if (!inTopic_) return;
    EndParagraph();
    pendingBlankLines_ = 0;
    inTopic_ = false;
}

void THelpCompiler::ResolveRefs() {
    std::map<std::string, uint16_t> contexts;
    for (const auto& t : topics_)
        for (const auto& n : t.Names) contexts.emplace(Lower(n.Name), n.Context);
    for (const auto& p : pendingRefs_) {
        auto it = contexts.find(Lower(p.Name));
        if (it == contexts.end()) {
            Fail(p.Line, "cross-reference to '" + p.Name + "', which is no topic name");
            continue;
        }
        topics_[p.Topic].Topic.CrossRefs[p.Ref].Ref = it->second;
    }
    // Long paragraphs and unknown references are reported after later lines have been read, so the
    // list is put in line order; faults on one line keep the order in which they were found.
    std::stable_sort(errors_.begin(), errors_.end(),
                     [](const THelpSourceError& a, const THelpSourceError& b) { return a.Line < b.Line; });
}

void THelpCompiler::Write(THelpFile& file) const {
    for (const auto& t : topics_) {
        // All contexts of a topic are recorded ahead of its single PutTopic, so its names share
        // one copy of the text.
        for (const auto& n : t.Names) file.RecordPositionOfTopic(n.Context);
        file.PutTopic(t.Topic);
    }
    file.Finish();
}
