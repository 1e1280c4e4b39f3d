/*
 * Turns a file name into the spelling found on disk, walking the path from left to right. A
 * component that does not exist as given is looked up by scanning the directory resolved so far,
 * and the spelling found there becomes part of the next directory to search. After the first
 * component without a match no more directories are scanned.
 */
#include "streams/dos_file_name.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace {

// Folds only A-Z; bytes above 127, such as accented letters, must be identical.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// lstat does not follow symbolic links, so a link whose target is gone still counts as existing.
bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of dir whose name equals component apart from case; the
// alphabetically first when there are several, so the choice is stable.
bool FindEntry(const std::string& dir, std::string_view component, std::string& found) {
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        std::string_view entry = e->d_name;
        if (SameIgnoringCase(entry, component) && (!any || entry < found)) {
            // Copied, because readdir may reuse the entry's memory on its next call.
            found = entry;
            any = true;
        }
    }
    closedir(d);
    return any;
}

}  // namespace

// If the disk has only an empty directory Docs, docs/NEW.TXT gives Docs/NEW.TXT. Doubled slashes
// shrink to one, and a trailing slash stays.
std::string ResolveDosName(std::string_view name) {
    const bool absolute = !name.empty() && name[0] == '/';
    std::string result(absolute ? 1 : 0, '/');
    std::string dir = result;  // the directory to search, as resolved so far
    bool resolving = true;
    size_t start = absolute ? 1 : 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view component = name.substr(start, end - start);
        bool last = end == name.size();
        if (!component.empty()) {
            std::string chosen(component);
            if (resolving && component != "." && component != "..") {
                std::string candidate = dir + chosen;
                if (!Exists(candidate)) {
                    std::string found;
                    if (FindEntry(dir, component, found))
                        chosen = found;
                    else
                        resolving = false;
                }
            }
            result += chosen;
            dir = result;
            if (!last) {
                result += '/';
                dir = result;
            }
        } else if (!last && !result.empty() && result.back() != '/') {
            result += '/';
            dir = result;
        }
        if (last) break;
        start = end + 1;
    }
    return result;
}
