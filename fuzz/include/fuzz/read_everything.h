#pragma once

#include <cstddef>
#include <cstdint>

// Reads bytes as a user's file could hand them to the program, with every
// stream type registered: object after object with Get from a memory
// stream, then as a resource file, each resource with Get. Whatever loads
// is stored again, and validators are tried on a few texts. Damaged input
// must end in a stream error, never in a crash.
void ReadEverything(const uint8_t* data, size_t size);
