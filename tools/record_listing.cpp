/*
 * Turns a form and its collection of records into UTF-8 text, either a readable listing or CSV.
 * Both outputs first ask RecordFields for the form's input lines with their names and kinds, then
 * load the records one at a time into the form with SetData and read the texts back from the
 * lines. The form thus serves as working storage: its contents change, and the field pointers are
 * good only while it lives.
 */
#include "tools/record_listing.h"

#include "core/codepage.h"
#include "records/number_input_line.h"
#include "records/required_input_line.h"
#include "views/label.h"

namespace {

std::string WithoutTildes(const std::string& cp850) {
    std::string out;
    for (char c : cp850)
        if (c != '~') out += c;
    return out;
}

// Quotes a value only when it holds a comma, a quotation mark or a line break, and doubles the
// marks inside: 5" disk becomes "5"" disk". Looking at single bytes works because no byte of a
// longer UTF-8 character equals an ASCII one.
std::string CsvValue(const std::string& utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::vector<TFieldInfo> RecordFields(TRecordForm& form) {
    std::vector<TFieldInfo> fields;
    std::string base = "Field";  // the label of the last labelled line
    int continued = 1;
    // Walked backwards because the views stand in reverse order of insertion, and field order is
    // insertion order.
    for (auto it = form.SubViews().rbegin(); it != form.SubViews().rend(); ++it) {
        auto* line = dynamic_cast<TInputLine*>(*it);
        if (!line) continue;
        TFieldInfo f;
        f.Line = line;
        f.Kind = dynamic_cast<TNumberInputLine*>(line)     ? "number"
                 : dynamic_cast<TRequiredInputLine*>(line) ? "required"
                                                           : "text";
        for (TView* v : form.SubViews())
            if (auto* label = dynamic_cast<TLabel*>(v); label && label->Link == line)
                f.Label = Utf8FromCp850(WithoutTildes(label->Text));
        // A line without a label is named after the last labelled one: below Address come Address
        // 2 and Address 3, until the next label starts the count again.
        if (f.Label.empty()) {
            f.Label = base + " " + std::to_string(++continued);
        } else {
            base = f.Label;
            continued = 1;
        }
        fields.push_back(f);
    }
    return fields;
}

std::string ListRecordFile(TRecordForm& form, TRecordCollection& records) {
    std::vector<TFieldInfo> fields = RecordFields(form);
    std::string out = "Form \"" + Utf8FromCp850(form.Title) + "\", " + std::to_string(form.Size.X) + " x " +
                      std::to_string(form.Size.Y) + ", tag " + std::to_string(form.FormTag) + "\n";
    out += "Key: " + std::string(records.KeyType == ktNumber ? "number" : "text") +
           (records.Duplicates ? ", duplicates allowed" : ", no duplicates") + "; " + std::to_string(records.ItemSize) +
           " bytes a record, " + std::to_string(records.Count) + " records\n";
    for (const TFieldInfo& f : fields) {
        TRect r = f.Line->GetBounds();
        out += "  " + f.Label + ": " + f.Kind + ", " + std::to_string(f.Line->MaxLen) + " characters";
        if (auto* number = dynamic_cast<TNumberInputLine*>(f.Line))
            out += ", " + std::to_string(number->Min) + " to " + std::to_string(number->Max);
        out += ", at column " + std::to_string(r.A.X) + " row " + std::to_string(r.A.Y) + "\n";
    }
    for (int i = 0; i < records.Count; ++i) {
        form.SetData(records.At(i));
        out += "\nRecord " + std::to_string(i + 1) + "\n";
        for (const TFieldInfo& f : fields) out += "  " + f.Label + ": " + Utf8FromCp850(f.Line->Data) + "\n";
    }
    return out;
}

std::string RecordsAsCsv(TRecordForm& form, TRecordCollection& records) {
    std::vector<TFieldInfo> fields = RecordFields(form);
    std::string out;
    // The heading row is written even when there are no records.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += CsvValue(fields[i].Label);
    }
    out += "\r\n";
    for (int r = 0; r < records.Count; ++r) {
        form.SetData(records.At(r));
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            out += CsvValue(Utf8FromCp850(fields[i].Line->Data));
        }
        out += "\r\n";
    }
    return out;
}
