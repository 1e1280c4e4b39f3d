// A logbook of 16 380 records with the shipped form: opening its list
// (read, sorted keys, drawn), storing one record, saving, and typing a key
// prefix into the list, against cat and cp of the same file in the same
// run. See README.md beside this file.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "bench_figures.h"
#include "core/keys.h"
#include "headless/headless_device.h"
#include "records/record_collection.h"
#include "records/record_file.h"
#include "records/record_form.h"
#include "records/record_key_box.h"
#include "records/record_list_dialog.h"
#include "records/record_registration.h"
#include "streams/dos_stream.h"
#include "streams/resource_file.h"
#include "views/desktop.h"
#include "views/input_line.h"
#include "views/program.h"

namespace fs = std::filesystem;

namespace {

class TBenchApp : public TApplication {
public:
    // The views are set up during construction, so main can use Desktop as soon as it has the
    // application.
    explicit TBenchApp(TScreenDevice& device) : TApplication(device) { InitViews(); }
};

void Fail(const char* what) {
    std::fprintf(stderr, "korv_bench_records: %s\n", what);
    std::exit(1);
}

// A logbook of MaxCollectionSize receptions on distinct frequencies, with
// the shipped logbook's form.
void MakeLogbook(const std::string& shipped, const std::string& path) {
    TResourceFile* file = nullptr;
    if (!OpenResFile(shipped, file, stOpenRead)) Fail("no shipped logbook");
    // Takes over the raw pointer from OpenResFile. Declared before form and records, it is
    // destroyed after them, so the file outlives what was read from it.
    std::unique_ptr<TResourceFile> owned(file);
    auto form = ReadRecordForm(*file);
    auto records = ReadRecords(*file);
    if (!form || !records) Fail("the shipped logbook does not read");
    std::vector<TInputLine*> lines;
    // Walks the views backwards to collect the input lines in the order that the indexes below
    // rely on: frequency, station, date. The shipped form must have at least these three.
    for (auto it = form->SubViews().rbegin(); it != form->SubViews().rend(); ++it)
        if (auto* line = dynamic_cast<TInputLine*>(*it)) lines.push_back(line);
    for (int i = 0; i < MaxCollectionSize; ++i) {
        // Steps of 3 keep the frequencies distinct, from 1000 to 1000 + 16379 * 3 = 50137. Record
        // 500 gets 2500, the prefix that main types later.
        lines[0]->Data = std::to_string(1000 + i * 3);
        // Stations repeat after 400 records, so unlike the frequencies they are not unique.
        lines[1]->Data = "Station " + std::to_string(i % 400);
        lines[2]->Data = "2026-12-22";
        uint8_t* record = records->NewRecord();
        // The form itself turns its field texts into the record's bytes, so this code needs no
        // knowledge of their layout.
        form->GetData(record);
        // Inserting at Count appends the record, with no search for its place.
        records->AtInsert(records->Count, record);
    }
    if (WriteRecordFile(path, *form, *records) != TWriteResult::Written) Fail("cannot write the logbook");
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // Must come before MakeLogbook, which already reads and writes objects of these types.
    RegisterRecordFileTypes();
    std::string tmpl = (fs::temp_directory_path() / "korv-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;
    const std::string file = (dir / "freqsi.dat").string();
    const std::string copy = (dir / "copy.dat").string();
    MakeLogbook(std::string(KORV_DATA_DIR) + "/freqsi.dat", file);

    TFigure open{"open the list (read, draw)", {}};
    TFigure store{"store one record", {}};
    TFigure save{"save (write, flush, rename)", {}};
    TFigure search{"type a 4-digit key prefix", {}};
    TFigure cat{"cat of the file to /dev/null", {}};
    TFigure cp{"cp of the file", {}};
    TFigure cpSync{"cp, then sync of the copy", {}};
    for (int r = 0; r < runs; ++r) {
        THeadlessDevice device(80, 25);
        // Each run gets a fresh application. The device is declared first because the application
        // refers to it and must be gone before it.
        auto app = std::make_unique<TBenchApp>(device);
        TRecordListDialog* list = nullptr;
        open.Ms.push_back(Ms([&] {
            OpenRecordFile(file);
            app->Paint();
            list = dynamic_cast<TRecordListDialog*>(
                Desktop->FirstThat([](TView* v) { return dynamic_cast<TRecordListDialog*>(v) != nullptr; }));
        }));
        // The count is checked too, since a list that read only part of the file would make the
        // figure too good.
        if (!list || list->DataRecords->Count != MaxCollectionSize) Fail("the list did not open");

        // A form for the record in the middle, its station changed.
        list->KeyBox->FocusItem(MaxCollectionSize / 2);
        // Sent straight to the list, for the item focused above: 16380 / 2 = 8190. Opening the
        // form stays outside the timing.
        TEvent edit = MakeMessageEvent(evCommand, cmEditRecord);
        list->HandleEvent(edit);
        auto* form = dynamic_cast<TRecordForm*>(
            Desktop->FirstThat([](TView* v) { return dynamic_cast<TRecordForm*>(v) != nullptr; }));
        if (!form) Fail("no form opened");
        // The station field is known only by its MaxLen of 30, so a form with another line of that
        // length would have both changed.
        for (auto it = form->SubViews().rbegin(); it != form->SubViews().rend(); ++it)
            if (auto* line = dynamic_cast<TInputLine*>(*it); line && line->MaxLen == 30) line->Data = "Changed";
        // Times the storing alone; the file is written by the separate save below.
        store.Ms.push_back(Ms([&] {
            if (!list->StoreRecord(form)) Fail("the record was not stored");
        }));

        // Follows the store, so that there is a changed record to save.
        save.Ms.push_back(Ms([&] {
            if (!list->Save()) Fail("the save failed");
        }));

        list->KeyBox->Select();
        // Starts from item 0, so that a different focus after typing shows that the search has
        // moved.
        list->KeyBox->FocusItem(0);
        search.Ms.push_back(Ms([&] {
            // Each digit is an event of its own, as if typed, so the figure covers four search
            // steps and a single paint at the end.
            for (char c : std::string("2500")) {
                TEvent key;
                key.What = evKeyDown;
                key.KeyDown.KeyCode = KeyCodeForChar(static_cast<uint8_t>(c));
                list->KeyBox->HandleEvent(key);
            }
            app->Paint();
        }));
        if (list->KeyBox->Focused == 0) Fail("the search found nothing");
        cat.Ms.push_back(Ms([&] { Shell("cat '" + file + "' > /dev/null"); }));
        // Removed before each copy and outside the timing, so that both cp figures create a new
        // file.
        fs::remove(copy);
        cp.Ms.push_back(Ms([&] { Shell("cp '" + file + "' '" + copy + "'"); }));
        fs::remove(copy);
        // Waits until the copy is on the disk, which makes it the figure to hold against a save
        // that flushes.
        cpSync.Ms.push_back(Ms([&] { Shell("cp '" + file + "' '" + copy + "' && sync '" + copy + "'"); }));
        // Cleared so that Close finds no changes left to save.
        list->Modified = false;
        list->Close();
        // Ends the application here, while its device still exists; list and form must not be used
        // after this.
        app.reset();
    }
    // The bytes a record are the whole file divided by the count and rounded down, so they include
    // a share of the form and whatever else the file holds.
    std::printf("%d records of %zu bytes a record, %ju bytes on disk, %d runs\n", MaxCollectionSize,
                static_cast<size_t>(fs::file_size(file) / MaxCollectionSize),
                static_cast<uintmax_t>(fs::file_size(file)), runs);
    PrintFigures({&open, &store, &save, &search, &cat, &cp, &cpSync});
    fs::remove_all(dir);
    return 0;
}
