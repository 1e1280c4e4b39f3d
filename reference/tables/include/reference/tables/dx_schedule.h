#pragma once

#include <array>
#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// The DX schedule names, per season and time of day, the metre band with the
// best reception from each of seven regions.
inline constexpr int DxRegionCount = 7;
inline constexpr int DxTimeOfDayCount = 3;

// One season: its label (one or two lines; an unused line is empty) and the
// best band in metres per time of day and region.
struct TDxSeason {
    std::array<std::string_view, 2> Labels;
    std::array<std::array<int, DxRegionCount>, DxTimeOfDayCount> Bands;
};

// The texts around the values: the heading cells (season column, then the
// regions) and the labels of the times of day.
struct TDxScheduleTexts {
    std::array<std::string_view, 1 + DxRegionCount> Headings;
    std::array<std::string_view, DxTimeOfDayCount> TimesOfDay;
};

// The seasons of the on-screen schedule, in line order.
std::span<const TDxSeason> DxScheduleSeasons();

// The schedule laid out: heading, rule, a blank row, each season's label
// rows, time rows and a blank row, closing rule; in code page 850.
TTableLines DxScheduleLayout(const TDxScheduleTexts& texts, std::span<const TDxSeason> seasons);

// The 21 lines of the DX schedule window, in code page 850.
TTableLines DxScheduleLines();
