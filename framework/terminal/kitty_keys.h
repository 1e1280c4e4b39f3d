#pragma once

// Internal to the key decoder: the kitty keyboard protocol's forms, its own
// "CSI ... u" keys and the event type it adds to the modified named keys.

#include <cstddef>

#include "csi_sequence.h"
#include "key_forms.h"
#include "key_press.h"
#include "terminal/key_decoder.h"

namespace key_forms {

// A named key with the modifiers and event type of parameter 2 (xterm's
// "CSI 1;5C", kitty's "CSI 1;5:3C"). A release only wakes.
TStep ModifiedKey(size_t length, TKeyPress press, const TCsi& csi);

// "CSI code[:shifted[:base]] ; mods[:event] ; text u".
TStep KittyKey(size_t length, const TCsi& csi, TKeyDecoderState& state);

}  // namespace key_forms
