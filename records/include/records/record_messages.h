#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts the record files show the user, each written once.

// Field input lines.
inline constexpr char kMsgFieldEmpty[] = "This field must not remain empty.";
// "Please insert a number between MIN and MAX.", with a line's own bounds.
std::string RecordMsgNumberRange(int32_t min, int32_t max);

// Record forms.
inline constexpr char kMsgFormChanged[] =
    "\x03"
    "Data have been changed. Save? ";

// Record lists.
inline constexpr char kMsgFileNotFound[] = "File (%s) not found.";
inline constexpr char kMsgCannotOpen[] = "Error: cannot open (%s).";
inline constexpr char kMsgNoFileAccess[] = "No file access possible !";
inline constexpr char kMsgErrorOpeningFile[] = "Error opening file !";
inline constexpr char kMsgCloseBeforeDelete[] = "Object must be closed before deleting!";
inline constexpr char kMsgReallyDelete[] = "Do you really want to delete this object?";
inline constexpr char kMsgNoDuplicates[] = "Duplicates not allowed...";
inline constexpr char kMsgListChanged[] = "Data changed. Save? ";
inline constexpr char kMsgFileInUse[] = "File (%s) is in use by another running copy of the program.";
inline constexpr char kMsgRescueFound[] =
    "\x03"
    "Unsaved data were rescued into %s on %s. Open the rescued data instead?";

// Saving.
inline constexpr char kMsgNoOriginalForm[] = "Cannot find original form. Data not saved.";
inline constexpr char kMsgCannotCreateTemp[] = "Original form not found. Data not saved!";
inline constexpr char kMsgCannotCreateBak[] = "Error: cannot create .BAK file !";
inline constexpr char kMsgCannotReopen[] = "Error: original form already open.";
inline constexpr char kMsgNewDataLeftInTemp[] = "The new data are in %s, the former data in %s and %s. Data not saved.";
inline constexpr char kMsgSaveFailed[] = "Error: cannot write %s. Data not saved.";

// Puts each argument in place of the next "%s" of text.
std::string RecordMsgFormat(std::string_view text, std::initializer_list<std::string_view> args);
