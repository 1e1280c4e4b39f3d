#include "documents/text_file.h"

#include <sys/stat.h>

#include "streams/dos_file_name.h"

namespace {

constexpr int kCtrlZ = 26;

}  // namespace

TTextFile::TTextFile(std::string_view dosName) {
    file_ = std::fopen(ResolveDosName(dosName).c_str(), "rb");
    // A folder opens here like a file, but holds no text.
    struct stat st {};
    if (file_ && (fstat(fileno(file_), &st) != 0 || S_ISDIR(st.st_mode))) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

TTextFile::~TTextFile() { Close(); }

void TTextFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool TTextFile::AtEnd() {
    if (!file_ || ended_) return true;
    const int c = getc_unlocked(file_);
    if (c == EOF || c == kCtrlZ) {
        ended_ = true;
    } else {
        ungetc(c, file_);
    }
    return ended_;
}

std::string TTextFile::ReadLine() {
    std::string line;
    if (AtEnd()) return line;
    for (;;) {
        const int c = getc_unlocked(file_);
        if (c == EOF || c == kCtrlZ) {
            ended_ = true;
            break;
        }
        if (c == '\r') {
            const int next = getc_unlocked(file_);
            if (next != '\n' && next != EOF) ungetc(next, file_);
            break;
        }
        if (line.size() < MaxTextLineLength) line += static_cast<char>(c);
    }
    return line;
}

int TTextFile::Descriptor() const { return file_ ? fileno(file_) : -1; }
