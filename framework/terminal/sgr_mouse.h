#pragma once

// Internal to the key decoder: the SGR mouse reports.

#include <cstddef>

#include "csi_sequence.h"
#include "key_forms.h"
#include "terminal/key_decoder.h"

namespace key_forms {

// "CSI < b;x;y M" (press, motion) and "... m" (release), 1-based cells.
TStep SgrMouse(size_t length, const TCsi& csi, TKeyDecoderState& state);

}  // namespace key_forms
