#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

// A file's last-modification date and time in the packed form DOS keeps in
// its directory entries: the date in the high 16 bits (years since 1980 in
// bits 15-9, month 8-5, day 4-0), the time in the low 16 bits (hours 15-11,
// minutes 10-5, seconds halved 4-0). The time is taken as UTC, so a stamp
// reads the same whatever time zone the user lives in.

// Packs a moment as DOS does; moments outside 1980-2107 are clamped to the
// first or last one DOS can hold.
uint32_t PackDosDateTime(std::time_t utc);

// The moment a packed date and time stands for, or nothing when it holds no
// valid date.
std::optional<std::time_t> UnpackDosDateTime(uint32_t packed);

// The packed modification time of an open file, or nothing when the system
// cannot tell it.
std::optional<uint32_t> DosFileStamp(int fd);

// Sets the modification time of the named file to a packed date and time;
// false when the stamp holds no valid date or the system refuses.
bool SetDosFileStamp(const std::string& path, uint32_t packed);
