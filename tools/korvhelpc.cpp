// korvhelpc: compiles a help source into a help file.
//
//   korvhelpc SOURCE OUTPUT
//
// Faults in the source are listed as SOURCE:LINE: error: ... and leave no
// output file behind.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "help/help_file.h"
#include "streams/buf_stream.h"
#include "tools/help_compiler.h"

namespace {

constexpr size_t kMaxSourceSize = size_t{16} * 1024 * 1024;

int Usage() {
    std::fprintf(stderr, "usage: korvhelpc SOURCE OUTPUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string sourceName = argv[1];
    const std::string outputName = argv[2];

    std::ifstream in(sourceName, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "korvhelpc: cannot read %s\n", sourceName.c_str());
        return 2;
    }
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (source.size() > kMaxSourceSize) {
        std::fprintf(stderr, "korvhelpc: %s is larger than 16 MB\n", sourceName.c_str());
        return 2;
    }

    THelpCompiler compiler;
    if (!compiler.Compile(source)) {
        for (const auto& e : compiler.Errors())
            std::fprintf(stderr, "%s:%d: error: %s\n", sourceName.c_str(), e.Line, e.Message.c_str());
        std::fprintf(stderr, "korvhelpc: %zu error(s); %s not written\n", compiler.Errors().size(), outputName.c_str());
        return 1;
    }

    RegisterHelpFile();
    // The file is written under a temporary name and renamed when it has
    // been read back whole, so a failed run never leaves a broken help file.
    const std::string tempName = outputName + ".tmp";
    int16_t status;
    {
        THelpFile file(std::make_unique<TBufStream>(tempName, stCreate, 4096), THelpFileMode::Create);
        compiler.Write(file);
        status = file.Stream().Status;
    }
    if (status == stOk) {
        THelpFile check(std::make_unique<TBufStream>(tempName, stOpenRead, 4096));
        status = check.Stream().Status;
    }
    std::error_code ec;
    if (status == stOk) std::filesystem::rename(tempName, outputName, ec);
    if (status != stOk || ec) {
        std::filesystem::remove(tempName, ec);
        std::fprintf(stderr, "korvhelpc: cannot write %s\n", outputName.c_str());
        return 2;
    }
    return 0;
}
