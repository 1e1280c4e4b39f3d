#pragma once

class TRecordListDialog;

// Unsaved work survives the end of the program by a signal (the terminal
// went away, the system is shutting down): for every open record list with
// unsaved changes the complete rescue file is kept ready in memory, so
// that the signal handler only has to write it out with system calls.

// An open record list takes part; it leaves when it is destroyed.
void RecordRescueJoin(TRecordListDialog* list);
void RecordRescueLeave(TRecordListDialog* list);

// Brings the prepared rescue files up to date; called at quiet moments.
void RecordRescueUpdate();

// Writes every prepared rescue file beside its record file, flushed to the
// disk, never over the record file itself. Uses async-signal-safe calls
// only, so that a signal handler may call it; sig is not looked at.
void RecordRescueWriteAll(int sig);
