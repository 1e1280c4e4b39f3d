/*
 * Follows a text source of records through its three steps: ParseRecordSource fills a
 * TRecordSource, BuildRecordForm makes a form from it, and BuildRecords needs both to lay out the
 * records. The steps must run in that order, and the first and last report trouble through the
 * same error string. The tests take the shipped sources, a small source held here, and copies of
 * the small one with a single change that must be refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/commands.h"
#include "records/number_input_line.h"
#include "records/required_input_line.h"
#include "tools/record_source.h"
#include "views/button.h"

namespace {

// A file that cannot be opened gives an empty string, so a wrong KORV_SOURCE_DIR shows only in the
// caller's checks.
std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(KORV_SOURCE_DIR) + "/data/records/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kShipped[] = {"freqsi.txt", "statsi.txt", "qslcardi.txt"};

const std::string kSmall = R"(file x.dat
title "T"
size 30 10
key number
duplicates no
field number "~N~o" 2 10 8 6 1 100
field required "~N~ame" 3 10 12 20
button "~S~tore" store 6 2 10 default
button "Cancel" cancel 6 14 10
record 5 | Five
record 2 | Two
)";

}  // namespace

TEST(RecordSource, TheShippedSourcesGiveFormsThatFitBesideTheirLists) {
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        TRecordSource source;
        std::string error;
        ASSERT_TRUE(ParseRecordSource(Shipped(name), source, error)) << error;
        auto form = BuildRecordForm(source);
        TRect r = form->GetBounds();
        EXPECT_LE(r.B.X - r.A.X, kMaxFormWidth);
        EXPECT_LE(r.B.Y - r.A.Y, kMaxFormHeight);
        // The first control that carries data is the key, of the key's type.
        TView* first = nullptr;
        int stores = 0, cancels = 0;
        // The list is walked from its back, where the key's control is expected before any other
        // that holds data.
        for (auto it = form->SubViews().rbegin(); it != form->SubViews().rend(); ++it) {
            if (!first && (*it)->DataSize() > 0) first = *it;
            if (auto* b = dynamic_cast<TButton*>(*it)) {
                stores += b->Command == cmStoreRecord;
                cancels += b->Command == cmCancel;
            }
            // Every view lies inside the frame.
            TRect v = (*it)->GetBounds();
            // A view's bounds count from the form's own corner, so they are held against its width
            // and height.
            EXPECT_TRUE(v.A.X >= 0 && v.A.Y >= 0 && v.B.X <= r.B.X - r.A.X && v.B.Y <= r.B.Y - r.A.Y);
        }
        EXPECT_EQ(stores, 1);
        EXPECT_EQ(cancels, 1);
        // If no control carries data, first is still null, the cast gives null and the check fails
        // without a crash.
        if (source.KeyType == ktNumber)
            EXPECT_TRUE(dynamic_cast<TNumberInputLine*>(first));
        else
            EXPECT_TRUE(dynamic_cast<TRequiredInputLine*>(first));
        auto records = BuildRecords(source, *form, error);
        ASSERT_TRUE(records) << error;
        EXPECT_EQ(records->Count, static_cast<int>(source.Records.size()));
        EXPECT_EQ(records->ItemSize, form->DataSize());
        // A form for a new record starts unchanged.
        EXPECT_FALSE(form->Changed());
    }
}

TEST(RecordSource, RecordsAreSortedByTheirKeys) {
    TRecordSource source;
    std::string error;
    ASSERT_TRUE(ParseRecordSource(kSmall, source, error)) << error;
    auto form = BuildRecordForm(source);
    auto records = BuildRecords(source, *form, error);
    ASSERT_TRUE(records) << error;
    ASSERT_EQ(records->Count, 2);
    // Four bytes hold the number and 21 the text of limit 20, which begins one byte into its
    // field; so "Five" is read from offset 4 + 1 = 5.
    EXPECT_EQ(records->ItemSize, 4 + 21);
    EXPECT_EQ(RecordNumberKey(records->At(0)), 2);
    EXPECT_EQ(RecordNumberKey(records->At(1)), 5);
    EXPECT_EQ(std::string(static_cast<char*>(records->At(1)) + 5, 4), "Five");
}

TEST(RecordSource, FaultsAreNamedWithTheirLine) {
    struct Case {
        std::string from, to;  // the change made to the small source
        const char* error;
    };
    const Case cases[] = {
        {"size 30 10", "size 60 10", "3: the form must be 16 to 48 wide"},
        {"key number", "key text", "the first field is the key"},
        {"record 2 | Two", "record 2 | Two | more", "11: a record has 2 fields"},
        {"record 2 | Two", "record 200 | Two", "record 200: a field is empty or not a number"},
        {"record 2 | Two", "record 5 | Again", "record 5: the key is there twice"},
        {"record 2 | Two", "record 2 |", "record 2: a field is empty"},
        {"button \"Cancel\" cancel 6 14 10\n", "", "a store and a cancel button"},
        {"field required \"~N~ame\" 3 10 12 20", "field required \"~N~ame\" 3 10 30 20", "7: the field or its label"},
        {"field required \"~N~ame\" 3 10 12 20", "field memo \"~N~ame\" 3 10 12 20", "7: a field is text"},
        {"title \"T\"", "title \"T", "2: a quotation mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kSmall;
        size_t at = text.find(c.from);
        // A pattern no longer found in the small source must stop here, since replace throws when
        // given npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        TRecordSource source;
        std::string error;
        bool ok = ParseRecordSource(text, source, error);
        // Either step may find the fault: a source that parses goes on to BuildRecords, where a
        // null result also counts as refused.
        if (ok) {
            auto form = BuildRecordForm(source);
            ok = BuildRecords(source, *form, error) != nullptr;
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
