#pragma once

#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// The sunspot chart: a grid of value lines, ten sunspots a line, with one bar
// of full blocks per position of the plotting area, and a year axis below.

// The first position of the chart that carries a bar.
inline constexpr int SunspotFirstBar = 5;

// The bar heights in lines, for positions SunspotFirstBar to 74 in order.
std::span<const int> SunspotHeights();

// The chart under the given caption: caption, grid lines 1 to 19 with the
// bars laid over them, year axis; in code page 850.
TTableLines SunspotChartLayout(std::string_view caption);

// The 21 lines of the sunspot chart window, in code page 850.
TTableLines SunspotChartLines();
