#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "help/help_file.h"
#include "help/help_layout.h"
#include "streams/dos_stream.h"

namespace {

// The help contexts of the program: context 0 and those of the menu items.
const uint16_t kContexts[] = {0,   601, 603, 604, 605, 609, 610, 611, 612, 615,
                              616, 617, 618, 619, 620, 621, 622, 623, 624, 625};

// The help window is 80 columns wide; its viewer keeps 2 at each side.
constexpr int kViewerWidth = 76;

std::unique_ptr<THelpFile> OpenShipped() {
    const char* dir = std::getenv("KORV_DATA_DIR");
    EXPECT_NE(dir, nullptr) << "KORV_DATA_DIR is not set";
    if (!dir) return nullptr;
    RegisterHelpFile();
    auto file =
        std::make_unique<THelpFile>(std::make_unique<TDosStream>(std::string(dir) + "/KORVHELP.HLP", stOpenRead));
    EXPECT_EQ(file->Stream().Status, stOk) << "cannot read " << dir << "/KORVHELP.HLP";
    return file;
}

}  // namespace

TEST(ShippedHelp, EveryHelpContextHasATopic) {
    auto file = OpenShipped();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Stream().Status, stOk);
    const auto invalid = THelpFile::InvalidTopic();
    for (uint16_t context : kContexts) {
        EXPECT_GE(file->Index().Position(context), 0) << context;
        auto topic = file->GetTopic(context);
        EXPECT_NE(topic->Paragraphs, invalid->Paragraphs) << context;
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
        EXPECT_LE(layout.LongestLineWidth(), kViewerWidth) << "topic " << entry.Context;
    }
    EXPECT_EQ(file->Stream().Status, stOk);
}
