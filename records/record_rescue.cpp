#include "records/record_rescue.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "records/record_list_dialog.h"

namespace {

// One open record list and its rescue file as it would be written now.
struct TRescueSlot {
    TRecordListDialog* List = nullptr;
    std::string State;      // what the prepared bytes were made from
    char* Bytes = nullptr;  // the rescue file; null when nothing is unsaved
    size_t Size = 0;
    char Path[PATH_MAX] = {};     // NAME.SAV
    char NewPath[PATH_MAX] = {};  // written first, then renamed
};

// A handful of record files is all the program opens.
constexpr int kSlots = 16;
TRescueSlot slots[kSlots];

// Changes the bytes a handler may be reading with every signal held off.
void SwapBytes(TRescueSlot& slot, char* bytes, size_t size) {
    sigset_t all, saved;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &saved);
    char* old = slot.Bytes;
    slot.Bytes = bytes;
    slot.Size = size;
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    delete[] old;
}

bool WriteAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void RecordRescueJoin(TRecordListDialog* list) {
    for (TRescueSlot& slot : slots) {
        if (slot.List) continue;
        slot.List = list;
        slot.State.clear();
        const std::string& path = list->Names().Rescue;
        std::string newPath = path + ".new";
        if (newPath.size() >= sizeof slot.NewPath) return;
        std::memcpy(slot.Path, path.c_str(), path.size() + 1);
        std::memcpy(slot.NewPath, newPath.c_str(), newPath.size() + 1);
        return;
    }
}

void RecordRescueLeave(TRecordListDialog* list) {
    for (TRescueSlot& slot : slots) {
        if (slot.List != list) continue;
        SwapBytes(slot, nullptr, 0);
        slot.List = nullptr;
        slot.State.clear();
    }
}

void RecordRescueUpdate() {
    for (TRescueSlot& slot : slots) {
        if (!slot.List || !slot.Path[0]) continue;
        std::string state = slot.List->RescueState();
        if (state == slot.State) continue;
        slot.State = state;
        std::string bytes = slot.List->RescueBytes();
        char* copy = nullptr;
        if (!bytes.empty()) {
            copy = new (std::nothrow) char[bytes.size()];
            if (copy) std::memcpy(copy, bytes.data(), bytes.size());
        }
        SwapBytes(slot, copy, copy ? bytes.size() : 0);
    }
}

void RecordRescueWriteAll(int) {
    int savedErrno = errno;
    for (TRescueSlot& slot : slots) {
        if (!slot.Bytes || !slot.Path[0]) continue;
        int fd = open(slot.NewPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) continue;
        bool ok = WriteAll(fd, slot.Bytes, slot.Size) && fsync(fd) == 0;
        close(fd);
        if (ok && rename(slot.NewPath, slot.Path) == 0) continue;
        unlink(slot.NewPath);
    }
    errno = savedErrno;
}
