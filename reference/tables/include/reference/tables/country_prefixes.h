#pragma once

#include <array>
#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// One country and its call sign prefix.
struct TCountryPrefix {
    std::string_view Prefix;
    std::string_view Country;
};

// The texts of a country prefix table: the heading of the prefix columns, the
// headings of the three regions and the countries of each region.
struct TCountryPrefixTexts {
    std::string_view PrefixHeading;
    std::array<std::string_view, 3> RegionHeadings;
    std::array<std::span<const TCountryPrefix>, 3> Regions;
};

// The texts of the on-screen table.
const TCountryPrefixTexts& CountryPrefixTexts();

// The prefixes laid out in a closed box of three column pairs, one blank in
// from the left: region 1 under its heading in the first pair and on through
// the second, regions 2 and 3 under their headings in the third; top border,
// eighteen rows, bottom border; in code page 850.
TTableLines CountryPrefixesLayout(const TCountryPrefixTexts& texts);

// The 21 lines of the country prefixes window, in code page 850.
TTableLines CountryPrefixesLines();
