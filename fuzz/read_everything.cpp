/*
 * Runs input bytes through two independent passes, a plain object stream and a resource file, and
 * hands each object that loads to Use.
 */
#include "fuzz/read_everything.h"

#include <memory>
#include <string>

#include "app/stream_registration.h"
#include "streams/memory_stream.h"
#include "streams/resource_file.h"
#include "views/validator.h"

namespace {

// What the program does with a loaded object: it uses it and may store it.
void Use(const TStreamable& obj) {
    TMemoryStream out;
    out.Put(obj);
    if (auto* validator = dynamic_cast<TValidator*>(const_cast<TStreamable*>(&obj))) {
        for (const char* sample : {"", "12", "-7", "555-1234", "Mon", "abc,DEF;[x]"}) {
            // A fresh copy for each sample, so nothing done to it reaches IsValid or the next
            // round.
            std::string text = sample;
            validator->IsValidInput(text, false);
            validator->IsValid(sample);
        }
    }
}

}  // namespace

void ReadEverything(const uint8_t* data, size_t size) {
    // The static initializer registers the types once per process, however many inputs follow.
    static const bool registered = (RegisterStreamTypes(), true);
    (void)registered;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        TMemoryStream stream(bytes);
        while (stream.Status == stOk && stream.Remaining() > 0) {
            std::unique_ptr<TStreamable> obj = stream.Get();
            if (!obj) break;
            Use(*obj);
        }
    }
    TResourceFile file(std::make_unique<TMemoryStream>(bytes));
    for (int i = 0; i < file.Count(); ++i) {
        std::unique_ptr<TStreamable> obj = file.Get(file.KeyAt(i));
        if (obj) Use(*obj);
        // Resets the stream after each resource, so that one damaged entry does not keep the later
        // ones from being read.
        file.Stream().Reset();
    }
}
