#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The longest line read from a text file; the rest of a longer line is
// skipped.
inline constexpr size_t MaxTextLineLength = 255;

// A DOS text file read line by line. A line ends at a carriage return, and
// a line feed right after it belongs to that end; a line feed anywhere else
// is a character of the line. A Ctrl-Z ends the text.
class TTextFile {
public:
    // Opens the file a DOS name means (letter case ignored) for reading.
    explicit TTextFile(std::string_view dosName);
    ~TTextFile();
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    // Whether the file could be opened.
    bool IsOpen() const { return file_ != nullptr; }
    // Whether the text has ended: at the end of the file or at a Ctrl-Z.
    bool AtEnd();
    // Reads the next line, without its end, cut to MaxTextLineLength.
    std::string ReadLine();
    // Closes the file before its end of life.
    void Close();
    // The open file's descriptor, -1 when it is not open.
    int Descriptor() const;

private:
    // Reads the next chunk of the file; false at its end.
    bool Refill();

    std::FILE* file_ = nullptr;
    bool ended_ = false;
    std::vector<char> buffer_;
    size_t pos_ = 0;
};
