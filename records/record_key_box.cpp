/*
 * Shows the keys of a record collection as a sorted list and turns typed search text into a key.
 * GetText reads the key from the record itself, and GetKey builds a block laid out like the start
 * of a record, so that the collection's Compare can take either.
 */
#include "records/record_key_box.h"

#include <algorithm>
#include <climits>

#include "records/number_text.h"
#include "records/record_collection.h"

TRecordKeyBox::TRecordKeyBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TSortedListBox(bounds, numCols, scrollBar) {}

TRecordCollection* TRecordKeyBox::Records() const { return dynamic_cast<TRecordCollection*>(List()); }

std::string TRecordKeyBox::GetText(int item, int maxLen) {
    TRecordCollection* records = Records();
    if (!records || item < 0 || item >= records->Count || maxLen <= 0) return {};
    const auto* record = static_cast<const uint8_t*>(records->Items[item]);
    std::string text;
    if (records->KeyType == ktNumber) {
        text = NumberToText(RecordNumberKey(record));
        // Numbers are aligned to the right, three columns short of the full width: with maxLen 12,
        // the key 42 gets seven blanks in front.
        size_t width = static_cast<size_t>(std::max(maxLen - 3, 0));
        if (text.size() < width) text.insert(0, width - text.size(), ' ');
    } else {
        int length = std::min<int>(record[0], records->ItemSize - 1);
        text.assign(reinterpret_cast<const char*>(record) + 1, static_cast<size_t>(length));
    }
    if (static_cast<int>(text.size()) > maxLen) text.resize(static_cast<size_t>(maxLen));
    return text;
}

// The result points into key_ and holds until the next call. The buffer is never smaller than a
// record or than the 256 bytes of the longest text with its length byte.
void* TRecordKeyBox::GetKey(std::string& text) {
    TRecordCollection* records = Records();
    size_t size = records ? std::max<size_t>(records->ItemSize, 256) : 256;
    key_.assign(size, 0);
    if (records && records->KeyType == ktNumber) {
        // Text that is no number finds nothing below the greatest key.
        int32_t n = NumberFromText(text).value_or(INT32_MAX);
        auto v = static_cast<uint32_t>(n);
        for (int i = 0; i < 4; ++i) key_[static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    } else {
        size_t length = std::min<size_t>(text.size(), 255);
        key_[0] = static_cast<uint8_t>(length);
        std::copy_n(text.begin(), length, key_.begin() + 1);
    }
    return key_.data();
}
