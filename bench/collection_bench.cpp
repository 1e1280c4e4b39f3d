// Stores a collection of 16 380 records of 120 bytes to a file through
// TBufStream and loads it back, and copies the same bytes with cp and cat
// in the same run. See README.md beside this file.

#include <fcntl.h>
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

#include "bench_figures.h"
#include "streams/buf_stream.h"
#include "streams/collection.h"
#include "streams/stream.h"

namespace fs = std::filesystem;

namespace {

// With kRecordSize this makes 16380 * 120 = 1,965,600 bytes of record data, before anything the
// stream adds.
constexpr int kRecords = MaxCollectionSize;
constexpr size_t kRecordSize = 120;

// Records as raw blocks of kRecordSize bytes.
class TBlockCollection : public TCollection {
public:
    TBlockCollection() : TCollection(kRecords, 16) {}
    // The items must be freed here: once the base destructor runs, a virtual call no longer
    // reaches this class's FreeItem.
    ~TBlockCollection() override { FreeAll(); }

    // Matches the new char[] in GetItem and main; the cast is needed because a void pointer cannot
    // be deleted as an array.
    void FreeItem(void* item) override { delete[] static_cast<char*>(item); }
    // No length is stored with a block, so this must read exactly as many bytes as PutItem writes,
    // or the following items would be read from the wrong place.
    void* GetItem(TStream& stream) override {
        auto* block = new char[kRecordSize];
        stream.Read(block, kRecordSize);
        return block;
    }
    void PutItem(TStream& stream, void* item) const override { stream.Write(item, kRecordSize); }
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reached through Registration when the stream meets this type. The unique_ptr frees the
    // collection if its fields fail to load; otherwise the caller takes it over.
    static TStreamable* Load(TStream& stream) {
        auto c = std::make_unique<TBlockCollection>();
        return c->LoadFields(stream) ? c.release() : nullptr;
    }
    static const TStreamRec Registration;
};

const TStreamRec TBlockCollection::Registration = {60000, "TBlockCollection", &TBlockCollection::Load,
                                                   &typeid(TBlockCollection)};

// Copies src to dst (or only reads it, for an empty dst) with read() and
// write() in blocks of 64 KiB: what the bytes cost without any stream.
void RawCopy(const std::string& src, const std::string& dst) {
    // Static, so only the first call pays for allocating and clearing the block.
    static std::vector<char> block(65536);
    int in = open(src.c_str(), O_RDONLY);
    int out = dst.empty() ? -1 : open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // An out of -1 is normal for an empty dst and counts as a failure only when a name was given.
    if (in < 0 || (!dst.empty() && out < 0)) std::exit(1);
    ssize_t n;
    while ((n = read(in, block.data(), block.size())) > 0)
        if (out >= 0 && write(out, block.data(), static_cast<size_t>(n)) != n) std::exit(1);
    close(in);
    if (out >= 0) close(out);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // The maximum is taken while the value is still an int; a negative argument would otherwise
    // turn into a huge size_t.
    size_t bufSize = argc > 2 ? static_cast<size_t>(std::max(16, std::atoi(argv[2]))) : 4096;
    // Comes before the first Put or Get, which look up the type's id and its Load function here.
    RegisterType(TBlockCollection::Registration);

    std::string tmpl = (fs::temp_directory_path() / "korv-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside tmpl, so the paths can be built only after it.
    if (!mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;
    const std::string file = (dir / "RECORDS.DAT").string();
    const std::string copy = (dir / "COPY.DAT").string();

    TBlockCollection records;
    for (int i = 0; i < kRecords; ++i) {
        auto* block = new char[kRecordSize];
        // The alphabet repeats along the block and starts one letter later in each record: record
        // 0 begins with A, record 27 with B.
        for (size_t j = 0; j < kRecordSize; ++j) block[j] = static_cast<char>('A' + (i + j) % 26);
        records.Insert(block);
    }

    TFigure store{"store (Put through TBufStream)", {}};
    TFigure load{"load (Get through TBufStream)", {}};
    TFigure cp{"cp of the file", {}};
    TFigure cat{"cat of the file to /dev/null", {}};
    TFigure rawCopy{"read()+write() copy, 64 KiB blocks", {}};
    TFigure rawRead{"read() of the file, 64 KiB blocks", {}};
    for (int r = 0; r < runs; ++r) {
        // Removed outside the timing, so that each run creates the file anew and none pays for
        // dropping the old contents.
        fs::remove(file);
        store.Ms.push_back(Ms([&] {
            TBufStream out(file, stCreate, bufSize);
            out.Put(records);
            // Flushed within the timing, so the bytes still in the buffer count too, and before
            // the check of Status, so that a failed last write is noticed.
            out.Flush();
            if (out.Status != stOk) std::exit(1);
        }));
        load.Ms.push_back(Ms([&] {
            TBufStream in(file, stOpenRead, bufSize);
            auto back = in.GetAs<TBlockCollection>();
            // A load that stopped early would give too good a figure, so the count is checked as
            // well.
            if (!back || back->Count != kRecords) std::exit(1);
        }));
        fs::remove(copy);
        cp.Ms.push_back(Ms([&] { Shell("cp '" + file + "' '" + copy + "'"); }));
        cat.Ms.push_back(Ms([&] { Shell("cat '" + file + "' > /dev/null"); }));
        // The file left by cp must go first, or opening with O_TRUNC would discard its contents
        // within the timing.
        fs::remove(copy);
        rawCopy.Ms.push_back(Ms([&] { RawCopy(file, copy); }));
        rawRead.Ms.push_back(Ms([&] { RawCopy(file, ""); }));
    }
    std::printf("%d records of %zu bytes, %ju bytes on disk, buffer %zu bytes, %d runs\n", kRecords, kRecordSize,
                static_cast<uintmax_t>(fs::file_size(file)), bufSize, runs);
    PrintFigures({&store, &load, &cp, &cat, &rawCopy, &rawRead});
    // Above 1 the stream is slower: a store of 6 ms against a cp of 3 ms prints 2.00.
    std::printf("store / cp (medians): %.2f\nload / cat (medians): %.2f\n", store.Median() / cp.Median(),
                load.Median() / cat.Median());
    // cp and cat include the start of a shell and a process; these ratios leave that cost out.
    std::printf("store / read()+write() (medians): %.2f\nload / read() (medians): %.2f\n",
                store.Median() / rawCopy.Median(), load.Median() / rawRead.Median());
    fs::remove_all(dir);
    return 0;
}
