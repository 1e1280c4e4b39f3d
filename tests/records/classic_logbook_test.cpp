// A logbook laid out by hand, byte by byte, as a 16-bit program of the
// classic framework writes it; the record list opens it, takes a new record
// and saves a file whose every byte the second layout below predicts.

#include <gtest/gtest.h>

#include "app/commands.h"
#include "core/keys.h"
#include "record_files.h"
#include "records/record_collection.h"
#include "records/record_key_box.h"
#include "records/record_list_dialog.h"
#include "temp_dir.h"
#include "test_app.h"
#include "views/desktop.h"

namespace {

struct TBytes {
    std::string B;
    TBytes& Byte(int v) {
        B += static_cast<char>(v);
        return *this;
    }
    TBytes& Word(int v) { return Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
    TBytes& Long(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return Word(static_cast<int>(u & 0xFFFF)).Word(static_cast<int>(u >> 16));
    }
    TBytes& Str(const std::string& s) {
        Byte(static_cast<int>(s.size()));
        B += s;
        return *this;
    }
    TBytes& Raw(const std::string& s) {
        B += s;
        return *this;
    }
    // The 22 bytes every view stores.
    TBytes& View(int ax, int ay, int w, int h, int grow, int state, int options, int events, int cursorX = 0) {
        Word(ax).Word(ay).Word(w).Word(h).Word(cursorX).Word(0);
        return Byte(grow).Byte(0x20).Word(0).Word(state).Word(options).Word(events);
    }
};

// The logbook's form: a 30 x 8 dialog "Log" with a frame, a number line
// for the frequency (0 to 65535) and a store button; tag 7.
std::string Form() {
    TBytes b;
    b.Word(10070).View(0, 0, 30, 8, 0, 0x0009, 0x1003, 0xFFFF);
    b.Word(3);  // subviews, front first
    b.Word(12)
        .View(9, 5, 10, 2, 0, 0x0009, 0x0035, 0x0311)  // the button
        .Str("~S~tore")
        .Word(3004)
        .Byte(1)   // bfDefault
        .Byte(1);  // AmDefault
    // The number line, its cursor in the first column of text, as the
    // current line of a form that has been shown stands.
    b.Word(10061)
        .View(10, 2, 8, 1, 0, 0x0003, 0x1005, 0x0111, 1)
        .Word(6)
        .Word(0)
        .Word(0)
        .Word(0)
        .Word(0)
        .Str("")
        .Word(0)  // no validator
        .Long(0)
        .Long(65535);
    b.Word(2).View(0, 0, 30, 8, 0x0C, 0x0001, 0x0000, 0x0311);  // the frame
    b.Word(2);                                                  // current: the number line
    b.Byte(0x05).Word(0).Word(0).Word(30).Word(8).Word(0).Word(2).Word(3).Str("Log");
    b.Word(7);  // FormTag
    return b.B;
}

std::string Records(std::initializer_list<int32_t> keys, int limit, int delta) {
    TBytes b;
    b.Word(10050).Word(4).Word(static_cast<int>(keys.size())).Word(limit).Word(delta);
    for (int32_t k : keys) b.Long(k);
    return b.Byte(1).Byte(1).B;  // duplicates allowed, number keys
}

// A resource file with the form first and the records second.
std::string ResourceFile(const std::string& form, const std::string& records, int indexLimit, int indexDelta) {
    const int32_t formPos = 12;
    const int32_t recordsPos = formPos + static_cast<int32_t>(form.size());
    const int32_t indexPos = recordsPos + static_cast<int32_t>(records.size());
    TBytes index;
    index.Word(2).Word(indexLimit).Word(indexDelta);
    index.Long(recordsPos).Long(static_cast<int32_t>(records.size())).Str("Data records");
    index.Long(formPos).Long(static_cast<int32_t>(form.size())).Str("Pick a record !");
    index.Byte(0);
    const int32_t indexEnd = indexPos + static_cast<int32_t>(index.B.size());
    TBytes file;
    file.Raw("FBPR").Long(indexEnd).Long(indexPos).Raw(form).Raw(records).Raw(index.B);
    return file.Raw("FBBL").Long(indexEnd + 8).B;
}

}  // namespace

TEST(ClassicLogbook, OpensTakesARecordAndSavesTheBytesTheClassicLayoutPredicts) {
    RegisterRecordFileTypes();
    TTempDir dir;
    const std::string before = ResourceFile(Form(), Records({7, 100}, 2, 4), 2, 8);
    WriteFile(dir / "LOG.DAT", before);

    TTestHarness h;
    OpenRecordFile(dir / "log.dat");
    h.Pump();
    auto* list = dynamic_cast<TRecordListDialog*>(
        Desktop->FirstThat([](TView* v) { return dynamic_cast<TRecordListDialog*>(v) != nullptr; }));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->DataRecords->Count, 2);
    EXPECT_EQ(list->KeyBox->GetText(0, 13), "         7");
    EXPECT_EQ(list->KeyBox->GetText(1, 13), "       100");

    h.Device.PushKey(kbIns);
    h.Device.PushText("50");
    h.Device.PushKey(kbEnter);  // the default button stores
    h.Pump();
    ASSERT_EQ(list->DataRecords->Count, 3);
    EXPECT_EQ(list->KeyBox->GetText(1, 13), "        50");
    list->Select();
    h.Device.PushKey(kbAltS);
    h.Pump();
    EXPECT_FALSE(list->Modified);

    // The table of three records grew by the stored Delta; the index is
    // the new file's own, with the framework's growth step of 8.
    const std::string after = ResourceFile(Form(), Records({7, 50, 100}, 6, 4), 8, 8);
    EXPECT_EQ(ReadFile(dir / "LOG.DAT"), after);
    EXPECT_EQ(ReadFile(dir / "LOG.BAK"), before);
    EXPECT_FALSE(FileThere(dir / "log.dat"));
}
