/*
 * Lays out the list of broadcast and amateur bands as a three-column grid. Each band becomes one
 * row, with its two edge frequencies joined into a single cell, between a heading with a rule and
 * a closing rule. The layout takes its headings and bands as arguments, and BandplanLines feeds it
 * the constants kept here.
 */
#include "reference/tables/bandplan.h"

#include <string>

namespace {

// clang-format off
constexpr TBand kBands[] = {
    // Usage        Band              Lower      Upper
    {"Broadcast",  "120-meter-band",  "2.300",  "2.495"},
    {"Broadcast",  "90-meter-band",   "3.200",  "3.400"},
    {"Amateurs",   "80-meter-band",   "3.500",  "3.800"},
    {"Broadcast",  "75-meter-band",   "3.900",  "4.000"},
    {"Broadcast",  "60-meter-band",   "4.750",  "5.060"},
    {"Broadcast",  "49-meter-band",   "5.950",  "6.200"},
    {"Amateurs",   "40-meter-band",   "7.000",  "7.100"},
    {"Broadcast",  "41-meter-band",   "7.100",  "7.300"},
    {"Broadcast",  "31-meter-band",   "9.500",  "9.775"},
    {"Broadcast",  "25-meter-band",  "11.700", "11.975"},
    {"Broadcast",  "22-meter-band",  "13.600", "13.800"},
    {"Amateurs",   "20-meter-band",  "14.000", "14.350"},
    {"Broadcast",  "19-meter-band",  "15.100", "15.450"},
    {"Broadcast",  "16-meter-band",  "17.700", "17.900"},
    {"Amateurs",   "15-meter-band",  "21.000", "21.450"},
    {"Broadcast",  "13-meter-band",  "21.450", "21.750"},
    {"Broadcast",  "11-meter-band",  "25.600", "26.100"},
    {"Amateurs",   "10-meter-band",  "28.000", "29.700"},
};
// clang-format on

constexpr TBandplanHeadings kHeadings{"Usage", "Band", "Frequencies"};

// Usage and band are right-aligned in 19 with four blanks after; the third
// column has no right border.
constexpr TColumn kNameColumn{23, TAlign::Right, 0, 4};
constexpr TColumn kColumns[] = {kNameColumn, kNameColumn, {23, TAlign::Right}};
// Only the inner border is drawn; the left and right edges stay empty.
constexpr TGridFrame kFrame{"", "│", ""};

// The closing rule is one character shorter than the one under the heading.
constexpr int kTopRule[] = {23, 23, 28};
constexpr int kBottomRule[] = {23, 23, 27};

// Fills the third column exactly: 10 + 3 + 6 + 4 = 23 characters. Padding both edges keeps the
// decimal points of "2.300" and "11.700" below each other.
std::string FrequencyRange(const TBand& band) {
    return PadLeft(band.LowerEdge, 10) + " - " + PadLeft(band.UpperEdge, 6) + " kHz";
}

}  // namespace

std::span<const TBand> BandplanBands() { return kBands; }

TTableLines BandplanLayout(const TBandplanHeadings& headings, std::span<const TBand> bands) {
    TTableLines lines;
    const std::string_view heading[] = {headings.Usage, headings.Band, headings.Frequencies};
    lines.push_back(GridRow(kColumns, heading, kFrame));
    lines.push_back(GridRule(kTopRule, {"", "┼", ""}));
    for (const TBand& band : bands) {
        // Needs a name of its own, because cells only holds a view of it until GridRow has built
        // the row.
        const std::string range = FrequencyRange(band);
        const std::string_view cells[] = {band.Usage, band.Name, range};
        lines.push_back(GridRow(kColumns, cells, kFrame));
    }
    lines.push_back(GridRule(kBottomRule, {"", "┴", ""}));
    return Cp850Lines(lines);
}

TTableLines BandplanLines() { return FillReferenceLines(BandplanLayout(kHeadings, kBands)); }
