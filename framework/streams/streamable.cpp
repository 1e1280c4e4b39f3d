/*
 * Maps type numbers to registration records for Get and Put. It keeps pointers to the records, so
 * each must outlive its use here.
 */
#include "streams/streamable.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::map<uint16_t, const TStreamRec*>& Registry() {
    // The map is created on first use, so static initialisers may register types in whatever order
    // they run.
    static std::map<uint16_t, const TStreamRec*> registry;
    return registry;
}

[[noreturn]] void RegistrationFailed(const TStreamRec& rec, const char* why) {
    std::fprintf(stderr, "RegisterType(%u, %s): %s\n", unsigned(rec.Type), rec.Name ? rec.Name : "?", why);
    std::abort();
}

}  // namespace

void RegisterType(const TStreamRec& rec) {
    if (rec.Type == 0) RegistrationFailed(rec, "type 0 stands for nil");
    if (!rec.Load) RegistrationFailed(rec, "no load function");
    // emplace leaves an existing entry alone, so the same record passes again and a different one
    // under its number stops the program.
    auto [it, inserted] = Registry().emplace(rec.Type, &rec);
    if (!inserted && it->second != &rec) RegistrationFailed(rec, "type number already registered");
}

const TStreamRec* FindStreamRec(uint16_t type) {
    auto it = Registry().find(type);
    return it == Registry().end() ? nullptr : it->second;
}
