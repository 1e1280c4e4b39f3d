/*
 * Reads the line-based record source, checks it, and builds from it a form and a collection of
 * starting records. ParseRecordSource hands the lines to a TParser, which fills a TRecordSource
 * and checks it as a whole in Finish. BuildRecordForm turns that description into views, and
 * BuildRecords puts the record texts into that form's lines so that the form itself validates and
 * packs them. The calls must come in this order, since the later ones do not check the layout
 * again.
 */
#include "tools/record_source.h"

#include <cctype>
#include <charconv>
#include <map>

#include "app/commands.h"
#include "core/codepage.h"
#include "records/number_input_line.h"
#include "records/number_text.h"
#include "records/required_input_line.h"
#include "views/button.h"
#include "views/label.h"

namespace {

// Splits a line into words; a word in double quotes may hold blanks, and
// a line's "|" stands alone as a word of its own.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quotation mark is not closed";
                return false;
            }
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '|') {
            words.emplace_back("|");
            ++i;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '|') ++end;
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// The columns a label takes: its text without the tildes, and a blank.
int LabelWidth(const std::string& utf8) {
    // Counted in code page 850, where a character is one byte and so one column; ~N~ame gives 4 +
    // 1 = 5.
    int n = 1;
    for (char c : Cp850FromUtf8(utf8))
        if (c != '~') ++n;
    return n;
}

// The whole word must be a decimal number from low to high: 12x, +5 and an empty word all fail.
// The value in out is to be used only after a true result.
bool ToInt(const std::string& word, int64_t low, int64_t high, int64_t& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end && out >= low && out <= high;
}

// Takes the source through Line, one line at a time, and then needs one call of Finish. It writes
// straight into the caller's source and error, which must outlive it.
class TParser {
public:
    TParser(TRecordSource& source, std::string& error) : source_(source), error_(error) {}

    bool Line(int number, std::string_view line) {
        number_ = number;
        std::vector<std::string> w;
        std::string splitError;
        if (!SplitWords(line, w, splitError)) return Fail(splitError);
        if (w.empty() || w[0][0] == '#') return true;
        const std::string& key = w[0];
        // For the simple settings the word count is part of the test, so a known key with too many
        // or too few words falls through to the last branch and is refused there.
        if (key == "file" && w.size() == 2) {
            source_.FileName = w[1];
        } else if (key == "title" && w.size() == 2) {
            source_.Title = w[1];
        } else if (key == "size" && w.size() == 3) {
            int64_t x, y;
            if (!ToInt(w[1], 16, kMaxFormWidth, x) || !ToInt(w[2], 6, kMaxFormHeight, y))
                return Fail("the form must be 16 to " + std::to_string(kMaxFormWidth) + " wide and 6 to " +
                            std::to_string(kMaxFormHeight) + " high to fit beside its list");
            source_.Width = static_cast<int>(x);
            source_.Height = static_cast<int>(y);
        } else if (key == "key" && w.size() == 2 && (w[1] == "text" || w[1] == "number")) {
            source_.KeyType = w[1] == "number" ? ktNumber : ktText;
        } else if (key == "duplicates" && w.size() == 2 && (w[1] == "yes" || w[1] == "no")) {
            source_.Duplicates = w[1] == "yes";
        } else if (key == "tag" && w.size() == 2) {
            int64_t tag;
            if (!ToInt(w[1], 0, 0xFFFF, tag)) return Fail("the tag is a number from 0 to 65535");
            source_.FormTag = static_cast<uint16_t>(tag);
        } else if (key == "field") {
            return Field(w);
        } else if (key == "button") {
            return Button(w);
        } else if (key == "record") {
            return Record(w);
        } else {
            return Fail("cannot read this line");
        }
        return true;
    }

    bool Finish() {
        // Zero makes Fail leave out the line number, as the faults found first here belong to no
        // single line.
        number_ = 0;
        // Width 0 means that no size line was read, as an accepted one gives at least 16.
        if (source_.FileName.empty() || source_.Title.empty() || source_.Width == 0)
            return Fail("a record source names its file, title and size");
        if (source_.Fields.empty()) return Fail("a form has fields");
        // The key type is text unless a key line says number, so a source without that line needs
        // a text or required field first.
        bool numberKey = source_.Fields[0].Kind == TRecordSource::TFieldKind::Number;
        if (numberKey != (source_.KeyType == ktNumber))
            return Fail("the first field is the key and must be of the key's type");
        bool store = false, cancel = false;
        for (const auto& b : source_.Buttons) {
            store |= b.Command == cmStoreRecord;
            cancel |= b.Command == cmCancel;
        }
        if (!store || !cancel) return Fail("a form has a store and a cancel button");
        // Records are held back until now because a field line may still follow a record line, and
        // only here is the number of fields final. Setting number_ to the record's own line lets
        // Fail name it.
        for (const auto& r : pendingRecords_) {
            number_ = r.first;
            if (r.second.size() != source_.Fields.size())
                return Fail("a record has " + std::to_string(source_.Fields.size()) + " fields");
            source_.Records.push_back(r.second);
        }
        return true;
    }

private:
    bool Fail(const std::string& what) {
        error_ = (number_ ? std::to_string(number_) + ": " : "") + what;
        return false;
    }

    // Keeps views off the outermost rows and columns of the form. In a form of 40 x 12 the rows
    // run from 1 to 10 and x + width may reach 39, so a field at column 10 may be 29 wide but not
    // 30.
    bool Inside(int row, int x, int width) {
        return row >= 1 && row <= source_.Height - 2 && x >= 1 && width >= 1 && x + width <= source_.Width - 1;
    }

    // field KIND "LABEL" ROW LINE_X WIDTH LENGTH [MIN MAX]
    bool Field(const std::vector<std::string>& w) {
        static const std::map<std::string, TRecordSource::TFieldKind> kinds = {
            {"text", TRecordSource::TFieldKind::Text},
            {"required", TRecordSource::TFieldKind::Required},
            {"number", TRecordSource::TFieldKind::Number},
        };
        if (source_.Width == 0) return Fail("the size comes before the fields");
        auto kind = kinds.find(w.size() > 1 ? w[1] : "");
        if (kind == kinds.end()) return Fail("a field is text, required or number");
        bool number = kind->second == TRecordSource::TFieldKind::Number;
        if (w.size() != (number ? 9u : 7u))
            return Fail(number ? "field number \"LABEL\" ROW LINE_X WIDTH LENGTH MIN MAX"
                               : "field KIND \"LABEL\" ROW LINE_X WIDTH LENGTH");
        TRecordSource::TField f;
        f.Kind = kind->second;
        f.Label = w[2];
        int64_t row, x, width, len, min = 0, max = 0;
        // These ranges keep the numbers small enough for the casts to int; whether the field fits
        // is decided by Inside. The chain stops at the first failure, so no unset value is read.
        if (!ToInt(w[3], 0, 99, row) || !ToInt(w[4], 0, 99, x) || !ToInt(w[5], 1, 99, width) ||
            !ToInt(w[6], 1, 255, len))
            return Fail("row, column, width and length are numbers");
        if (number && (!ToInt(w[7], INT32_MIN, INT32_MAX, min) || !ToInt(w[8], INT32_MIN, INT32_MAX, max) || min > max))
            return Fail("the bounds of a number field are two numbers, the smaller first");
        // A label starts at column 2 and its width includes a blank, so ~N~ame needs 2 + 5 = 7 and
        // its line may start at column 7 or later.
        if (!Inside(static_cast<int>(row), static_cast<int>(x), static_cast<int>(width)) ||
            (!f.Label.empty() && 2 + LabelWidth(f.Label) > x))
            return Fail("the field or its label does not fit the form");
        f.Row = static_cast<int>(row);
        f.LineX = static_cast<int>(x);
        f.Width = static_cast<int>(width);
        f.MaxLen = static_cast<int>(len);
        f.Min = static_cast<int32_t>(min);
        f.Max = static_cast<int32_t>(max);
        source_.Fields.push_back(f);
        return true;
    }

    // button "TITLE" store|cancel ROW X WIDTH [default]
    bool Button(const std::vector<std::string>& w) {
        if (source_.Width == 0) return Fail("the size comes before the buttons");
        if (w.size() < 6 || w.size() > 7 || (w[2] != "store" && w[2] != "cancel") ||
            (w.size() == 7 && w[6] != "default"))
            return Fail("button \"TITLE\" store|cancel ROW X WIDTH [default]");
        TRecordSource::TButtonRow b;
        b.Title = w[1];
        b.Command = w[2] == "store" ? uint16_t{cmStoreRecord} : uint16_t{cmCancel};
        b.Default = w.size() == 7;
        int64_t row, x, width;
        // A button is two rows high, so the row below must be inside too: in a form 12 high the
        // last possible row is 9.
        if (!ToInt(w[3], 0, 99, row) || !ToInt(w[4], 0, 99, x) || !ToInt(w[5], 4, 99, width) ||
            !Inside(static_cast<int>(row), static_cast<int>(x), static_cast<int>(width)) ||
            row + 1 > source_.Height - 2)
            return Fail("the button does not fit the form");
        b.Row = static_cast<int>(row);
        b.X = static_cast<int>(x);
        b.Width = static_cast<int>(width);
        source_.Buttons.push_back(b);
        return true;
    }

    // record VALUE | VALUE | ...
    bool Record(const std::vector<std::string>& w) {
        // Starts with one empty value, and each bar opens another: record Smith John | | 5 gives
        // Smith John, an empty value and 5. The words of a value are joined by single blanks, so
        // wider gaps survive only within quotation marks.
        std::vector<std::string> values(1);
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "|") {
                values.emplace_back();
            } else {
                if (!values.back().empty()) values.back() += ' ';
                values.back() += w[i];
            }
        }
        pendingRecords_.emplace_back(number_, values);
        return true;
    }

    TRecordSource& source_;
    std::string& error_;
    int number_ = 0;
    std::vector<std::pair<int, std::vector<std::string>>> pendingRecords_;
};

}  // namespace

bool ParseRecordSource(std::string_view text, TRecordSource& source, std::string& error) {
    // Nothing of an earlier parse remains; after a fault the source is left partly filled.
    source = TRecordSource();
    TParser parser(source, error);
    int number = 0;
    size_t start = 0;
    // Lines may end in LF or CR LF, and the last one needs no line end. Blank lines are counted
    // too, so that the numbers in faults match the source.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!parser.Line(++number, line)) return false;
        start = end + 1;
    }
    return parser.Finish();
}

std::unique_ptr<TRecordForm> BuildRecordForm(const TRecordSource& source) {
    auto form = std::make_unique<TRecordForm>(TRect(0, 0, source.Width, source.Height), Cp850FromUtf8(source.Title));
    form->FormTag = source.FormTag;
    // Each field is inserted before its label, so that the data record
    // follows the order of the fields and the label can link to its line.
    for (const TRecordSource::TField& f : source.Fields) {
        TRect r(f.LineX, f.Row, f.LineX + f.Width, f.Row + 1);
        TInputLine* line = nullptr;
        switch (f.Kind) {
            case TRecordSource::TFieldKind::Text: line = new TInputLine(r, f.MaxLen); break;
            case TRecordSource::TFieldKind::Required: line = new TRequiredInputLine(r, f.MaxLen); break;
            case TRecordSource::TFieldKind::Number: line = new TNumberInputLine(r, f.MaxLen, f.Min, f.Max); break;
        }
        form->Insert(line);
        // A field without a label continues the one above it (a second
        // line of an address, say).
        if (!f.Label.empty())
            form->Insert(new TLabel(TRect(2, f.Row, 2 + LabelWidth(f.Label), f.Row + 1), Cp850FromUtf8(f.Label), line));
    }
    for (const TRecordSource::TButtonRow& b : source.Buttons)
        form->Insert(new TButton(TRect(b.X, b.Row, b.X + b.Width, b.Row + 2), Cp850FromUtf8(b.Title), b.Command,
                                 b.Default ? bfDefault : bfNormal));
    // Comes last so that all the views are there when one is selected.
    form->SelectNext(false);
    return form;
}

// Fills the form's lines with a record's texts, lets the form check them and copies its data into
// a new block. The form must be built from the same source, as values are matched to lines by
// position and DataSize sets the record size.
std::unique_ptr<TRecordCollection> BuildRecords(const TRecordSource& source, TRecordForm& form, std::string& error) {
    auto records =
        std::make_unique<TRecordCollection>(static_cast<uint16_t>(form.DataSize()), source.KeyType, source.Duplicates);
    // The lines of the form in field order.
    std::vector<TInputLine*> lines;
    for (auto it = form.SubViews().rbegin(); it != form.SubViews().rend(); ++it)
        if (auto* line = dynamic_cast<TInputLine*>(*it)) lines.push_back(line);
    for (const auto& values : source.Records) {
        std::string what = "record " + (values.empty() ? std::string() : values[0]);
        // A record with too few values would keep the previous record's text in the remaining
        // lines; the count check in Finish rules that out.
        for (size_t i = 0; i < lines.size() && i < values.size(); ++i) {
            // The length is measured after conversion, when one byte is one character; an accented
            // letter that takes two bytes in UTF-8 counts once.
            std::string text = Cp850FromUtf8(values[i]);
            if (static_cast<int>(text.size()) > lines[i]->MaxLen) {
                error = what + ": \"" + values[i] + "\" is longer than its field";
                return nullptr;
            }
            lines[i]->Data = text;
        }
        if (!form.HoldsValidInput()) {
            error = what + ": a field is empty or not a number within its bounds";
            return nullptr;
        }
        uint8_t* block = records->NewRecord();
        form.GetData(block);
        int index = 0;
        // Only the records inserted so far are searched, so of two with the same key the second is
        // reported. Its block is not yet in the collection and has to be freed here.
        if (!source.Duplicates && records->Search(block, index)) {
            records->FreeItem(block);
            error = what + ": the key is there twice";
            return nullptr;
        }
        records->Insert(block);
    }
    // The form goes back to its empty state, since its lines were only borrowed to pack the
    // records. After a fault they keep the texts of the failing record.
    for (TInputLine* line : lines) line->Data.clear();
    return records;
}
