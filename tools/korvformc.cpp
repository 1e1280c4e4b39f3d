// korvformc: turns the UTF-8 source of a report form into the form file the
// program reads: code page 850, CR LF line ends, the fixed DOS time stamp.
//
// Usage: korvformc SOURCE.txt FORM.DVL

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "documents/report_form_stamp.h"
#include "platform/dos_file_stamp.h"
#include "tools/form_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvformc SOURCE.txt FORM.DVL\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "korvformc: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    std::string error;
    const std::string form = FormFromSource(source.str(), error);
    if (!error.empty()) {
        std::cerr << argv[1] << ":" << error << "\n";
        return 1;
    }
    // Written under a temporary name and renamed, so a failed build never
    // leaves half a form behind.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << form;
        if (!out.flush()) {
            std::cerr << "korvformc: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (!SetDosFileStamp(temporary, ReportFormStamp) || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << "korvformc: cannot stamp and place " << argv[2] << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
