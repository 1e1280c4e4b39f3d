#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TStreamable;

// Status codes of a stream. Once Status is not stOk, the stream ignores
// writes and reads give zeros until Reset.
enum : int16_t {
    stOk = 0,
    stError = -1,
    stInitError = -2,
    stReadError = -3,
    stWriteError = -4,
    stGetError = -5,
    stPutError = -6,
};

// A sequence of bytes with a position, in the framework's 16-bit layout: all
// integers little-endian, strings as a length byte and the characters, and
// objects as a registered type word followed by what the object stores.
//
// The public operations keep the error rule in one place; a concrete stream
// supplies only the protected primitives.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    int16_t Status = stOk;
    // Detail of the last error: the system's error number for file errors,
    // the type number for Get and Put errors.
    int16_t ErrorInfo = 0;

    // Records an error; the first error sticks until Reset.
    virtual void Error(int16_t code, int16_t info);
    // Clears Status and ErrorInfo so the stream can be used again.
    void Reset();

    // Reads count bytes into buf; after an error (or when fewer are there)
    // the whole buffer is zeros.
    void Read(void* buf, size_t count);
    // Writes count bytes from buf; ignored after an error.
    void Write(const void* buf, size_t count);
    // Moves the position to pos bytes from the start.
    void Seek(int32_t pos);
    // The position, or -1 after an error.
    int32_t GetPos();
    // The size in bytes, or -1 after an error.
    int32_t GetSize();
    // The bytes between the position and the end, 0 after an error. Loaders
    // check counts read from a file against it before they allocate.
    int32_t Remaining();
    // Cuts the stream off at the current position.
    void Truncate();
    // Writes out whatever is buffered.
    void Flush();
    // Copies count bytes from the current position of source.
    void CopyFrom(TStream& source, int32_t count);

    // Reads a Byte, Boolean, Word (unsigned 16), Integer (signed 16) or
    // Longint (signed 32), little-endian.
    uint8_t ReadByte();
    bool ReadBoolean();
    uint16_t ReadWord();
    int16_t ReadInteger();
    int32_t ReadLongint();

    // Writes a Byte, Boolean, Word, Integer or Longint, little-endian.
    void WriteByte(uint8_t value);
    void WriteBoolean(bool value);
    void WriteWord(uint16_t value);
    void WriteInteger(int16_t value);
    void WriteLongint(int32_t value);

    // Reads a length byte and that many characters.
    std::string ReadStr();
    // Writes a length byte and the characters; a string holds at most 255
    // characters, so anything beyond is not written.
    void WriteStr(std::string_view text);

    // Reads an object: its type word, then the registered Load. Type 0 gives
    // nullptr with Status unchanged; an unknown type, a failed load or a
    // damaged object sets stGetError (or the read error) and gives nullptr.
    // Objects nest (a group holds its views, a collection its items) at most
    // MaxGetDepth deep; a deeper one is a damaged file, not a stack to use up.
    std::unique_ptr<TStreamable> Get();
    static constexpr int MaxGetDepth = 64;
    // Get for an object that must be a T; any other class sets stGetError.
    template <class T>
    std::unique_ptr<T> GetAs();

    // Writes obj's registered type word and its data, or the Word 0 for
    // nullptr. An object whose class is not registered sets stPutError and
    // writes nothing.
    void Put(const TStreamable* obj);
    // Put for an object that is there.
    void Put(const TStreamable& obj) { Put(&obj); }

protected:
    // Reads exactly count bytes; false when they are not all there.
    virtual bool DoRead(void* buf, size_t count) = 0;
    // Writes all count bytes; false on failure.
    virtual bool DoWrite(const void* buf, size_t count) = 0;
    // Moves to pos (never negative); false on failure.
    virtual bool DoSeek(int32_t pos) = 0;
    // The current position.
    virtual int32_t DoGetPos() = 0;
    // The size, or -1 when it cannot be found.
    virtual int32_t DoGetSize() = 0;
    // Cuts the data off at the current position; false on failure.
    virtual bool DoTruncate() = 0;
    // Writes out buffered data; false on failure.
    virtual bool DoFlush() { return true; }

private:
    int getDepth_ = 0;  // Get calls under way on this stream
};

template <class T>
std::unique_ptr<T> TStream::GetAs() {
    std::unique_ptr<TStreamable> obj = Get();
    if (!obj) return nullptr;
    if (dynamic_cast<T*>(obj.get()) == nullptr) {
        Error(stGetError, 0);
        return nullptr;
    }
    return std::unique_ptr<T>(dynamic_cast<T*>(obj.release()));
}
