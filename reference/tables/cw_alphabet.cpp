/*
 * Shows the Morse signs with their codes spelled out in three columns, above a legend for the
 * signs that stand for procedure signals. The signs are stored column after column, so each
 * printed row collects every sixteenth one. Both parts share one outer width, and the rule between
 * them joins their different column borders.
 */
#include "reference/tables/cw_alphabet.h"

#include <vector>

namespace {

// clang-format off
constexpr TMorseSign kSigns[] = {
    // First column.
    {"A", ".-"},   {"B", "-..."}, {"C", "-.-."}, {"D", "-.."},  {"E", "."},    {"F", "..-."},
    {"G", "--."},  {"H", "...."}, {"I", ".."},   {"J", ".---"}, {"K", "-.-"},  {"L", ".-.."},
    {"M", "--"},   {"N", "-."},   {"O", "---"},  {"P", ".--."},
    // Second column.
    {"Q", "--.-"}, {"R", ".-."},  {"S", "..."},  {"T", "-"},    {"U", "..-"},  {"V", "...-"},
    {"W", ".--"},  {"X", "-..-"}, {"Y", "-.--"}, {"Z", "--.."},
    {"1", ".----"}, {"2", "..---"}, {"3", "...--"}, {"4", "....-"}, {"5", "....."}, {"6", "-...."},
    // Third column.
    {"7", "--..."}, {"8", "---.."}, {"9", "----."}, {"0", "-----"},
    {".", ".-.-.-"}, {",", "--..--"}, {"?", "..--.."}, {"/", "-..-."}, {"-", "-....-"},
    {"!", ".-..."},  // AS
    {"@", ".-.-."},  // AR
    {"#", "-.--."},  // KN
    {"$", "...-.-"}, // SK
    {"=", "-.-.-"},  // KA
};
// clang-format on

constexpr size_t kRowCount = 16;

// Column 1 has no indent; columns 2 and 3 begin with two blanks.
constexpr TColumn kColumns[] = {{20}, {26, TAlign::Left, 2}, {0, TAlign::Left, 2}};
// The third width fits the longest cell: 2 blanks, the sign, 2 blanks and six elements in 23
// characters make 28.
constexpr int kRuleWidths[] = {20, 26, 28};

// The legend's five columns, the first four 14 characters wide.
constexpr int kLegendWidths[] = {14, 14, 14, 14, 16};
// The borders are typed into these lines and must stay at the positions that kLegendWidths gives:
// 14, 29, 44 and 59.
constexpr std::string_view kLegend[] = {
    "  = --> <KA>  │  ! --> <AS>  │  @ --> <AR>  │  # --> <KN>  │  $ --> <SK> ",
    "  Begin  QSO  │  Please wait │  End of QSO  │  Coming...   │  Quit QSO   ",
};

std::string CodeCell(const TMorseSign& sign) { return std::string(sign.Character) + "  " + CwSpokenCode(sign.Signal); }

}  // namespace

std::span<const TMorseSign> CwAlphabetSigns() { return kSigns; }

// Turns ".-" into "DIT DAH"; any character other than a dot counts as a dash.
std::string CwSpokenCode(std::string_view signal) {
    std::string spoken;
    for (char element : signal) {
        if (!spoken.empty()) spoken += ' ';
        spoken += element == '.' ? "DIT" : "DAH";
    }
    return spoken;
}

TTableLines CwAlphabetLines() {
    TTableLines lines;
    lines.push_back(GridRule(kRuleWidths, {"", "┬", ""}));
    for (size_t row = 0; row < kRowCount; ++row) {
        std::vector<std::string> cellTexts;
        // Row 0 takes indexes 0, 16 and 32: A, Q and 7. With 46 signs, the last two rows get only
        // two cells.
        for (size_t index = row; index < std::size(kSigns); index += kRowCount) {
            cellTexts.push_back(CodeCell(kSigns[index]));
        }
        // The views are taken once cellTexts is complete, as growing it could move the strings
        // they point to.
        const std::vector<std::string_view> cells(cellTexts.begin(), cellTexts.end());
        lines.push_back(GridRow(kColumns, cells, {"", "│", ""}));
    }
    // The rule under the code closes its columns and opens the legend's.
    const std::vector<int> upper = VerticalPositions(std::span(kRuleWidths).first(2));
    const std::vector<int> lower = VerticalPositions(std::span(kLegendWidths).first(4));
    // 59 + 1 + 16 = 76, the same length as the top rule: 20 + 1 + 26 + 1 + 28.
    const int ruleLength = lower.back() + 1 + kLegendWidths[4];
    lines.push_back(JoiningRule(ruleLength, upper, lower));
    lines.insert(lines.end(), std::begin(kLegend), std::end(kLegend));
    lines.push_back(GridRule(kLegendWidths, {"", "┴", ""}));
    return FillReferenceLines(Cp850Lines(lines));
}
