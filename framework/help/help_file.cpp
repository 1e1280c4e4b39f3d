/*
 * Reads and writes a help file in which a 12-byte header leads to an index and the index leads to
 * the topics. Opening for reading checks the header and loads the index at once, and GetTopic then
 * loads single topics on demand. Creating starts with a placeholder header; each topic is
 * announced with RecordPositionOfTopic, written with PutTopic, and Finish adds the index and fills
 * in the header. Failures are kept in the stream's Status.
 */
#include "help/help_file.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'F', 'B', 'H', 'F'};
constexpr int32_t kHeaderSize = 12;

}  // namespace

THelpFile::THelpFile(std::unique_ptr<TStream> stream, THelpFileMode mode) : stream_(std::move(stream)) {
    if (stream_->Status != stOk) return;
    if (mode == THelpFileMode::Read) {
        ReadHeaderAndIndex();
        return;
    }
    stream_->Seek(0);
    stream_->Truncate();
    stream_->Write(kMagic, sizeof kMagic);
    // Both fields stay zero until Finish, and a reader rejects a zero size, so an unfinished file
    // does not open as a valid one.
    stream_->WriteLongint(0);
    stream_->WriteLongint(0);
}

void THelpFile::Damaged() {
    stream_->Error(stError, 0);
    index_ = THelpIndex();
}

void THelpFile::ReadHeaderAndIndex() {
    TStream& s = *stream_;
    int32_t size = s.GetSize();
    if (s.Status != stOk) return;
    if (size < kHeaderSize) {
        s.Error(stReadError, 0);
        return;
    }
    s.Seek(0);
    char magic[4];
    s.Read(magic, sizeof magic);
    int32_t sizeLess8 = s.ReadLongint();
    int32_t indexPos = s.ReadLongint();
    if (s.Status != stOk) return;
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) return Damaged();
    // A file cut short is shorter than its header says; bytes beyond the
    // stated size are not looked at.
    if (sizeLess8 < kHeaderSize - 8 || sizeLess8 > size - 8) {
        s.Error(stReadError, 0);
        return;
    }
    // Cannot overflow, since sizeLess8 is at most size - 8 here. A stated 92 in a file of 120
    // bytes gives an end of 100.
    int32_t end = sizeLess8 + 8;
    if (indexPos < kHeaderSize || indexPos > end - 6) return Damaged();

    s.Seek(indexPos);
    std::unique_ptr<THelpIndex> index = s.GetAs<THelpIndex>();
    if (s.Status != stOk) return;
    if (!index || s.GetPos() > end) return Damaged();
    for (const auto& e : index->Entries()) {
        // Topics must lie between the header and the index.
        if (e.Position < kHeaderSize || e.Position >= indexPos) return Damaged();
    }
    // Taken over only after every check, so a failed open leaves index_ empty.
    index_ = std::move(*index);
}

std::unique_ptr<THelpTopic> THelpFile::InvalidTopic() {
    auto topic = std::make_unique<THelpTopic>();
    topic->Paragraphs.push_back({"\r No help available in this context.", false});
    return topic;
}

std::unique_ptr<THelpTopic> THelpFile::GetTopic(uint16_t context) {
    int32_t pos = index_.Position(context);
    // A stream already in error is not read again; the caller still gets a topic to show.
    if (pos < 0 || stream_->Status != stOk) return InvalidTopic();
    stream_->Seek(pos);
    std::unique_ptr<THelpTopic> topic = stream_->GetAs<THelpTopic>();
    if (!topic) {
        // A nil record where a topic should be is damage too.
        stream_->Error(stGetError, 0);
        return InvalidTopic();
    }
    return topic;
}

void THelpFile::RecordPositionOfTopic(uint16_t context) {
    // PutTopic appends, so the current size is where the next topic will start. Calling this after
    // PutTopic would point past the topic.
    int32_t pos = stream_->GetSize();
    if (stream_->Status == stOk) index_.Add(context, pos);
}

void THelpFile::PutTopic(const THelpTopic& topic) {
    stream_->Seek(stream_->GetSize());
    stream_->Put(topic);
}

void THelpFile::Finish() {
    TStream& s = *stream_;
    int32_t indexPos = s.GetSize();
    s.Seek(indexPos);
    s.Put(index_);
    int32_t end = s.GetPos();
    // Skips the magic. With topics ending at 500 and the index at 560, the fields become 552 and
    // 500.
    s.Seek(4);
    s.WriteLongint(end - 8);
    s.WriteLongint(indexPos);
    s.Seek(end);
    s.Flush();
}

void RegisterHelpFile() {
    RegisterType(THelpTopic::Registration);
    RegisterType(THelpIndex::Registration);
}
