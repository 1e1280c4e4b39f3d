/*
 * Stores texts behind a Word length instead of a length byte, and takes their order and ownership
 * from TStringCollection.
 */
#include "streams/str_collection.h"

#include <memory>
#include <string>

#include "streams/stream.h"

const TStreamRec TStrCollection::Registration = {69, "TStrCollection", &TStrCollection::Load, &typeid(TStrCollection)};

TStrCollection::TStrCollection(int aLimit, int aDelta) : TStringCollection(aLimit, aDelta) {}

void* TStrCollection::GetItem(TStream& stream) {
    uint16_t length = stream.ReadWord();
    // The length is checked before memory is taken: 5000 with 20 bytes left is refused. After a
    // failed ReadWord both sides are 0, so an empty text is returned and Status keeps the error.
    if (length > stream.Remaining()) {
        Damaged(stream);
        return nullptr;
    }
    auto text = std::make_unique<std::string>(length, '\0');
    stream.Read(text->data(), length);
    return text.release();
}

void TStrCollection::PutItem(TStream& stream, void* item) const {
    const std::string* text = static_cast<std::string*>(item);
    size_t length = text ? text->size() : 0;
    // A length of 65536 would wrap to 0 in a Word, so such a text is refused before any of it is
    // written.
    if (length > 0xFFFF) {
        stream.Error(stPutError, static_cast<int16_t>(Registration.Type));
        return;
    }
    stream.WriteWord(static_cast<uint16_t>(length));
    if (text) stream.Write(text->data(), length);
}

TStreamable* TStrCollection::Load(TStream& stream) {
    auto collection = std::make_unique<TStrCollection>(0, 0);
    if (!collection->LoadFields(stream)) return nullptr;
    return collection.release();
}
