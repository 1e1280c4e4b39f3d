/*
 * Gives file tests a scratch directory that lives as long as its TTempDir object, and helpers that
 * read, write and look for files byte for byte.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <cstdlib>
#include <filesystem>

// A directory of its own for one test, removed afterwards.
class TTempDir {
public:
    TTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korv-records-XXXXXX").string();
        // mkdtemp writes the unique name over the six X in place, so the pattern must be a
        // writable string.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        Path = pattern;
    }
    ~TTempDir() {
        std::error_code ignored;
        // A test may have taken the directory's rights away, and without them remove_all could not
        // empty it.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::string operator/(const std::string& name) const { return Path + "/" + name; }

    std::string Path;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool FileThere(const std::string& path) {
    // symlink_status does not follow links, so a dangling link counts as there.
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}
