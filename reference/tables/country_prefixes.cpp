/*
 * Arranges the country prefixes of three regions in a boxed grid of three column pairs, each a
 * prefix beside a country. ArrangePairs first stacks headings, rules and entries into one list of
 * rows per pair; CountryPrefixesLayout then reads the three lists side by side, row by row, and
 * puts the top and bottom borders around them. The texts come in as an argument, so the same
 * arrangement serves any set of headings and entries that fits the fixed number of rows.
 */
#include "reference/tables/country_prefixes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// clang-format off
constexpr TCountryPrefix kRegion1[] = {
    {"CN", "Marocco"},   {"CT", "Portugal"},  {"DL,DH,DC", "Germany"}, {"EA", "Spain"},
    {"EI", "Irland"},    {"EL", "Liberia"},   {"ET", "Ethiopia"},      {"F", "France"},
    {"G", "England"},    {"HA", "Hungary"},   {"HB", "Switzerld"},     {"HV", "Vatican"},
    {"I", "Italia"},     {"LA", "Norway"},    {"LX", "Luxemburg"},     {"LZ", "Bulgaria"},

    {"OE", "Austria"},   {"OH", "Finland"},   {"OK", "Czechia"},       {"ON", "Belgium"},
    {"OZ", "Danmark"},   {"PA", "Holland"},   {"SM", "Schweden"},      {"SP", "Polonia"},
    {"SU", "Egypt"},     {"SV", "Greece"},    {"TF", "Iceland"},       {"UA,RA", "C.I.S."},
    {"YO", "Rumania"},   {"ZS", "S. Africa"}, {"3V", "Tunesia"},       {"5Z", "Kenia"},
    {"7X", "Algeria"},   {"9H", "Malta"},
};

constexpr TCountryPrefix kRegion2[] = {
    {"CE", "Chile"},     {"K,W,N", "U.S.A."}, {"AA-AL", "U.S.A"},      {"XE", "Mexico"},
    {"OA", "Peru"},      {"PY", "Brasil"},    {"VE", "Canada"},
};

constexpr TCountryPrefix kRegion3[] = {
    {"EP", "Iran"},      {"AP", "Pakistan"},  {"VU", "India"},         {"BY", "China"},
    {"JA", "Japan"},     {"VK", "Australia"},
};
// clang-format on

const TCountryPrefixTexts kTexts{"Prefix", {"Region 1", "Region 2", "Region 3"}, {kRegion1, kRegion2, kRegion3}};

// The tables fill all three pairs exactly: 2 heading rows + 16 entries, then 18 entries, then 2 +
// 7 + 1 + 2 + 6 = 18. Rows beyond this number are not drawn, so an added entry needs this count
// checked as well.
constexpr int kRowCount = 18;
constexpr int kPairCount = 3;

// A prefix is right-aligned in 8 with one blank after; a country follows
// three blanks in the first pair and two in the others.
constexpr TColumn kPrefixColumn{9, TAlign::Right, 0, 1};
// Indents count within the width, which leaves a country name 10 characters in the first pair and
// 11 in the others.
constexpr TColumn kColumns[] = {
    kPrefixColumn, {13, TAlign::Left, 3}, kPrefixColumn, {13, TAlign::Left, 2}, kPrefixColumn, {13, TAlign::Left, 2},
};

// What a column pair holds on each of its rows, from the top.
using TPairRows = std::vector<std::array<TBoxCell, 2>>;

void AddRule(TPairRows& rows) { rows.push_back({BoxRule, BoxRule}); }

// Takes two rows, the texts and the rule below them; ArrangePairs subtracts these two when it
// splits region 1.
void AddHeading(TPairRows& rows, std::string_view prefixHeading, std::string_view regionHeading) {
    rows.push_back({TBoxCell{prefixHeading}, TBoxCell{regionHeading}});
    AddRule(rows);
}

void AddEntries(TPairRows& rows, std::span<const TCountryPrefix> entries) {
    for (const TCountryPrefix& entry : entries) {
        rows.push_back({TBoxCell{entry.Prefix}, TBoxCell{entry.Country}});
    }
}

std::array<TPairRows, kPairCount> ArrangePairs(const TCountryPrefixTexts& texts) {
    std::array<TPairRows, kPairCount> pairs;
    // Region 1 fills the first pair below its heading and runs on into the second.
    const std::span<const TCountryPrefix> region1 = texts.Regions[0];
    // With 34 entries, 16 go below the heading and 18 into the second pair, which has no heading.
    // The minimum keeps first() and subspan() within range when the list is shorter than 16.
    const size_t firstPairEntries = std::min<size_t>(kRowCount - 2, region1.size());
    AddHeading(pairs[0], texts.PrefixHeading, texts.RegionHeadings[0]);
    AddEntries(pairs[0], region1.first(firstPairEntries));
    AddEntries(pairs[1], region1.subspan(firstPairEntries));
    AddHeading(pairs[2], texts.PrefixHeading, texts.RegionHeadings[1]);
    AddEntries(pairs[2], texts.Regions[1]);
    // Closes region 2 before the heading of region 3 starts in the same pair.
    AddRule(pairs[2]);
    AddHeading(pairs[2], texts.PrefixHeading, texts.RegionHeadings[2]);
    AddEntries(pairs[2], texts.Regions[2]);
    return pairs;
}

// Puts one blank before every line, borders included, so that the box stays aligned.
std::string Line(std::span<const TBoxCell> cells, TBoxEdge edge) {
    std::string line(1, ' ');
    line += BoxedGridLine(kColumns, cells, edge);
    return line;
}

}  // namespace

const TCountryPrefixTexts& CountryPrefixTexts() { return kTexts; }

TTableLines CountryPrefixesLayout(const TCountryPrefixTexts& texts) {
    const std::array<TPairRows, kPairCount> pairs = ArrangePairs(texts);
    // One rule cell for each of the six columns, used for both the top and the bottom border.
    const std::vector<TBoxCell> border(std::size(kColumns), BoxRule);
    TTableLines lines;
    lines.push_back(Line(border, TBoxEdge::Top));
    for (size_t row = 0; row < kRowCount; ++row) {
        std::vector<TBoxCell> cells;
        for (const TPairRows& pair : pairs) {
            if (row < pair.size()) {
                cells.insert(cells.end(), pair[row].begin(), pair[row].end());
            } else {
                // A pair that has run out still supplies two blank cells, or the pairs to its
                // right would slide into its columns.
                cells.insert(cells.end(), 2, TBoxCell{});
            }
        }
        lines.push_back(Line(cells, TBoxEdge::Inside));
    }
    lines.push_back(Line(border, TBoxEdge::Bottom));
    return Cp850Lines(lines);
}

TTableLines CountryPrefixesLines() { return FillReferenceLines(CountryPrefixesLayout(kTexts)); }
