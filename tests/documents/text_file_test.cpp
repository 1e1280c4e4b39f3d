#include "documents/text_file.h"

#include <gtest/gtest.h>

#include "documents_harness.h"

namespace {

std::vector<std::string> ReadLines(const std::string& bytes) {
    TTempFolder folder;
    folder.Write("TEXT.TXT", bytes);
    TTextFile file("text.txt");  // DOS names ignore case
    EXPECT_TRUE(file.IsOpen());
    std::vector<std::string> lines;
    while (!file.AtEnd()) lines.push_back(file.ReadLine());
    return lines;
}

TEST(TextFile, LinesOfByteInputs) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const std::string long300(300, 'x');
    const Case cases[] = {
        {"", {}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\nB", {"A", "B"}},            // last line without a break
        {"A\rB\r", {"A", "B"}},            // CR alone ends a line too
        {"\r\n\r\nA\r\n", {"", "", "A"}},  // empty lines count
        {"A\r\r\nB", {"A", "", "B"}},      // CR, then CR LF
        {"A\nB\nC", {"A\nB\nC"}},          // a lone LF is a character
        {"\nA\r\n", {"\nA"}},
        {"A\r\nB\x1A"
         "C\r\nD\r\n",
         {"A", "B"}},  // Ctrl-Z ends the text
        {"A\r\x1A"
         "B",
         {"A"}},
        {"\t\x01\x1B\r\n", {"\t\x01\x1B"}},  // control characters stay
        {long300 + "\r\nB", {long300.substr(0, 255), "B"}},
        {std::string(300, '\n'), {std::string(255, '\n')}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(TextFile, MissingFileAndFolderDoNotOpen) {
    TTempFolder folder;
    std::filesystem::create_directory(folder.Path() / "SUB");
    EXPECT_FALSE(TTextFile("NOFILE.TXT").IsOpen());
    EXPECT_FALSE(TTextFile("SUB").IsOpen());
    TTextFile none("NOFILE.TXT");
    EXPECT_TRUE(none.AtEnd());
    EXPECT_EQ(none.ReadLine(), "");
}

}  // namespace
