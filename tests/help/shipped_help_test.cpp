/*
 * Checks the content of the help file that comes with the program, not the code that reads it.
 * Each test opens KORVHELP.HLP anew through OpenShipped and walks the index, the topics and their
 * cross-references. Two lookups tell whether a topic exists: Position is negative for an unknown
 * context, and GetTopic returns the text of InvalidTopic. Since reading a bad topic spoils the
 * stream's status without stopping the loop, several tests check that status once more at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "help/help_file.h"
#include "help/help_layout.h"
#include "streams/dos_stream.h"

namespace {

// The help contexts of the program: context 0 and those of the menu items.
const uint16_t kContexts[] = {0,   601, 603, 604, 605, 609, 610, 611, 612, 615,
                              616, 617, 618, 619, 620, 621, 622, 623, 624, 625};

// The topics on radio practice that the Practical help and Glossary topics
// lead to: reception reports, SINPO, RST, band plan, DX schedule, sunspots,
// Q-codes, QSO abbreviations, alphabets, country prefixes.
const uint16_t kRadioPracticeTopics[] = {630, 631, 632, 633, 634, 635, 636, 637, 638, 639};
constexpr uint16_t kPracticalHelp = 619;
constexpr uint16_t kGlossary = 620;

// The help window is 80 columns wide; its viewer keeps 2 at each side.
constexpr int kViewerWidth = 76;

std::unique_ptr<THelpFile> OpenShipped() {
    // These tests have no fixture, so the registration is done here, before the file is opened.
    RegisterHelpFile();
    const std::string path = std::string(KORV_DATA_DIR) + "/KORVHELP.HLP";
    auto file = std::make_unique<THelpFile>(std::make_unique<TDosStream>(path, stOpenRead));
    // ASSERT macros return without a value and so do not compile in a function that returns a
    // pointer. The file comes back even when it could not be read, and the caller has to look at
    // its status.
    EXPECT_EQ(file->Stream().Status, stOk) << "cannot read " << path;
    return file;
}

// Works on a view without copying, so the text passed in must outlive the result. A string of
// blanks gives an empty view. The non-breaking blank 0xFF is not cut.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Several references to one context become a single element, so a count of 1 in the result means
// "at least one reference".
std::set<uint16_t> ReferencedContexts(const THelpTopic& topic) {
    std::set<uint16_t> contexts;
    for (const auto& ref : topic.CrossRefs) contexts.insert(ref.Ref);
    return contexts;
}

}  // namespace

TEST(ShippedHelp, EveryHelpContextHasATopic) {
    auto file = OpenShipped();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Stream().Status, stOk);
    const auto invalid = THelpFile::InvalidTopic();
    for (uint16_t context : kContexts) {
        // The position shows that the index lists the context; the comparison below also catches a
        // topic that is listed but cannot be read, because GetTopic then returns the built-in one.
        EXPECT_GE(file->Index().Position(context), 0) << context;
        auto topic = file->GetTopic(context);
        EXPECT_NE(topic->Paragraphs, invalid->Paragraphs) << context;
        // A minimum length keeps a mere title or placeholder from passing as a help text.
        EXPECT_GT(topic->Text().size(), 100u) << context;
    }
    EXPECT_EQ(file->Stream().Status, stOk);
}

TEST(ShippedHelp, ReferencesLeadToTopicsAndLinesFitTheViewer) {
    auto file = OpenShipped();
    ASSERT_NE(file, nullptr);
    for (const auto& entry : file->Index().Entries()) {
        auto topic = file->GetTopic(entry.Context);
        EXPECT_FALSE(topic->CrossRefs.empty()) << "topic " << entry.Context << " leads nowhere";
        for (const auto& ref : topic->CrossRefs)
            EXPECT_GE(file->Index().Position(ref.Ref), 0) << "topic " << entry.Context << " refers to " << ref.Ref;
        THelpLayout layout(*topic, kViewerWidth);
        // Wrapping paragraphs are broken to fit, so this limit matters for the paragraphs that do
        // not wrap.
        EXPECT_LE(layout.LongestLineWidth(), kViewerWidth) << "topic " << entry.Context;
    }
    EXPECT_EQ(file->Stream().Status, stOk);
}

TEST(ShippedHelp, EveryCrossReferenceLeadsToAReadableTopicFromWithinOneLine) {
    auto file = OpenShipped();
    ASSERT_NE(file, nullptr);
    const auto invalid = THelpFile::InvalidTopic();
    for (const auto& entry : file->Index().Entries()) {
        auto topic = file->GetTopic(entry.Context);
        const std::string text = topic->Text();
        for (const auto& ref : topic->CrossRefs) {
            EXPECT_NE(ref.Ref, entry.Context) << "topic " << entry.Context << " refers to itself";
            auto target = file->GetTopic(ref.Ref);
            EXPECT_NE(target->Paragraphs, invalid->Paragraphs) << "topic " << entry.Context << " refers to " << ref.Ref;
            // This has to stop the test before the subtraction below: offset 0 would give -1,
            // which becomes a huge number as size_t.
            ASSERT_GE(ref.Offset, 1) << "topic " << entry.Context;
            // Offsets count from 1 over the joined text of the topic: offset 14 with length 7
            // means the characters at index 13 to 19.
            const size_t start = static_cast<size_t>(ref.Offset - 1);
            ASSERT_LE(start + ref.Length, text.size()) << "topic " << entry.Context;
            const std::string shown = text.substr(start, ref.Length);
            EXPECT_FALSE(TrimBlanks(shown).empty()) << "topic " << entry.Context << " refers to " << ref.Ref;
            // A carriage return ends a line, so a reference that contained one would be split over
            // two lines whatever the width.
            EXPECT_EQ(shown.find('\r'), std::string::npos) << "topic " << entry.Context << ": " << shown;
        }
    }
    EXPECT_EQ(file->Stream().Status, stOk);
}

// The contents are the lines of topic 0 before its first wrapping paragraph;
// a line there that holds a cross-reference holds only that one.
TEST(ShippedHelp, TopicZeroStartsWithContentsListingEveryTopicOnePerLine) {
    auto file = OpenShipped();
    ASSERT_NE(file, nullptr);
    auto topic = file->GetTopic(0);
    size_t contentsEnd = 0;
    for (const auto& paragraph : topic->Paragraphs) {
        // Adds up the text of the leading paragraphs that do not wrap. The sum is the index in the
        // joined text at which the contents end.
        if (paragraph.Wrap) break;
        contentsEnd += paragraph.Text.size();
    }
    ASSERT_GT(contentsEnd, 0u) << "topic 0 starts with a wrapping paragraph";
    // Text must follow the contents; if all paragraphs were non-wrapping, the sum would reach the
    // full length of the topic.
    ASSERT_LT(contentsEnd, topic->Text().size()) << "topic 0 has no overview after its contents";

    const std::string text = topic->Text();
    THelpLayout layout(*topic, kViewerWidth);
    std::set<uint16_t> listed;
    for (size_t i = 0; i < topic->CrossRefs.size(); ++i) {
        const auto& ref = topic->CrossRefs[i];
        const size_t start = static_cast<size_t>(ref.Offset - 1);
        // References further down belong to the running text, where they may share a line with
        // other words, and they do not count as listed.
        if (start >= contentsEnd) continue;
        // RefLocation takes the reference's index in CrossRefs, so the loop counts instead of
        // using a range.
        const auto at = layout.RefLocation(i);
        ASSERT_LT(static_cast<size_t>(at.Y), layout.Lines().size());
        // Blanks around the reference are allowed as indentation; anything else on the line makes
        // the two texts differ.
        EXPECT_EQ(TrimBlanks(layout.Lines()[static_cast<size_t>(at.Y)]), text.substr(start, ref.Length))
            << "contents line " << at.Y << " holds more than the topic " << ref.Ref;
        listed.insert(ref.Ref);
    }
    for (const auto& entry : file->Index().Entries()) {
        // Topic 0 holds the contents itself and need not be listed there.
        if (entry.Context == 0) continue;
        EXPECT_EQ(listed.count(entry.Context), 1u) << "the contents leave out topic " << entry.Context;
    }
}

TEST(ShippedHelp, PracticalHelpAndGlossaryLeadToEveryRadioPracticeTopic) {
    auto file = OpenShipped();
    ASSERT_NE(file, nullptr);
    const auto invalid = THelpFile::InvalidTopic();
    // The topic is a temporary that is gone after this statement; the set keeps its own copies of
    // the contexts.
    const auto fromPracticalHelp = ReferencedContexts(*file->GetTopic(kPracticalHelp));
    const auto fromGlossary = ReferencedContexts(*file->GetTopic(kGlossary));
    for (uint16_t context : kRadioPracticeTopics) {
        auto topic = file->GetTopic(context);
        EXPECT_NE(topic->Paragraphs, invalid->Paragraphs) << context;
        // These topics carry the actual reference material, so they must be longer than the 100
        // characters asked of the menu topics.
        EXPECT_GT(topic->Text().size(), 500u) << context;
        // Both topics are checked separately, so a reference from one does not make up for a gap
        // in the other.
        EXPECT_EQ(fromPracticalHelp.count(context), 1u) << "Practical help does not lead to " << context;
        EXPECT_EQ(fromGlossary.count(context), 1u) << "Glossary does not lead to " << context;
    }
}
