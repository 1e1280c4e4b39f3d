#include "terminfo_strings.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <map>
#include <utility>

std::string TerminfoString(const std::string& term, const std::string& capName) {
    static std::map<std::pair<std::string, std::string>, std::string> cache;
    const auto key = std::make_pair(term, capName);
    if (const auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }

    // setupterm replaces the process's current terminal; the harness may run
    // inside a program that has one of its own, so put it back afterwards.
    TERMINAL* const saved = cur_term;
    int err = 0;
    std::string value;
    if (setupterm(term.c_str(), STDOUT_FILENO, &err) == OK) {
        TERMINAL* const mine = cur_term;
        const char* s = tigetstr(capName.c_str());
        if (s != nullptr && s != reinterpret_cast<const char*>(-1)) {
            value = s;
        }
        set_curterm(saved);
        del_curterm(mine);
    } else {
        set_curterm(saved);
    }
    cache.emplace(key, value);
    return value;
}
