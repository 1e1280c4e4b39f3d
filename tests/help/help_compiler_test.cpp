/*
 * Compiles help sources with THelpCompiler and checks both outcomes: the topics, cross-references
 * and index of a good source, and the errors listed for a faulty one. Most checks on good text go
 * through CompileAndOpen, which writes the compiled help to a memory stream and opens its bytes as
 * a second file, so that what is compared has been through the file format. Fault tests stop at
 * the compiler's error list. The last test runs the tool as a child process on files in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/codepage.h"
#include "help/help_file.h"
#include "streams/dos_stream.h"
#include "streams/memory_stream.h"
#include "tools/help_compiler.h"

namespace fs = std::filesystem;

namespace {

// Three tests spell out the paragraphs, contexts and reference targets of this text, so a change
// here must be followed there. In {the cards: QSL:hcQslCards} the last colon parts text from
// target; {General} is both at once.
const char* const kSource = R"(; A help source with every kind of line.
.topic General=0
 Korvantis Help
 ══════════════

This text is wrapped by the viewer and it
continues here with the {Logbook:hcLogbook}.
See also {the cards: QSL:hcQslCards}.

; comments are left out
Müller {{braces} stay.


.topic hcLogbook=610, LogbookAlias=611
 Logbook ({General}); F2


.topic hcQslCards=612
{Back:general}
)";

// Compiles source into a help file in memory and opens that file again.
std::unique_ptr<THelpFile> CompileAndOpen(const std::string& source) {
    THelpCompiler compiler;
    // EXPECT, because gtest's fatal assertions cannot stand in a function that returns a value.
    // After a failure the loop below still adds each error with its line to the test's output.
    EXPECT_TRUE(compiler.Compile(source));
    for (const auto& e : compiler.Errors()) ADD_FAILURE() << e.Line << ": " << e.Message;
    THelpFile out(std::make_unique<TMemoryStream>(), THelpFileMode::Create);
    compiler.Write(out);
    EXPECT_EQ(out.Stream().Status, stOk);
    // The cast holds because out was given a TMemoryStream above. The bytes are complete only
    // after Write.
    auto bytes = static_cast<TMemoryStream&>(out.Stream()).Bytes();
    return std::make_unique<THelpFile>(std::make_unique<TMemoryStream>(bytes));
}

// The text a cross-reference covers.
std::string RefText(const THelpTopic& topic, const THelpCrossRef& ref) {
    // Offset counts from 1 and substr from 0, so a reference at offset 1 starts at index 0.
    return topic.Text().substr(static_cast<size_t>(ref.Offset - 1), ref.Length);
}

class HelpCompiler : public ::testing::Test {
protected:
    // Runs before each test, so RegisterHelpFile has to bear repeated calls in one process.
    void SetUp() override { RegisterHelpFile(); }
};

}  // namespace

TEST_F(HelpCompiler, ParagraphsFollowTheKindsOfLines) {
    auto file = CompileAndOpen(kSource);
    ASSERT_EQ(file->Stream().Status, stOk);
    auto general = file->GetTopic(0);
    // The flag is true for running text, whose source lines are joined by a blank, and false for
    // lines kept as they stand. The blank line under the heading becomes its second \r. Inside a
    // cross-reference blanks turn into \xFF, the no-break space of code page 850, and the comment
    // line leaves no trace.
    const std::vector<THelpParagraph> expected = {
        {Cp850FromUtf8(" Korvantis Help\r ══════════════\r\r"), false},
        {"This text is wrapped by the viewer and it continues here with the Logbook. "
         "See also the\xFF"
         "cards:\xFFQSL.\r",
         true},
        {"\r", false},
        {Cp850FromUtf8("Müller {braces} stay.\r"), true},
    };
    EXPECT_EQ(general->Paragraphs, expected);
}

TEST_F(HelpCompiler, CrossReferencesPointAtTheirTextAndTopic) {
    auto file = CompileAndOpen(kSource);
    auto general = file->GetTopic(0);
    ASSERT_EQ(general->CrossRefs.size(), 2u);
    EXPECT_EQ(general->CrossRefs[0].Ref, 610);
    EXPECT_EQ(RefText(*general, general->CrossRefs[0]), "Logbook");
    // 1-based, counted over the paragraphs joined together.
    const size_t first = general->Paragraphs[0].Text.size();
    // "Logbook" stands at index 66 of the second paragraph, so the offset is first + 67. Sizes
    // count code page 850 bytes, one for each character; in UTF-8 each ═ would count three.
    EXPECT_EQ(general->CrossRefs[0].Offset, first + general->Paragraphs[1].Text.find("Logbook") + 1);
    EXPECT_EQ(general->CrossRefs[1].Ref, 612);
    EXPECT_EQ(RefText(*general, general->CrossRefs[1]),
              "the\xFF"
              "cards:\xFFQSL");

    auto logbook = file->GetTopic(610);
    ASSERT_EQ(logbook->CrossRefs.size(), 1u);
    EXPECT_EQ(logbook->CrossRefs[0].Ref, 0);
    EXPECT_EQ(RefText(*logbook, logbook->CrossRefs[0]), "General");
    // Trailing empty lines of a topic are left out.
    EXPECT_EQ(logbook->Paragraphs, (std::vector<THelpParagraph>{{" Logbook (General); F2\r", false}}));

    auto qsl = file->GetTopic(612);
    ASSERT_EQ(qsl->CrossRefs.size(), 1u);
    EXPECT_EQ(qsl->CrossRefs[0].Ref, 0);  // names ignore case
    EXPECT_EQ(qsl->CrossRefs[0].Offset, 1);
}

TEST_F(HelpCompiler, TheIndexHoldsEveryNameOfATopic) {
    auto file = CompileAndOpen(kSource);
    const auto& entries = file->Index().Entries();
    // Three topics give four entries, as the alias 611 has one of its own. It shares the position
    // of 610, so the text is stored once.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Context, 0);
    EXPECT_EQ(entries[0].Position, 12);
    EXPECT_EQ(entries[1].Context, 610);
    EXPECT_EQ(entries[2].Context, 611);
    EXPECT_EQ(entries[2].Position, entries[1].Position);
    EXPECT_EQ(entries[3].Context, 612);
    EXPECT_EQ(file->GetTopic(611)->Paragraphs, file->GetTopic(610)->Paragraphs);
    // No topic has context 613: the lookup then yields the text of the invalid topic, not a null
    // pointer.
    EXPECT_EQ(file->GetTopic(613)->Paragraphs, THelpFile::InvalidTopic()->Paragraphs);
}

TEST_F(HelpCompiler, NamesWithoutNumbersCountOn) {
    THelpCompiler compiler;
    // First starts at 1 and Second goes on with 2 across the topic border; Third sets 20, and
    // Fourth counts on from there to 21.
    ASSERT_TRUE(compiler.Compile(".topic First\nA\n.topic Second, Third=20, Fourth\nB\n"));
    const auto& topics = compiler.Topics();
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].Names[0].Context, 1);
    EXPECT_EQ(topics[1].Names[0].Context, 2);
    EXPECT_EQ(topics[1].Names[1].Context, 20);
    EXPECT_EQ(topics[1].Names[2].Context, 21);
}

TEST_F(HelpCompiler, FaultsAreReportedWithTheirLines) {
    struct Case {
        std::string source;
        int line;
        const char* message;
    };
    // Limits are tried one step beyond: B after 65535 would need 65536, and the last reference
    // text has 256 letters where 255 are allowed.
    const Case cases[] = {
        {"", 0, "no topic"},
        {"\nStray text\n.topic A=1\n", 2, "before the first .topic"},
        {".topic\n", 1, "name is missing"},
        {".topic A=1,\n", 1, "name is missing"},
        {".topic 9lives=1\n", 1, "'9lives' is not a topic name"},
        {".topic A=70000\n", 1, "from 0 to 65535"},
        {".topic A=x\n", 1, "from 0 to 65535"},
        {".topic A=65535, B\n", 1, "no help context is left"},
        {".topic A=1\nx\n.topic B=1\n", 3, "help context 1 of 'B' already belongs to 'A' on line 1"},
        {".topic A=1\n.topic a=2\n", 2, "topic name 'a' is already used on line 1"},
        {".topic A=1, A=2\n", 1, "topic name 'A' is given twice"},
        {".topic A=1, B=1\n", 1, "help context 1 is given twice"},
        {".topic A=5\nx\n.topic B=2, C=5\n", 3, "help context 5 of 'C' already belongs to 'A' on line 1"},
        {".topic A=1\n\nsee {Nothing}\n", 3, "cross-reference to 'Nothing', which is no topic name"},
        {".topic A=1\nsee {open\n", 2, "not closed"},
        {".topic A=1\nsee {a{b}\n", 2, "inside a cross-reference"},
        {".topic A=1\nsee {:A}\n", 2, "has no text"},
        {".topic A=1\nsee {x:}\n", 2, "names no topic"},
        {".topic A=1\nprice 5 \xE2\x82\xAC\n", 2, "U+20AC has no code page 850 form"},
        {".topic A=1\nbad \xC3\n", 2, "not valid UTF-8"},
        {".topic A=1\nbell \x07\n", 2, "control character 7"},
        {".topic A=1\n{" + std::string(256, 'x') + ":A}\n", 2, "longer than 255"},
    };
    for (const auto& c : cases) {
        THelpCompiler compiler;
        EXPECT_FALSE(compiler.Compile(c.source)) << c.source;
        // Guards the [0] below; a failure here ends the whole test, so later cases are not tried.
        // Only the first error is compared.
        ASSERT_FALSE(compiler.Errors().empty()) << c.source;
        EXPECT_EQ(compiler.Errors()[0].Line, c.line) << c.source;
        EXPECT_NE(compiler.Errors()[0].Message.find(c.message), std::string::npos)
            << c.source << " gave: " << compiler.Errors()[0].Message;
    }
}

TEST_F(HelpCompiler, AllFaultsAreListedInLineOrder) {
    THelpCompiler compiler;
    EXPECT_FALSE(compiler.Compile(".topic A=1\n{Later}\n.topic B=1\nbad {x\n"));
    ASSERT_EQ(compiler.Errors().size(), 3u);
    EXPECT_EQ(compiler.Errors()[0].Line, 2);
    EXPECT_EQ(compiler.Errors()[1].Line, 3);
    EXPECT_EQ(compiler.Errors()[2].Line, 4);
}

TEST_F(HelpCompiler, ATopicBeyondTheReachOfOffsetsIsRefused) {
    std::string source = ".topic A=1\n";
    for (int i = 0; i < 400; ++i) source += std::string(99, 'x') + "\n";
    source += "{A}\n";
    THelpCompiler compiler;
    EXPECT_FALSE(compiler.Compile(source));
    ASSERT_EQ(compiler.Errors().size(), 1u);
    EXPECT_EQ(compiler.Errors()[0].Line, 402);
}

// The tool itself: exit codes, messages and the file it leaves.
TEST_F(HelpCompiler, TheToolWritesAFileOrNothing) {
    std::string tmpl = (fs::temp_directory_path() / "korvhelpc-XXXXXX").string();
    // mkdtemp writes the final name over the X's in tmpl, so dir may be set only afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    auto run = [&](const std::string& source, std::string& errors) {
        // The temporary stream closes at the end of this statement, so the source is on disk
        // before the tool starts.
        std::ofstream(dir / "in.txt", std::ios::binary) << source;
        std::string command = std::string(KORVHELPC_PATH) + " " + (dir / "in.txt").string() + " " +
                              (dir / "OUT.HLP").string() + " 2>" + (dir / "err.txt").string();
        // Returns a wait status, not the exit code; run decodes it below and gives -1 when the
        // shell did not exit normally.
        int rc = std::system(command.c_str());
        std::ifstream in(dir / "err.txt");
        errors.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    std::string errors;
    // The failing run has to come first: after a good one OUT.HLP would exist anyway and its
    // absence could not be checked.
    EXPECT_EQ(run(".topic A=0\nText\n.topic B=3\n{Missing}\n", errors), 1);
    EXPECT_NE(errors.find("in.txt:4: error: cross-reference to 'Missing'"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(dir / "OUT.HLP"));

    EXPECT_EQ(run(".topic A=0\nText {B}\n.topic B=3\nMore\n", errors), 0) << errors;
    THelpFile file(std::make_unique<TDosStream>((dir / "OUT.HLP").string(), stOpenRead));
    EXPECT_EQ(file.Stream().Status, stOk);
    EXPECT_EQ(file.GetTopic(3)->Paragraphs[0].Text, "More\r");
    EXPECT_FALSE(fs::exists(dir / "OUT.HLP.tmp"));
    // file still has OUT.HLP open here, which POSIX allows for a removed file. Failed EXPECTs do
    // not leave the test, so the folder goes even then.
    fs::remove_all(dir);
}
