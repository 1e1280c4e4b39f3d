#pragma once

#include <string>
#include <string_view>

// DOS file names ignore the case of letters; the disks we run on do not.
// Finds the existing entry that a DOS-style name means: each component of
// the path is matched against its directory's entries without regard to the
// case of A-Z (an exact match wins). From the first component that does not
// exist on, the name is kept as given, so a file that is to be created gets
// the name as written, in the directory that exists.
std::string ResolveDosName(std::string_view name);
