#pragma once

#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// One band of the shortwave band plan. Edges are in kHz with a point as the
// thousands separator ("2.300").
struct TBand {
    std::string_view Usage;
    std::string_view Name;
    std::string_view LowerEdge;
    std::string_view UpperEdge;
};

// The column headings of the band plan.
struct TBandplanHeadings {
    std::string_view Usage;
    std::string_view Band;
    std::string_view Frequencies;
};

// The bands of the on-screen band plan, in order of rising lower edge.
std::span<const TBand> BandplanBands();

// The band plan laid out: heading, rule, one line per band, closing rule; in
// code page 850.
TTableLines BandplanLayout(const TBandplanHeadings& headings, std::span<const TBand> bands);

// The 21 lines of the band plan window, in code page 850.
TTableLines BandplanLines();
