#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_collection.h"
#include "records/record_form.h"

// A record file written down readably: its form (title, size, fields with
// their labels, kinds and limits, the store and cancel buttons), how its
// records are keyed, and any records it starts with. Texts are UTF-8.
struct TRecordSource {
    enum class TFieldKind { Text, Required, Number };
    struct TField {
        TFieldKind Kind = TFieldKind::Text;
        std::string Label;
        int Row = 0;
        int LineX = 0;
        int Width = 0;
        int MaxLen = 0;
        int32_t Min = 0;
        int32_t Max = 0;
    };
    struct TButtonRow {
        std::string Title;
        uint16_t Command = 0;
        bool Default = false;
        int Row = 0;
        int X = 0;
        int Width = 0;
    };

    std::string FileName;
    std::string Title;
    int Width = 0;
    int Height = 0;
    uint8_t KeyType = ktText;
    bool Duplicates = false;
    uint16_t FormTag = 0;
    std::vector<TField> Fields;
    std::vector<TButtonRow> Buttons;
    // Each record as the texts of its fields, in field order.
    std::vector<std::vector<std::string>> Records;
};

// Reads a record source; on a fault returns false with "LINE: what" in error.
bool ParseRecordSource(std::string_view text, TRecordSource& source, std::string& error);

// The form the source describes, with every field empty.
std::unique_ptr<TRecordForm> BuildRecordForm(const TRecordSource& source);

// The source's records in a collection of the form's records; on a fault
// (a field that is not valid, a duplicate key where none are allowed)
// returns null with the reason in error.
std::unique_ptr<TRecordCollection> BuildRecords(const TRecordSource& source, TRecordForm& form, std::string& error);

// The largest form that fits beside its record list on an 80 x 25 screen.
inline constexpr int kMaxFormWidth = 48;
inline constexpr int kMaxFormHeight = 22;
