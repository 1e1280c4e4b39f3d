/*
 * Drives the record list dialog and its forms as a user would, with keys, commands and answered
 * message boxes on a test screen. The fixture writes a record file from a text source, opens it
 * and pumps the event loop; the tests then look at the list, the forms on the desktop and the
 * files on disk. Answers have to be scripted before the call or pump that brings up a box, since
 * the box is run inside it. Stored records pass from a form into the list's collection, and reach
 * the file when the list is saved.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "app/commands.h"
#include "box_answers.h"
#include "core/keys.h"
#include "record_files.h"
#include "records/record_collection.h"
#include "records/record_form.h"
#include "records/record_key_box.h"
#include "records/record_list_dialog.h"
#include "streams/dos_stream.h"
#include "streams/memory_stream.h"
#include "streams/resource_file.h"
#include "temp_dir.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/input_line.h"

namespace {

// Turns a letter into the same kind of key code as kbEnter, so both can stand in one list of
// answers. The cast keeps a char above 127 from becoming negative.
uint16_t Key(char c) { return KeyCodeForChar(static_cast<uint8_t>(c)); }

class RecordList : public ::testing::Test {
protected:
    // The source is first made into a real file, so opening takes the same path as for a user's
    // file. List is set to the dialog opened last, and a list opened earlier stays on the desktop.
    void Open(const std::string& source, const std::string& name = "log.dat") {
        std::string error;
        ASSERT_TRUE(WriteRecordSource(source, dir / name, error)) << error;
        OpenRecordFile(dir / name);
        h.Pump();
        List = FindList();
        ASSERT_TRUE(List);
    }
    // The search runs from front to back, so with several lists open this is the frontmost one,
    // which lets a test see which list came forward. Null when no list is open.
    TRecordListDialog* FindList() {
        return dynamic_cast<TRecordListDialog*>(
            Desktop->FirstThat([](TView* v) { return dynamic_cast<TRecordListDialog*>(v) != nullptr; }));
    }
    int Lists() {
        int n = 0;
        for (TView* v : Desktop->SubViews()) n += dynamic_cast<TRecordListDialog*>(v) != nullptr;
        return n;
    }
    // The record forms on the desktop, front to back.
    std::vector<TRecordForm*> Forms() {
        std::vector<TRecordForm*> forms;
        for (TView* v : Desktop->SubViews())
            if (auto* f = dynamic_cast<TRecordForm*>(v)) forms.push_back(f);
        return forms;
    }
    // The keys as the list shows them (it asks for 13 characters).
    std::vector<std::string> Keys(int maxLen = 13) {
        std::vector<std::string> keys;
        for (int i = 0; i < List->DataRecords->Count; ++i) keys.push_back(List->KeyBox->GetText(i, maxLen));
        return keys;
    }
    // Hands the command straight to the view, whatever has the focus. The pump afterwards
    // completes what it set off, such as the closing of a form, before the test looks.
    void Command(TView* target, uint16_t command) {
        TEvent e = MakeMessageEvent(evCommand, command);
        target->HandleEvent(e);
        h.Pump();
    }
    void Type(const char* text) {
        h.Device.PushText(text);
        h.Pump();
    }
    // The subviews run from front to back and a newly inserted view goes to the front, so walking
    // from the end meets the line inserted first. In both sources that is the key field. Null when
    // the form has no input line.
    TInputLine* FirstLine(TRecordForm* form) {
        for (auto it = form->SubViews().rbegin(); it != form->SubViews().rend(); ++it)
            if (auto* line = dynamic_cast<TInputLine*>(*it)) return line;
        return nullptr;
    }

    // Declared before the harness and therefore destroyed after it, so the files still exist while
    // the harness is taken down.
    TTempDir dir;
    TTestHarness h;
    // Not owned by the fixture. It is not reset when the dialog closes, so it must be set again
    // before it is used for another file.
    TRecordListDialog* List = nullptr;
};

}  // namespace

TEST_F(RecordList, OpensAtTheRightEdgeWithSortedKeysNumbersRightAligned) {
    Open(kNumberSource);
    EXPECT_EQ(List->GetBounds(), TRect(50, 1, 80, 15));
    EXPECT_EQ(List->Title, "LOG");
    // Numbers are padded with blanks to ten characters, so 12345 gets five. Both records with the
    // key 12345 are kept, as this source allows duplicates.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"         7", "     12345", "     12345", "     65535"}));
    // The key list has the focus, and shows the keys within the frame: the
    // desktop starts on screen row 1, the list at row 3 of the dialog.
    EXPECT_EQ(List->Current, List->KeyBox);
    // Desktop row 1, dialog top 1 and list row 3 add up to screen row 5 for the first key. The
    // fourth is then on row 8, and the title on the dialog's frame is on row 1 + 1 = 2.
    EXPECT_NE(h.Row(5).find("         7"), std::string::npos) << h.Row(5);
    EXPECT_NE(h.Row(8).find("     65535"), std::string::npos) << h.Row(8);
    EXPECT_NE(h.Row(2).find("LOG"), std::string::npos) << h.Row(2);
}

TEST_F(RecordList, AMissingFileIsNamedAsAskedAndAnOpenFileComesToTheFront) {
    TBoxAnswers boxes(h.Device, {kbEnter});
    OpenRecordFile("freqsi.dat");
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"File (freqsi.dat) not found."});
    EXPECT_EQ(Lists(), 0);

    Open(kNumberSource);
    Open(kTextSource, "st.dat");
    EXPECT_EQ(Lists(), 2);
    // The same file asked for in another case. It must be recognised as already open: its list
    // comes to the front, and neither a second list nor a message about a file in use appears.
    OpenRecordFile(dir / "LOG.DAT");
    h.Pump();
    EXPECT_EQ(Lists(), 2);
    EXPECT_EQ(FindList()->Title, "LOG");
}

TEST_F(RecordList, TypingFindsTheFirstKeyBeginningWithTheTextOrAtTheNumber) {
    Open(kTextSource, "st.dat");
    // Both longer names have 14 characters and lose their last one at the default of 13.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"BBC", "Deutsche Well", "Radio Exterio"}));
    Type("r");
    EXPECT_EQ(List->KeyBox->Focused, 2);
    Open(kNumberSource);
    // No record has the key 100, so the focus goes to the first key that is not smaller: past 7 at
    // index 0 to 12345 at index 1.
    Type("100");
    EXPECT_EQ(List->KeyBox->Focused, 1);
}

TEST_F(RecordList, NewRecordsAreStoredInKeyOrderAndDuplicatesRefused) {
    Open(kTextSource, "st.dat");
    h.Device.PushKey(kbIns);
    h.Pump();
    ASSERT_EQ(Forms().size(), 1u);
    TRecordForm* form = Forms()[0];
    EXPECT_EQ(Desktop->Current, form);
    // Null marks a form for a new record; a form opened from the list points to its record
    // instead.
    EXPECT_EQ(form->OldRecord, nullptr);
    // Equal to the stored "BBC", because text keys are compared without regard to case, and this
    // source forbids duplicates.
    Type("bbc");
    {
        TBoxAnswers boxes(h.Device, {kbEnter});
        Command(form, cmStoreRecord);
        EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Duplicates not allowed..."});
    }
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(FirstLine(form)->Data, "bbc");
    EXPECT_FALSE(List->Modified);

    FirstLine(form)->Data = "Africa No. 1";
    Command(form, cmStoreRecord);
    EXPECT_TRUE(Forms().empty());
    EXPECT_TRUE(List->Modified);
    EXPECT_EQ(Keys(255), (std::vector<std::string>{"Africa No. 1", "BBC", "Deutsche Welle", "Radio Exterior"}));
}

TEST_F(RecordList, FormsStandBesideTheListCascadeAndShowARecordOnce) {
    Open(kNumberSource);
    h.Device.PushKey(kbEnter);
    h.Pump();
    ASSERT_EQ(Forms().size(), 1u);
    TRecordForm* first = Forms()[0];
    EXPECT_EQ(first->Origin, (TPoint{0, 1}));
    // The list stays in front with the focus; the form is fresh from the
    // file and shows the focused record.
    EXPECT_EQ(Desktop->Current, List);
    EXPECT_EQ(first->OldRecord, List->DataRecords->At(0));
    EXPECT_EQ(FirstLine(first)->Data, "7");

    // The record's form is already open, so the same key now brings it forward and does not open a
    // second one.
    h.Device.PushKey(kbEnter);
    h.Pump();
    EXPECT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Desktop->Current, first);

    List->Select();
    h.Device.PushKey(kbDown);
    // A blank opens the focused record just as Enter does.
    h.Device.PushText(" ");
    h.Pump();
    ASSERT_EQ(Forms().size(), 2u);
    // The new form goes directly behind the list, in front of the first.
    EXPECT_EQ(Forms()[0]->OldRecord, List->DataRecords->At(1));
    // The second form stands one column and one row on from the first: {0, 1} and then {1, 2}.
    EXPECT_EQ(Forms()[0]->Origin, (TPoint{1, 2}));

    // Goes back to record 7, whose form is still open. That form points to the record through
    // OldRecord, which a deletion would leave dangling, so the list has to refuse.
    List->Select();
    h.Device.PushKey(kbUp);
    h.Pump();
    TBoxAnswers boxes(h.Device, {kbEnter});
    Command(List, cmDeleteRecord);
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Object must be closed before deleting!"});
    EXPECT_EQ(List->DataRecords->Count, 4);
}

TEST_F(RecordList, ClosingAsksTheFormsThenTheListAndCancelKeepsBoth) {
    Open(kNumberSource);
    h.Device.PushKey(kbEnter);
    h.Pump();
    TRecordForm* form = Forms()[0];
    // Set past the keyboard; Changed must notice it all the same, so it cannot depend on
    // keystrokes.
    FirstLine(form)->Data = "8";
    EXPECT_TRUE(form->Changed());
    {
        List->Select();
        h.Device.PushKey(kbEsc);
        // The Esc that closes the list is already queued, and Pump sets everything going. The y
        // answers the form and stores the 8 in the list; the second Esc answers the list's own
        // question and calls off the closing. What the form stored remains.
        TBoxAnswers boxes(h.Device, {Key('y'), kbEsc});
        h.Pump();
        // The literal is split because a hexadecimal escape takes in all hex digits that follow:
        // in "\x03Data" the D and the a would belong to the number.
        EXPECT_EQ(boxes.Texts, (std::vector<std::string>{"\x03"
                                                         "Data have been changed. Save? ",
                                                         "Data changed. Save? "}));
    }
    EXPECT_EQ(Lists(), 1);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_FALSE(form->Changed());
    EXPECT_EQ(Keys()[0], "         8");
    {
        List->Select();
        h.Device.PushKey(kbEsc);
        // One answer is enough now, since the form's change was stored in the first round. The n
        // closes the list without saving.
        TBoxAnswers boxes(h.Device, {Key('n')});
        h.Pump();
        EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Data changed. Save? "});
    }
    EXPECT_EQ(Lists(), 0);
    EXPECT_TRUE(Forms().empty());
}

TEST_F(RecordList, UnchangedFormsAndListsCloseWithoutAQuestion) {
    Open(kNumberSource);
    h.Device.PushKey(kbIns);
    h.Pump();
    ASSERT_EQ(Forms().size(), 1u);
    // Storing an untouched new form closes it without adding an empty record, as the count of 4
    // below confirms.
    Command(Forms()[0], cmStoreRecord);
    EXPECT_TRUE(Forms().empty());
    EXPECT_FALSE(List->Modified);
    h.Device.PushKey(kbIns);
    h.Device.PushText("42");
    // Esc drops this new form without a question although 42 has been typed. Quitting with such a
    // form does ask, as the next test shows.
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(List->DataRecords->Count, 4);
    List->Select();
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(Lists(), 0);
}

TEST_F(RecordList, QuittingAsksEveryListAndForm) {
    Open(kNumberSource);
    Open(kTextSource, "st.dat");
    h.Device.PushKey(kbIns);
    h.Device.PushText("Zeta");
    h.Pump();
    // The y stores Zeta and thereby changes the list of st.dat, whose question the n then answers.
    // The list of log.dat is unchanged and asks nothing, so two answers suffice.
    TBoxAnswers boxes(h.Device, {Key('y'), Key('n')});
    EXPECT_TRUE(Desktop->Valid(cmQuit));
    EXPECT_EQ(boxes.Texts, (std::vector<std::string>{"\x03"
                                                     "Data have been changed. Save? ",
                                                     "Data changed. Save? "}));
}

TEST_F(RecordList, SaveWritesTheRecordsAndKeepsTheFormerFileAsBackup) {
    Open(kNumberSource);
    // Read before the change, to be compared with the backup after the save.
    std::string before = ReadFile(dir / "log.dat");
    {
        TBoxAnswers boxes(h.Device, {Key('y')});
        Command(List, cmDeleteRecord);
        EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Do you really want to delete this object?"});
    }
    EXPECT_EQ(List->DataRecords->Count, 3);
    // Saves by key; further down the same is done with the command cmSaveRecords.
    h.Device.PushKey(kbAltS);
    h.Pump();
    EXPECT_FALSE(List->Modified);
    EXPECT_EQ(ReadFile(dir / "log.bak"), before);
    EXPECT_FALSE(FileThere(dir / "log.$$$"));

    // Every record deleted: the save writes the empty collection.
    for (int i = 0; i < 3; ++i) {
        TBoxAnswers boxes(h.Device, {Key('y')});
        Command(List, cmDeleteRecord);
    }
    Command(List, cmSaveRecords);
    EXPECT_FALSE(List->Modified);
    TResourceFile* file = nullptr;
    ASSERT_TRUE(OpenResFile(dir / "log.dat", file, stOpenRead));
    auto records = ReadRecords(*file);
    // The collection read from the file is an object of its own and is still used after the file
    // is gone.
    delete file;
    ASSERT_TRUE(records);
    EXPECT_EQ(records->Count, 0);
    // These settings belong to the collection and not to its records, so they must survive when
    // none is left.
    EXPECT_TRUE(records->Duplicates);
    EXPECT_EQ(records->KeyType, ktNumber);
}

TEST_F(RecordList, AFullCollectionRefusesTheRecordAndTheFormKeepsItsInput) {
    Open(kNumberSource);
    TRecordCollection& records = *List->DataRecords;
    // Fills the collection past the dialog. The keys rise from 65536, just above the largest one
    // in the source, so appending at the end keeps the order without a search.
    for (int32_t key = 65536; records.Count < MaxCollectionSize; ++key) {
        uint8_t* record = records.NewRecord();
        std::memcpy(record, &key, 4);
        records.AtInsert(records.Count, record);
    }
    void* first = records.At(0);
    h.Device.PushKey(kbIns);
    // 5 would sort in front of 7, so an insert gone wrong would show at index 0, where the test
    // compares the pointer.
    h.Device.PushText("5");
    h.Pump();
    TRecordForm* form = Forms()[0];
    form->Focus();
    h.Device.PushKey(kbTab);
    // The second field is a required one. Left empty it would stop the store before the collection
    // is asked.
    h.Device.PushText("Five");
    h.Pump();
    TBoxAnswers boxes(h.Device, {kbEnter});
    Command(form, cmStoreRecord);
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Not enough memory for this operation."});
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(FirstLine(form)->Data, "5");
    EXPECT_EQ(records.Count, MaxCollectionSize);
    EXPECT_EQ(records.At(0), first);
    EXPECT_FALSE(List->Modified);
}

TEST_F(RecordList, AFileAnotherCopyHoldsIsReportedInUse) {
    std::string error;
    ASSERT_TRUE(WriteRecordSource(kNumberSource, dir / "log.dat", error)) << error;
    // Locks shut each other out within one process too, so a second lock object can play the other
    // running copy.
    TFileLock other;
    ASSERT_EQ(other.Acquire(dir / "log.dat"), TFileLock::TResult::Locked);
    TBoxAnswers boxes(h.Device, {kbEnter});
    OpenRecordFile(dir / "log.dat");
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_NE(boxes.Texts[0].find("is in use by another running copy"), std::string::npos) << boxes.Texts[0];
    EXPECT_EQ(Lists(), 0);
}

TEST_F(RecordList, SaveFaultsAreReportedAndLeaveTheListWorking) {
    struct Case {
        const char* name;
        std::function<void(TTempDir&)> arrange;
        const char* message;
        // Whether log.$$$ exists after the failed save, be it the written new file or, in the last
        // row, the directory that was in its way.
        bool tempLeft;
    };
    const Case cases[] = {
        {"read-only backup",
         [](TTempDir& d) {
             WriteFile(d / "log.bak", "OLDER");
             chmod((d / "log.bak").c_str(), 0444);
         },
         "Error: cannot create .BAK file !", true},
        {"backup is a directory", [](TTempDir& d) { std::filesystem::create_directory(d / "log.bak"); },
         "Error: cannot create .BAK file !", true},
        {"new file cannot be created", [](TTempDir& d) { std::filesystem::create_directory(d / "log.$$$"); },
         "Original form not found. Data not saved!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir caseDir;
        std::string error;
        ASSERT_TRUE(WriteRecordSource(kNumberSource, caseDir / "log.dat", error)) << error;
        std::string before = ReadFile(caseDir / "log.dat");
        OpenRecordFile(caseDir / "log.dat");
        h.Pump();
        List = FindList();
        ASSERT_TRUE(List);
        // Arranged after the file has been opened, so that the save is the step that meets the
        // obstacle.
        c.arrange(caseDir);
        {
            TBoxAnswers boxes(h.Device, {Key('y')});
            // Gives the list a change to save. Modified must still be set after the failure, so
            // that the change can be saved later.
            Command(List, cmDeleteRecord);
        }
        {
            TBoxAnswers boxes(h.Device, {kbEnter});
            Command(List, cmSaveRecords);
            EXPECT_EQ(boxes.Texts, std::vector<std::string>{c.message});
        }
        EXPECT_TRUE(List->Modified);
        EXPECT_EQ(ReadFile(caseDir / "log.dat"), before);
        EXPECT_EQ(FileThere(caseDir / "log.$$$"), c.tempLeft);
        // The file is open again: a record still opens in a form.
        h.Device.PushKey(kbEnter);
        h.Pump();
        EXPECT_EQ(Forms().size(), 1u);
        // The list still has its unsaved deletion and asks about it; the n answers. It is then
        // closed before caseDir goes away at the end of the round.
        TBoxAnswers boxes(h.Device, {Key('n')});
        Desktop->Valid(cmQuit);
        List->Close();
        h.Pump();
    }
}

// The shipped files saved by a list hold the same form and records as
// before, in the same order, with the same key rules and tag.
TEST_F(RecordList, TheShippedFilesSurviveASave) {
    RegisterRecordFileTypes();
    const std::string dataDir = KORV_DATA_DIR;
    for (const char* name : {"freqsi.dat", "statsi.dat", "qslcardi.dat"}) {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(dataDir + "/" + name, dir / name);
        // Gives its results through references, because the ASSERT macros need a function that
        // returns nothing.
        auto read = [&](const std::string& path, std::string& formBytes, std::string& recordBytes) {
            TResourceFile* file = nullptr;
            ASSERT_TRUE(OpenResFile(path, file, stOpenRead));
            // Takes over the raw pointer, so the file is released even when an ASSERT leaves the
            // lambda early.
            std::unique_ptr<TResourceFile> owned(file);
            auto form = ReadRecordForm(*file);
            auto records = ReadRecords(*file);
            ASSERT_TRUE(form && records);
            // Streaming both objects lets one comparison cover whatever they store, without naming
            // the fields.
            TMemoryStream f, r;
            f.Put(form.get());
            r.Put(records.get());
            formBytes = f.Bytes();
            recordBytes = r.Bytes();
        };
        std::string formBefore, recordsBefore, formAfter, recordsAfter;
        read(dir / name, formBefore, recordsBefore);
        OpenRecordFile(dir / name);
        h.Pump();
        List = FindList();
        ASSERT_TRUE(List);
        // Marked by hand, because no record is touched and the list would otherwise count as
        // unchanged.
        List->Modified = true;
        ASSERT_TRUE(List->Save());
        read(dir / name, formAfter, recordsAfter);
        EXPECT_EQ(formAfter, formBefore);
        EXPECT_EQ(recordsAfter, recordsBefore);
        List->Close();
        h.Pump();
    }
}

TEST_F(RecordList, AFileWhoseRecordsDoNotFitItsFormIsRefusedLikeAMissingOne) {
    RegisterRecordFileTypes();
    TRecordSource source;
    std::string error;
    ASSERT_TRUE(ParseRecordSource(kNumberSource, source, error)) << error;
    auto form = BuildRecordForm(source);
    struct Case {
        const char* name;
        uint16_t itemSize;
        uint8_t keyType;
    };
    const Case cases[] = {
        {"records one byte longer than the form's", static_cast<uint16_t>(form->DataSize() + 1), ktNumber},
        {"text keys where the form's key is a number", static_cast<uint16_t>(form->DataSize()), ktText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left empty on purpose: no record can be at fault, so the refusal must come from
        // comparing the record size or the key type with the form.
        TRecordCollection records(c.itemSize, c.keyType, true);
        ASSERT_EQ(WriteRecordFile(dir / "bad.dat", *form, records), TWriteResult::Written);
        TBoxAnswers boxes(h.Device, {kbEnter});
        OpenRecordFile(dir / "bad.dat");
        ASSERT_EQ(boxes.Texts.size(), 1u);
        // rfind with position 0 looks for the text at the very start, so this is a test for a
        // prefix.
        EXPECT_EQ(boxes.Texts[0].rfind("Error: cannot open (", 0), 0u) << boxes.Texts[0];
        EXPECT_EQ(Lists(), 0);
    }
}
