#pragma once

#include <cstdint>
#include <typeinfo>

class TStream;
class TStreamable;

// What the stream registry knows of one class: the type number that Put
// writes, a name for messages, the function that builds an object from a
// stream, and the class itself, so that Put refuses an object of a derived
// class that is not registered on its own.
struct TStreamRec {
    uint16_t Type = 0;
    const char* Name = "";
    TStreamable* (*Load)(TStream& stream) = nullptr;
    const std::type_info* Class = nullptr;
};

// A class whose objects can be written with TStream::Put and read back with
// TStream::Get. Every streamable class returns its own registration record.
class TStreamable {
public:
    virtual ~TStreamable() = default;

    // Writes the object's data (everything after the type word).
    virtual void Store(TStream& stream) const = 0;
    // The registration record of the object's own class.
    virtual const TStreamRec& StreamRec() const = 0;
};

// Makes rec's type known to Get and Put. Registering the type 0, a record
// without a load function, or a number that another record holds is a
// programming error and stops the program; registering the same record again
// does nothing.
void RegisterType(const TStreamRec& rec);

// The record registered under type, or nullptr.
const TStreamRec* FindStreamRec(uint16_t type);
