/*
 * Works out which file a name means and what the files beside it are called. A name is first made
 * absolute, then matched to the file on disk, then followed through symbolic links; the temporary,
 * backup and rescue names are formed from that result. They therefore lie in the directory of the
 * real file, where one can be renamed to another. The shown name and the title come from the name
 * before links are followed.
 */
#include "records/record_file_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "streams/dos_file_name.h"

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string CurrentDirectory() {
    std::vector<char> buf(PATH_MAX);
    if (!getcwd(buf.data(), buf.size())) return "/";
    return buf.data();
}

// The absolute form of name with "." and ".." taken out, as DOS expands a
// name against the current directory.
std::string Expand(std::string_view name) {
    std::string full =
        (!name.empty() && name[0] == '/') ? std::string(name) : CurrentDirectory() + "/" + std::string(name);
    // The name is taken apart at the slashes without looking at the disk: "/A/./B/../C" becomes
    // "/A/C", and a ".." at the root is dropped.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        std::string part = full.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// Follows symbolic links to the file itself; a name that leads nowhere is
// kept as it is.
std::string FollowLinks(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string out = real;
    // Given a null buffer, realpath allocates the result with malloc, so it is released with free.
    std::free(real);
    return out;
}

bool HasLowerCase(std::string_view s) {
    for (char c : s)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

}  // namespace

TRecordFileNames RecordFileNamesFor(std::string_view name) {
    TRecordFileNames names;
    std::string expanded = Expand(name);
    names.Shown = Upper(expanded);
    names.OnDisk = FollowLinks(ResolveDosName(expanded));

    size_t slash = names.OnDisk.rfind('/');
    std::string dir = names.OnDisk.substr(0, slash + 1);
    std::string base = names.OnDisk.substr(slash + 1);
    size_t dot = base.rfind('.');
    std::string stem = dot == std::string::npos ? base : base.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : base.substr(dot + 1);
    // The extension decides the case of the new ones, and the stem does so only when there is no
    // extension: "Addr.DAT" gets "Addr.BAK", "addr.dat" gets "addr.bak".
    bool lower = HasLowerCase(ext.empty() ? stem : ext);
    auto beside = [&](std::string_view upperExt) {
        std::string e(upperExt);
        if (lower)
            for (char& c : e)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // An existing file of that name in another case is the one meant,
        // so that two names differing only in case never arise.
        return ResolveDosName(dir + stem + "." + e);
    };
    names.Temp = beside("$$$");
    names.Backup = beside("BAK");
    names.Rescue = beside("SAV");

    size_t shownSlash = names.Shown.rfind('/');
    std::string shownBase = names.Shown.substr(shownSlash + 1);
    // Without a dot, rfind gives npos and the whole name becomes the title.
    names.Title = shownBase.substr(0, shownBase.rfind('.'));
    return names;
}

// Only a regular file counts, not a directory, and a name beginning with a dot is refused.
bool RecordFileExists(std::string_view name) {
    std::string path = ResolveDosName(name);
    size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty() || base[0] == '.') return false;
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // The mode bits are tested as well because access lets the superuser write to a file of mode
    // 0444. A missing file is not reported as read-only.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}
