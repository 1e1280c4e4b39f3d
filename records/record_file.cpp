/*
 * Reads and writes the two objects that make up a record file: the form under kFormKey and the
 * records under kRecordsKey. Opening gives a TResourceFile, from which each object is read on its
 * own and handed to the caller as owner. The same two objects go either into a new file on disk or
 * into a string in memory. FormFitsRecords tells whether a form and a collection belong together.
 */
#include "records/record_file.h"

#include "records/number_input_line.h"
#include "records/record_collection.h"
#include "records/record_form.h"
#include "streams/buf_stream.h"
#include "streams/memory_stream.h"
#include "streams/resource_file.h"

namespace {

// Record files are read and written through a buffer of this size.
constexpr size_t kBufferSize = 1024;

}  // namespace

// On failure rf is null. A file rf referred to before is not released, so the caller deletes it
// first.
bool OpenResFile(const std::string& name, TResourceFile*& rf, uint16_t mode) {
    rf = new TResourceFile(std::make_unique<TBufStream>(name, mode, kBufferSize));
    if (rf->Stream().Status != stOk) {
        delete rf;
        rf = nullptr;
        return false;
    }
    return true;
}

std::unique_ptr<TRecordForm> ReadRecordForm(TResourceFile& file) {
    std::unique_ptr<TStreamable> obj = file.Get(kFormKey);
    // The type is checked while obj still owns the object, so an object of another type is
    // destroyed on return.
    auto* form = dynamic_cast<TRecordForm*>(obj.get());
    if (!form) return nullptr;
    return std::unique_ptr<TRecordForm>(static_cast<TRecordForm*>(obj.release()));
}

std::unique_ptr<TRecordCollection> ReadRecords(TResourceFile& file) {
    std::unique_ptr<TStreamable> obj = file.Get(kRecordsKey);
    auto* records = dynamic_cast<TRecordCollection*>(obj.get());
    if (!records) return nullptr;
    return std::unique_ptr<TRecordCollection>(static_cast<TRecordCollection*>(obj.release()));
}

TWriteResult WriteRecordFile(const std::string& path, const TRecordForm& form, const TRecordCollection& records) {
    auto stream = std::make_unique<TBufStream>(path, stCreate, kBufferSize);
    // NotCreated and NotWritten are kept apart because only after the second is there a partial
    // file for the caller to remove.
    if (stream->Status != stOk) return TWriteResult::NotCreated;
    TResourceFile file(std::move(stream));
    file.Put(&form, kFormKey);
    file.Put(&records, kRecordsKey);
    file.Flush();
    return file.Stream().Status == stOk ? TWriteResult::Written : TWriteResult::NotWritten;
}

std::string RecordFileBytes(const TRecordForm& form, const TRecordCollection& records) {
    auto stream = std::make_unique<TMemoryStream>();
    // The file takes over the stream, so this pointer is good only as long as file lives. The
    // bytes are copied out before that ends.
    TMemoryStream* memory = stream.get();
    TResourceFile file(std::move(stream));
    file.Put(&form, kFormKey);
    file.Put(&records, kRecordsKey);
    file.Flush();
    return memory->Status == stOk ? memory->Bytes() : std::string();
}

bool FormFitsRecords(TRecordForm& form, const TRecordCollection& records) {
    if (form.DataSize() != records.ItemSize) return false;
    // The first control that carries data holds the key.
    for (auto it = form.SubViews().rbegin(); it != form.SubViews().rend(); ++it) {
        if ((*it)->DataSize() == 0) continue;
        // A number line is an input line too, so it has to be ruled out before the control may
        // count as a text line.
        bool numberLine = dynamic_cast<TNumberInputLine*>(*it) != nullptr;
        bool textLine = !numberLine && dynamic_cast<TInputLine*>(*it) != nullptr;
        return records.KeyType == ktNumber ? numberLine : textLine;
    }
    return false;
}
