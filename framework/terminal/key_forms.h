#pragma once

// Internal to the key decoder: what every input form's reader gives back.
// Each form (legacy_keys.h, kitty_keys.h, sgr_mouse.h) is read by small
// functions into a step; TKeyDecoder's walk over the pending bytes puts the
// steps together. Nothing outside the decoder includes this.

#include <cstddef>
#include <optional>

#include "core/screen_device.h"
#include "key_press.h"

namespace key_forms {

// The outcome of reading one form at the start of the pending bytes.
struct TStep {
    enum class Kind { Done, Incomplete } Result = Kind::Done;
    size_t Length = 0;
    std::optional<TKeyPress> Press;  // a key, still to be given its code
    std::optional<TRawInput> Item;   // anything else
};

// The form has not all arrived yet.
inline TStep Incomplete() { return {TStep::Kind::Incomplete, 0, std::nullopt, std::nullopt}; }

// The form takes length bytes and gives nothing.
inline TStep Dropped(size_t length) { return {TStep::Kind::Done, length, std::nullopt, std::nullopt}; }

// The form takes length bytes and is a key press.
inline TStep Pressed(size_t length, TKeyPress press) { return {TStep::Kind::Done, length, press, std::nullopt}; }

// The form takes length bytes and gives an item other than a key press.
inline TStep Produced(size_t length, TRawInput item) { return {TStep::Kind::Done, length, std::nullopt, item}; }

// An item that only wakes the program.
inline TRawInput WakeItem() { return TRawInput{}; }

}  // namespace key_forms
