#include "documents/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "streams/dos_file_name.h"

namespace {

constexpr char kCtrlZ = 26;
// How much of the file is read at a time.
constexpr size_t kChunk = size_t{64} * 1024;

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

bool TTextFile::Refill() {
    if (!file_) return false;
    buffer_.resize(kChunk);
    const size_t n = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    buffer_.resize(n);
    pos_ = 0;
    return n > 0;
}

bool TTextFile::AtEnd() {
    if (!file_ || ended_) return true;
    if (pos_ == buffer_.size() && !Refill()) ended_ = true;
    if (!ended_ && buffer_[pos_] == kCtrlZ) ended_ = true;
    return ended_;
}

std::string TTextFile::ReadLine() {
    std::string line;
    if (AtEnd()) return line;
    for (;;) {
        if (pos_ == buffer_.size() && !Refill()) {
            ended_ = true;
            break;
        }
        // The rest of the line in this chunk: up to a CR or a Ctrl-Z.
        const char* from = buffer_.data() + pos_;
        const size_t left = buffer_.size() - pos_;
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', left));
        const size_t span = cr ? static_cast<size_t>(cr - from) : left;
        const char* eof = static_cast<const char*>(std::memchr(from, kCtrlZ, span));
        const size_t text = eof ? static_cast<size_t>(eof - from) : span;
        if (line.size() < MaxTextLineLength) line.append(from, std::min(text, MaxTextLineLength - line.size()));
        if (eof) {
            pos_ += text;
            ended_ = true;
            break;
        }
        pos_ += span;
        if (cr) {
            ++pos_;
            // A line feed right after the CR belongs to the line's end.
            if (pos_ == buffer_.size()) Refill();
            if (pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
            break;
        }
    }
    return line;
}

int TTextFile::Descriptor() const { return file_ ? fileno(file_) : -1; }
