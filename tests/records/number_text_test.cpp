/*
 * Checks the conversion between text and 32-bit numbers both ways: a table of accepted and refused
 * texts, then a round trip of written numbers that includes both ends of the range.
 */
#include <gtest/gtest.h>

#include <optional>

#include "records/number_text.h"

TEST(NumberText, ReadsAsTheClassicRuntimeDoes) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Blanks, then a sign, then $ for hexadecimal may precede the digits, in that order.
    // Hexadecimal shares the signed range, so $80000000 is refused and does not wrap to a negative
    // number.
    const Case cases[] = {
        {"42", 42},
        {" 42", 42},
        {"   7", 7},
        {"42 ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+5", 5},
        {"-1", -1},
        {"- 1", std::nullopt},
        {"+", std::nullopt},
        {"0", 0},
        {"007", 7},
        {"$FF", 255},
        {"$ff", 255},
        {"$fF", 255},
        {"-$10", -16},
        {"$", std::nullopt},
        {"$G", std::nullopt},
        {"FF", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0x10", std::nullopt},
        {"\t5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, WritesPlainDecimalThatReadsBack) {
    const int32_t values[] = {0, 1, -1, 9, 10, 65535, INT32_MAX, INT32_MIN};
    for (int32_t v : values) {
        std::string text = NumberToText(v);
        EXPECT_EQ(text.find(' '), std::string::npos);
        // Rules out leading zeros: "-10" is checked at index 1, "10" at index 0, and "0" itself is
        // the exception.
        EXPECT_TRUE(text == "0" || text[text[0] == '-' ? 1 : 0] != '0') << text;
        EXPECT_EQ(NumberFromText(text), v);
    }
    EXPECT_EQ(NumberToText(-42), "-42");
}
