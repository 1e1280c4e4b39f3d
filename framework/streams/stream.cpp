/*
 * Builds typed values and whole objects on the byte primitives of a concrete stream. Values pass
 * through Read and Write, which test Status, so a caller can make a row of calls and check once at
 * the end. Get and Put hand over to a class's Load and Store, which use the same stream again, so
 * nested objects recurse through them. A class must be registered before either can handle it.
 */
#include "streams/stream.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "streams/streamable.h"

void TStream::Error(int16_t code, int16_t info) {
    if (Status != stOk) return;
    Status = code;
    ErrorInfo = info;
}

void TStream::Reset() {
    Status = stOk;
    ErrorInfo = 0;
}

void TStream::Read(void* buf, size_t count) {
    // With a count of 0 even a stream at its end gives no error.
    if (count == 0) return;
    if (Status == stOk && DoRead(buf, count)) return;
    // An error that DoRead recorded itself is kept; the general code is set only when there is
    // none. The fill then wipes whatever a partial read left in the buffer.
    if (Status == stOk) Error(stReadError, 0);
    std::memset(buf, 0, count);
}

void TStream::Write(const void* buf, size_t count) {
    if (count == 0 || Status != stOk) return;
    if (!DoWrite(buf, count) && Status == stOk) Error(stWriteError, 0);
}

void TStream::Seek(int32_t pos) {
    if (Status != stOk) return;
    if (pos < 0) {
        Error(stError, 0);
        return;
    }
    if (!DoSeek(pos) && Status == stOk) Error(stError, 0);
}

int32_t TStream::GetPos() {
    if (Status != stOk) return -1;
    return DoGetPos();
}

int32_t TStream::GetSize() {
    if (Status != stOk) return -1;
    int32_t size = DoGetSize();
    if (size < 0 && Status == stOk) Error(stError, 0);
    return Status == stOk ? size : -1;
}

int32_t TStream::Remaining() {
    int32_t pos = GetPos();
    int32_t size = GetSize();
    // A position beyond the end counts as nothing left, not as a negative number.
    if (Status != stOk || pos < 0 || size < pos) return 0;
    return size - pos;
}

void TStream::Truncate() {
    if (Status != stOk) return;
    if (!DoTruncate() && Status == stOk) Error(stWriteError, 0);
}

void TStream::Flush() {
    if (Status != stOk) return;
    if (!DoFlush() && Status == stOk) Error(stWriteError, 0);
}

// Copies in blocks: 2500 bytes go as 1024, 1024 and 452. When the source fails, this stream gets
// stReadError and the failed block is not written, though earlier blocks stay. A count of 0 or
// less copies nothing.
void TStream::CopyFrom(TStream& source, int32_t count) {
    char block[1024];
    while (count > 0 && Status == stOk) {
        size_t n = static_cast<size_t>(std::min<int32_t>(count, sizeof block));
        source.Read(block, n);
        if (source.Status != stOk) {
            Error(stReadError, source.ErrorInfo);
            return;
        }
        Write(block, n);
        count -= static_cast<int32_t>(n);
    }
}

uint8_t TStream::ReadByte() {
    uint8_t b = 0;
    Read(&b, 1);
    return b;
}

bool TStream::ReadBoolean() { return ReadByte() != 0; }

uint16_t TStream::ReadWord() {
    uint8_t b[2];
    Read(b, 2);
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int16_t TStream::ReadInteger() { return static_cast<int16_t>(ReadWord()); }

int32_t TStream::ReadLongint() {
    uint8_t b[4];
    Read(b, 4);
    // Each byte is made unsigned 32-bit before the shift, since a top byte of 0x80 or more would
    // not fit a signed int. Four bytes of 0xFF give -1.
    uint32_t v = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    return static_cast<int32_t>(v);
}

void TStream::WriteByte(uint8_t value) { Write(&value, 1); }

void TStream::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }

void TStream::WriteWord(uint16_t value) {
    uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    Write(b, 2);
}

void TStream::WriteInteger(int16_t value) { WriteWord(static_cast<uint16_t>(value)); }

void TStream::WriteLongint(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    Write(b, 4);
}

std::string TStream::ReadStr() {
    uint8_t length = ReadByte();
    std::string text(length, '\0');
    Read(text.data(), length);
    // After a failed read the text would be a row of zero characters, so an empty one is returned
    // instead.
    if (Status != stOk) return {};
    return text;
}

void TStream::WriteStr(std::string_view text) {
    // The cut comes before the length is written, so the two agree: a text of 300 characters is
    // stored as 255 and its first 255 characters.
    text = text.substr(0, 255);
    WriteByte(static_cast<uint8_t>(text.size()));
    Write(text.data(), text.size());
}

std::unique_ptr<TStreamable> TStream::Get() {
    uint16_t type = ReadWord();
    // Both cases give nullptr; a caller tells a stored nil from a failure by Status.
    if (Status != stOk || type == 0) return nullptr;
    const TStreamRec* rec = FindStreamRec(type);
    if (!rec) {
        Error(stGetError, static_cast<int16_t>(type));
        return nullptr;
    }
    // The count covers Gets nested inside each other, not Gets in a row: with 64 under way the
    // next one inside them is refused.
    if (getDepth_ >= MaxGetDepth) {
        Error(stGetError, static_cast<int16_t>(type));
        return nullptr;
    }
    ++getDepth_;
    std::unique_ptr<TStreamable> obj(rec->Load(*this));
    --getDepth_;
    // A half-read object is no object: whatever the loader built from a
    // damaged stream is dropped.
    if (Status != stOk) return nullptr;
    // A loader may return nullptr without recording an error; this makes sure the caller still
    // sees one.
    if (!obj) Error(stGetError, static_cast<int16_t>(type));
    return obj;
}

void TStream::Put(const TStreamable* obj) {
    if (Status != stOk) return;
    if (!obj) {
        WriteWord(0);
        return;
    }
    const TStreamRec& rec = obj->StreamRec();
    // The record's address is compared, not just its number, so a class whose number belongs to
    // another record is refused.
    bool registered = FindStreamRec(rec.Type) == &rec;
    // typeid gives the object's runtime class. A derived class that inherits StreamRec would
    // otherwise be written under its base's number and read back as the base.
    bool ownClass = !rec.Class || *rec.Class == typeid(*obj);
    if (!registered || !ownClass) {
        Error(stPutError, static_cast<int16_t>(rec.Type));
        return;
    }
    WriteWord(rec.Type);
    obj->Store(*this);
}
