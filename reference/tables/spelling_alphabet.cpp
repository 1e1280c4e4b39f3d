/*
 * Sets the spelling alphabet in two halves side by side, between a top and a bottom rule. Each
 * entry is first laid out as a line of its own, and two such lines then become the cells of an
 * outer row. The order of kSpellings alone decides where an entry lands.
 */
#include "reference/tables/spelling_alphabet.h"

#include <string>

namespace {

struct TSpelling {
    std::string_view Character;
    std::string_view CodeWord;
    std::string_view Pronunciation;
};

// The left half takes the first eighteen, the right half the rest.
// clang-format off
constexpr TSpelling kSpellings[] = {
    {"A", "Alfa",     "ÁL-FA"},
    {"B", "Bravo",    "BRÁ-VO"},
    {"C", "Charlie",  "TSCHÁH-LI"},
    {"D", "Delta",    "DÉL-TA"},
    {"E", "Echo",     "ÉCK-O"},
    {"F", "Foxtrott", "FÓX-TROTT"},
    {"G", "Golf",     "GÓLF"},
    {"H", "Hotel",    "HO-TÉLL"},
    {"I", "India",    "ÍN-DI-AH"},
    {"J", "Juliett",  "JÚ-LI-ETT"},
    {"K", "Kilo",     "KÍ-LO"},
    {"L", "Lima",     "LÍ-MA"},
    {"M", "Mike",     "MÁIK"},
    {"N", "November", "NO-WÉMM-BER"},
    {"O", "Oscar",    "ÓS-KAR"},
    {"P", "Papa",     "PA-PÁH"},
    {"Q", "Quebec",   "KÍ-BECK"},
    {"R", "Romeo",    "RÓ-MIO"},

    {"S", "Sierra",   "SSI-ÈR-RAH"},
    {"T", "Tango",    "TÁNG-GO"},
    {"U", "Uniform",  "JÚ-NI-FORM"},
    {"V", "Victor",   "WÍCK-TOR"},
    {"W", "Whiskey",  "WÍSS-KI"},
    {"X", "X-Ray",    "ÉX-REH"},
    {"Y", "Yankee",   "JÉNG-KI"},
    {"Z", "Zulu",     "SÚH-LUH"},
    {"0", "zero/nul", "SÍH-ROH / NÍL"},
    {"1", "one",      "WÓN"},
    {"2", "two",      "TÚH"},
    {"3", "three",    "@RÍH"},
    {"4", "four",     "FÓHR"},
    {"5", "five",     "FÁIHF"},
    {"6", "six",      "SSÍCKS"},
    {"7", "seven",    "SÉWENN"},
    {"8", "eight",    "É-ITT"},
    {"9", "nine",     "NÁIN"},
};
// clang-format on

constexpr size_t kRowCount = std::size(kSpellings) / 2;

// Within a half: five blanks and the character, four blanks and the code
// word padded to 11, the pronunciation.
constexpr TColumn kEntryColumns[] = {{6, TAlign::Left, 5}, {15, TAlign::Left, 4}, {0}};
// The left half is padded to 36 so that the bar stands under the junction of kRule. The longest
// entry there, November, needs 6 + 15 + 11 = 32.
constexpr TColumn kHalfColumns[] = {{36}, {0}};
constexpr int kRule[] = {36, 37};

std::string Half(const TSpelling& spelling) {
    const std::string_view cells[] = {spelling.Character, spelling.CodeWord, spelling.Pronunciation};
    return GridRow(kEntryColumns, cells, {});
}

}  // namespace

TTableLines SpellingAlphabetLines() {
    TTableLines lines{""};
    lines.push_back(GridRule(kRule, {"", "┬", ""}));
    for (size_t row = 0; row < kRowCount; ++row) {
        const std::string left = Half(kSpellings[row]);
        const std::string right = Half(kSpellings[kRowCount + row]);
        // These are views into left and right, which therefore have to be named strings that live
        // until GridRow has copied them.
        const std::string_view halves[] = {left, right};
        lines.push_back(GridRow(kHalfColumns, halves, {"", "│", ""}));
    }
    lines.push_back(GridRule(kRule, {"", "┴", ""}));
    return FillReferenceLines(Cp850Lines(lines));
}
