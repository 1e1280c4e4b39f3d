/*
 * Lays out the Q-codes as a three-column grid in which one code can take several rows. QCodesLines
 * passes the constant headings and codes to QCodesLayout, which asks EntryRows how many rows each
 * code needs, pads the grid to a fixed height and converts it to code page 850. Heading, rule,
 * eighteen rows and closing rule make the 21 lines of the window.
 */
#include "reference/tables/q_codes.h"

#include <algorithm>
#include <string>

namespace {

// clang-format off
const TQCode kCodes[] = {
    {"QRA", {"The name of my shack is..."},
            {"What is the name of the shack?"}},
    {"QRB", {"The distance between our two", "shacks is about ... km."},
            {"From what distance to my shack", "are you calling me?"}},
    {"QRI", {"The sound of your broadcast is", "1.good 2. changeable 3.bad"},
            {"How is the quality of my broadcast?"}},
    {"QRO", {"Turn up your tx power."},
            {"Shall I turn up the tx power?"}},
    {"QRP", {"Lower your tx power."},
            {"Shall I lower the tx power?"}},
    {"QRX", {"I will call you again at ...", "(am/pm) on ... kHz."},
            {"When and where exactly will you", "call me again?"}},
    {"QRZ", {"You are called from ... (sign)", "on ... kHz."},
            {"Who is calling me?"}},
    {"QSL", {"I give you reception report."},
            {"Can I get a reception report?"}},
    {"QSO", {"I can speak directly (via ...)", "to ... (sign)."},
            {"Can you speak directly (via ...)", "with me?"}},
    {"QTH", {"My homeplace is ...", "(w/ lattitude and longitude)"},
            {"Where is your homeplace ?"}},
    {"QRT", {"Please end the transmission."},
            {"Shall I quit?"}},
};
// clang-format on

constexpr TQCodeHeadings kHeadings{"Q-Code", " sent as an answer", " sent as a question"};

// The present codes need 17 rows, so one blank row is added. This is a minimum only: entries
// needing more rows are not cut off and make the layout longer.
constexpr int kRowCount = 18;

// The headings bring their own leading blanks, so these columns have the widths of kColumns but no
// indent.
constexpr TColumn kHeadingColumns[] = {{7}, {32}, {0}};
// The code stands after three blanks on the first row of its entry only.
constexpr TColumn kColumns[] = {{7, TAlign::Left, 3, 1}, {32, TAlign::Left, 1}, {0, TAlign::Left, 1}};
constexpr TGridFrame kFrame{"", "│", ""};
// The last column is open and has width 0, so the rule needs a length of its own there and cannot
// use ColumnWidths.
constexpr int kRule[] = {7, 32, 35};

// Counts the lines before the first empty one, so a meaning must fill its lines from the top
// without gaps. QRI has two answer lines and one question line and gets two rows. The result lies
// between 1 and 3, which keeps the row index within both arrays.
int EntryRows(const TQCode& code) {
    auto used = [](const std::array<std::string_view, 3>& texts) {
        auto firstEmpty = std::find(texts.begin(), texts.end(), std::string_view());
        return static_cast<int>(firstEmpty - texts.begin());
    };
    return std::max({1, used(code.Answer), used(code.Question)});
}

}  // namespace

std::span<const TQCode> QCodes() { return kCodes; }

TTableLines QCodesLayout(const TQCodeHeadings& headings, std::span<const TQCode> codes) {
    TTableLines lines;
    const std::string_view heading[] = {headings.Code, headings.Answer, headings.Question};
    lines.push_back(GridRow(kHeadingColumns, heading, kFrame));
    lines.push_back(GridRule(kRule, {"", "┼", ""}));
    for (const TQCode& code : codes) {
        for (int row = 0; row < EntryRows(code); ++row) {
            const std::string_view cells[] = {row == 0 ? code.Code : std::string_view(), code.Answer[row],
                                              code.Question[row]};
            lines.push_back(GridRow(kColumns, cells, kFrame));
        }
    }
    while (lines.size() < 2 + kRowCount) lines.push_back(GridRow(kColumns, {}, kFrame));
    lines.push_back(GridRule(kRule, {"", "┴", ""}));
    return Cp850Lines(lines);
}

TTableLines QCodesLines() { return FillReferenceLines(QCodesLayout(kHeadings, kCodes)); }
