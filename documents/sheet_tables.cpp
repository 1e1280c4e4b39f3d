/*
 * Supplies the body of each printed reference sheet as a fresh list of lines, which the caller may
 * move from. Some sheets hand German texts from the tables here to a layout function shared with
 * the reference code. Others cut a range out of ready-made lines, and the Morse sheet also
 * replaces one of them. The DX sheet combines the window's values with German labels. Several
 * steps go by position, so the order and number of lines and entries matter.
 */
#include "documents/sheet_tables.h"

#include <vector>

#include "core/codepage.h"
#include "reference/tables/bandplan.h"
#include "reference/tables/country_prefixes.h"
#include "reference/tables/cw_alphabet.h"
#include "reference/tables/dx_schedule.h"
#include "reference/tables/q_codes.h"
#include "reference/tables/qso_abbreviations.h"
#include "reference/tables/spelling_alphabet.h"
#include "reference/tables/sunspot_chart.h"

namespace {

// clang-format off
constexpr TBand kBands[] = {
    // Nutzung        Band               von       bis
    {"Rundfunk",     "120-Meter-Band",  "2.300",  "2.495"},
    {"Rundfunk",     "90-Meter-Band",   "3.200",  "3.400"},
    {"Amateurfunk",  "80-Meter-Band",   "3.500",  "3.800"},
    {"Rundfunk",     "75-Meter-Band",   "3.900",  "4.000"},
    {"Rundfunk",     "60-Meter-Band",   "4.750",  "5.060"},
    {"Rundfunk",     "49-Meter-Band",   "5.950",  "6.200"},
    {"Amateurfunk",  "40-Meter-Band",   "7.000",  "7.100"},
    {"Rundfunk",     "41-Meter-Band",   "7.100",  "7.300"},
    {"Rundfunk",     "31-Meter-Band",   "9.500",  "9.775"},
    {"Rundfunk",     "25-Meter-Band",  "11.700", "11.975"},
    {"Rundfunk",     "22-Meter-Band",  "13.600", "13.800"},
    {"Amateurfunk",  "20-Meter-Band",  "14.000", "14.350"},
    {"Rundfunk",     "19-Meter-Band",  "15.100", "15.450"},
    {"Rundfunk",     "16-Meter-Band",  "17.700", "17.900"},
    {"Amateurfunk",  "15-Meter-Band",  "21.100", "21.450"},
    {"Rundfunk",     "13-Meter-Band",  "21.450", "21.750"},
    {"Rundfunk",     "11-Meter-Band",  "25.600", "26.100"},
    {"Amateurfunk",  "10-Meter-Band",  "28.000", "29.700"},
};

// The first list heads the season column and seven regions, the second names the three times of
// day. The leading blanks belong to the labels and reach the layout unchanged.
constexpr TDxScheduleTexts kDxTexts{
    {"Jahreszeit", " Europa", " N-Amer", " S-Amer", " Afrika", " S-Asien", " O-Asien", " Austr"},
    {"  morgens", "  tagsüber", "  nachts"},
};
// The seasons' labels on paper, in the order of the window's seasons.
constexpr std::array<std::string_view, 2> kDxSeasonLabels[] = {
    {"Sommer:", ""}, {"Winter:", ""}, {"Frühling", "u. Herbst:"},
};

// The texts are UTF-8, so their byte length is not their width on paper: "Empfänger (receiver)"
// has 20 characters but 21 bytes. The runs of blanks inside some meanings are part of the text.
// The empty source line after the 18th of the 36 entries adds no entry.
constexpr TQsoAbbreviation kAbbreviations[] = {
    {"abt",   "ungefähr (about)"},         {"ac",     "Wechselstrom  (AC)"},
    {"ant",   "Antenne"},                  {"bk",     "Zwischenruf  (break-in)"},
    {"bpm",   "Buchstaben pro Minute"},    {"cl",     "ich schliesse Funkstelle"},
    {"conds", "Bedingungen (conditions)"}, {"cpi",    "aufnehmen   (copy)"},
    {"dk",    "danke"},                    {"dr",     "lieber...   (dear)"},
    {"excus", "Entschuldigung (excuse)"},  {"fb",     "ausgezeichnet (fine biz)"},
    {"frd",   "Freund      (friend)"},     {"hi",     "lachen"},
    {"hw?",   "wie werde ich gehört?"},    {"inpt",   "Eingangsleistung (input)"},
    {"nil",   "nichts"},                   {"nw",     "jetzt  (now)"},

    {"om",    "Anrede Funkamateur"},       {"output", "Ausgangsleistung"},
    {"pse",   "bitte  (please)"},          {"rig",    "Stationseinrichtung"},
    {"rprt",  "Bericht  (report)"},        {"rpt",    "wiederholen  (repeat)"},
    {"rx",    "Empfänger (receiver)"},     {"sigs",   "Zeichen  (signals)"},
    {"sked",  "Verabredung (schedule)"},   {"tnx",    "danke  (thanks)"},
    {"tx",    "Sender  (transmitter)"},    {"trx",    "Sender  (transceiver)"},
    {"u",     "Sie, Du  (you)"},           {"wx",     "Wetter"},
    {"55",    "viel Erfolg"},              {"73",     "viele Grüsse"},
    {"88",    "Liebe und Küsse"},          {"99",     "verschwinde"},
};

// An entry holds the code, its meaning as an answer and its meaning as a question, in the order of
// the headings below. Line breaks are set by hand, one string to a line, and the two sides may
// differ in length: QRI has two lines for the answer and one for the question, QSO three for both.
const TQCode kQCodes[] = {
    {"QRA", {"Name meiner Funkstelle ist..."},
            {"Wie ist der Name der Funkstelle?"}},
    {"QRB", {"Entfernung zwischen unseren", "Funkstellen beträgt ... km."},
            {"In welcher Entfernung von meiner", "Funkstelle befinden Sie sich?"}},
    {"QRI", {"Der Ton Ihrer Aussendung ist...", "1.gut 2.veränderlich 3.schlecht"},
            {"Wie ist der Ton der Aussendung?"}},
    {"QRO", {"Erhöhen Sie die Sendeleistung."},
            {"Soll ich Sendeleistung erhöhen?"}},
    {"QRP", {"Vermindern Sie Sendeleistung."},
            {"Soll ich Sendeleistung vermindern?"}},
    {"QRX", {"Ich werde Sie um... Uhr auf", "... kHz wieder anrufen."},
            {"Wann genau werden Sie mich wieder", "anrufen?"}},
    {"QRZ", {"Sie werden von ... auf ... kHz", "gerufen."},
            {"Von wem werde ich gerufen?"}},
    {"QSL", {"Ich gebe Ihnen Empfangsbericht."},
            {"Bekomme ich Empfangsbericht?"}},
    {"QSO", {"Ich kann mit ... unmittelbar", "(durch Vermittlung von ...)", "verkehren."},
            {"Können Sie mit ... unmittelbar", "(oder durch Vermittlung von ...)", "verkehren?"}},
    {"QTH", {"Mein genauer Standort ist:", "... Breite, ... Länge."},
            {"Welches ist Ihr genauer Standort", "(nach Breite und Länge)?"}},
    {"QRT", {"Stellen Sie Übermittlung ein."},
            {"Soll ich Übermittlung einstellen?"}},
};
// Must keep the order of the fields in kQCodes: code, answer, question. Swapping the last two
// would put the questions under the answer heading.
constexpr TQCodeHeadings kQCodeHeadings{"Q-Code", " Als Antwort ausgegeben", " Als Frage ausgegeben "};

// No country name in the three region tables is longer than ten characters; "Deutschld." and
// "Griechenl." are shortened to exactly that. Several prefixes of one country share a string, as
// in "DL,DH,DC", and count as one entry.
constexpr TCountryPrefix kRegion1[] = {
    {"CN", "Marokko"},    {"CT", "Portugal"},   {"DL,DH,DC", "Deutschld."}, {"EA", "Spanien"},
    {"EI", "Irland"},     {"EL", "Liberia"},    {"ET", "Äthiopien"},        {"F", "Frankreich"},
    {"G", "England"},     {"HA", "Ungarn"},     {"HB", "Schweiz"},          {"HV", "Vatikan"},
    {"I", "Italien"},     {"LA", "Norwegen"},   {"LX", "Luxemburg"},        {"LZ", "Bulgarien"},

    {"OE", "Österreich"}, {"OH", "Finnland"},   {"OK", "Tschechien"},       {"ON", "Belgien"},
    {"OZ", "Dänemark"},   {"PA", "Holland"},    {"SM", "Schweden"},         {"SP", "Polen"},
    {"SU", "Ägypten"},    {"SV", "Griechenl."}, {"TF", "Island"},           {"UA,RA", "GUS"},
    {"YO", "Rumänien"},   {"ZS", "Südafrika"},  {"3V", "Tunesien"},         {"5Z", "Kenia"},
    {"7X", "Algerien"},   {"9H", "Malta"},
};
// A country may take more than one entry: the USA has one for its single letters and one for the
// range AA-AL.
constexpr TCountryPrefix kRegion2[] = {
    {"CE", "Chile"},      {"K,W,N", "USA"},     {"AA-AL", "USA"},           {"XE", "Mexiko"},
    {"OA", "Peru"},       {"PY", "Brasilien"},  {"VE", "Kanada"},
};
// The regions differ in length, with 34, 7 and 6 entries, so the layout cannot count on a partner
// in the next column.
constexpr TCountryPrefix kRegion3[] = {
    {"EP", "Iran"},       {"AP", "Pakistan"},   {"VU", "Indien"},           {"BY", "China"},
    {"JA", "Japan"},      {"VK", "Australien"},
};
// clang-format on

// The line of the CW legend that reads differently on paper.
constexpr size_t kCwLegendLine = 19;
// The first four cells are 14 characters wide, which puts the bars at columns 14, 29, 44 and 59,
// counted from 0. A changed text must be padded to the same width or the bars move.
constexpr char kCwLegend[] = "  Beginn QSO  │  warten Sie  │  Ende QSO    │  kommen nur  │  QSO-Schluss";

// Both ends are included: 0 to 20 gives 21 lines, 1 to 20 gives 20. Nothing is checked here, so
// the list must have at least last + 1 lines.
TTableLines Slice(const TTableLines& lines, size_t first, size_t last) {
    return TTableLines(lines.begin() + static_cast<std::ptrdiff_t>(first),
                       lines.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

}  // namespace

TTableLines BandplanSheetTable() {
    TTableLines lines = BandplanLayout({"Art der Nutzung", "Bänder", "Frequenzen"}, kBands);
    // On paper the heading ends with a blank.
    lines.front() += ' ';
    return lines;
}

TTableLines DxScheduleSheetTable() {
    // The values are the window's; only the labels are German.
    std::vector<TDxSeason> seasons(DxScheduleSeasons().begin(), DxScheduleSeasons().end());
    // Labels go to the seasons by position, and the loop ends with the shorter list; a fourth
    // season would keep the window's label. The changes touch the copy made above, not the
    // window's own seasons.
    for (size_t i = 0; i < seasons.size() && i < std::size(kDxSeasonLabels); ++i)
        seasons[i].Labels = kDxSeasonLabels[i];
    return DxScheduleLayout(kDxTexts, seasons);
}

TTableLines SunspotChartSheetTable() {
    // Keeps the first 21 lines of the chart; whatever the layout adds after them stays off the
    // paper.
    return Slice(SunspotChartLayout("    Anzahl der Sonnenflecken von 1910 bis heute "), 0, 20);
}

// Starts at 1, so the first line of the alphabet's text is left out and the next 20 are kept.
TTableLines SpellingAlphabetSheetTable() { return Slice(SpellingAlphabetLines(), 1, 20); }

TTableLines CwAlphabetSheetTable() {
    TTableLines lines = Slice(CwAlphabetLines(), 0, 20);
    lines[kCwLegendLine] = Cp850FromUtf8(kCwLegend);
    return lines;
}

TTableLines QsoAbbreviationsSheetTable() { return QsoAbbreviationsLayout(kAbbreviations); }

TTableLines QCodesSheetTable() { return QCodesLayout(kQCodeHeadings, kQCodes); }

TTableLines CountryPrefixesSheetTable() {
    // The region names and the entry lists are matched by position, so both must be reordered
    // together.
    const TCountryPrefixTexts texts{"Kennung", {"Region 1", "Region 2", "Region 3"}, {kRegion1, kRegion2, kRegion3}};
    return CountryPrefixesLayout(texts);
}
