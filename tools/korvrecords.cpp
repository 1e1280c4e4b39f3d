// korvrecords: builds a record file from its readable source, and shows
// any record file as text or CSV.
//
//   korvrecords build SOURCE OUTPUT   the record file SOURCE describes
//   korvrecords list FILE             its form and records as text (UTF-8)
//   korvrecords csv FILE              its records as CSV (UTF-8)
//
// A fault in a source is named as SOURCE:LINE: error: ... and leaves no
// output file behind.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/record_file.h"
#include "records/record_registration.h"
#include "streams/dos_stream.h"
#include "streams/resource_file.h"
#include "tools/record_listing.h"
#include "tools/record_source.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: korvrecords build SOURCE OUTPUT\n"
                 "       korvrecords list FILE\n"
                 "       korvrecords csv FILE\n");
    return 2;
}

int Build(const std::string& sourceName, const std::string& outputName) {
    std::ifstream in(sourceName, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "korvrecords: cannot read %s\n", sourceName.c_str());
        return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TRecordSource source;
    std::string error;
    if (!ParseRecordSource(text, source, error)) {
        std::fprintf(stderr, "%s:%s\n", sourceName.c_str(), (" error: " + error).c_str());
        return 1;
    }
    auto form = BuildRecordForm(source);
    auto records = BuildRecords(source, *form, error);
    if (!records) {
        std::fprintf(stderr, "%s: error: %s\n", sourceName.c_str(), error.c_str());
        return 1;
    }
    std::string temp = outputName + ".new";
    std::filesystem::remove(temp);
    if (WriteRecordFile(temp, *form, *records) != TWriteResult::Written) {
        std::fprintf(stderr, "korvrecords: cannot write %s\n", temp.c_str());
        std::filesystem::remove(temp);
        return 2;
    }
    std::error_code ec;
    std::filesystem::rename(temp, outputName, ec);
    if (ec) {
        std::fprintf(stderr, "korvrecords: cannot write %s\n", outputName.c_str());
        return 2;
    }
    return 0;
}

int Show(const std::string& fileName, bool csv) {
    TResourceFile* file = nullptr;
    if (!OpenResFile(fileName, file, stOpenRead)) {
        std::fprintf(stderr, "korvrecords: cannot open %s\n", fileName.c_str());
        return 2;
    }
    std::unique_ptr<TResourceFile> owned(file);
    auto form = ReadRecordForm(*file);
    auto records = form ? ReadRecords(*file) : nullptr;
    if (!form || !records || !FormFitsRecords(*form, *records)) {
        std::fprintf(stderr, "korvrecords: %s is not a record file\n", fileName.c_str());
        return 1;
    }
    std::string out = csv ? RecordsAsCsv(*form, *records) : ListRecordFile(*form, *records);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRecordFileTypes();
    if (argc == 4 && std::string(argv[1]) == "build") return Build(argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "list") return Show(argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "csv") return Show(argv[2], true);
    return Usage();
}
