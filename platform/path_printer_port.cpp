/*
 * Prints to a path, with the status taken from the file system or the device driver, and a job
 * kept as one open descriptor. Write opens the path when a job begins; a regular file then
 * collects bytes in pending_ until Drain, while anything else gets them straight from WriteOut.
 * EndJob closes the descriptor, so the next Write starts a new job.
 */
#include "path_printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The character device majors of the kernel's printer drivers.
constexpr unsigned kParallelPrinterMajor = 6;
constexpr unsigned kUsbPrinterMajor = 180;

uint8_t DeviceStatus(const std::string& path, const struct stat& st) {
    // O_NONBLOCK keeps the open from waiting on a device that is not ready, such as a serial line
    // without carrier.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return PrinterOffLine;
    int portStatus = 0;
    uint8_t status = PrinterReady;
    // Other devices (a serial line, /dev/null) report nothing: they are
    // ready when they can be opened.
    if (ioctl(fd, LPGETSTATUS, &portStatus) == 0) {
        if (major(st.st_rdev) == kParallelPrinterMajor) status = BiosStatusOfParallelPort(portStatus);
        if (major(st.st_rdev) == kUsbPrinterMajor) status = BiosStatusOfUsbPort(portStatus);
    }
    close(fd);
    return status;
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    // For "/out.prn" the slash is at 0, and an empty folder name would fail the access check.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// How much a plain file is written at a time.
constexpr size_t kBlockSize = size_t{64} * 1024;

// A device that is not there (a printer unplugged) must not turn into a
// plain file in /dev.
bool MayCreate(const std::string& path) { return path.rfind("/dev/", 0) != 0; }

}  // namespace

// Flips acknowledge and error only, as bit 7 already means not busy: 0xDF is masked to 0xD8 and
// becomes 0x90, PrinterReady.
uint8_t BiosStatusOfParallelPort(int portStatus) { return static_cast<uint8_t>((portStatus & 0xF8) ^ 0x48); }

uint8_t BiosStatusOfUsbPort(int portStatus) {
    uint8_t status = prsNotBusy;
    status |= static_cast<uint8_t>(portStatus & (prsSelected | prsOutOfPaper));
    if ((portStatus & LP_PERRORP) == 0) status |= prsIoError;
    return status;
}

TPathPrinterPort::~TPathPrinterPort() { EndJob(TJobEnd::Complete); }

uint8_t TPathPrinterPort::Status() {
    struct stat st {};
    if (stat(path_.c_str(), &st) != 0) {
        if (!MayCreate(path_)) return PrinterOffLine;
        // A missing file is no error: Open will create it, which takes write and search permission
        // on its folder.
        return access(Folder(path_).c_str(), W_OK | X_OK) == 0 ? PrinterReady : PrinterRefusing;
    }
    if (S_ISCHR(st.st_mode)) return DeviceStatus(path_, st);
    if (S_ISDIR(st.st_mode)) return PrinterRefusing;
    return access(path_.c_str(), W_OK) == 0 ? PrinterReady : PrinterRefusing;
}

bool TPathPrinterPort::Open(std::string& error) {
    if (fd_ >= 0) return true;
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (MayCreate(path_) ? O_CREAT : 0);
    fd_ = open(path_.c_str(), flags, 0644);
    if (fd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    blocks_ = fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    return true;
}

size_t TPathPrinterPort::WriteOut(std::string_view bytes, std::string& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
        // The signal came before any byte was written, so the same write is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "the printer takes no more";
            break;
        }
        done += static_cast<size_t>(n);
    }
    return done;
}

size_t TPathPrinterPort::Write(std::string_view bytes, std::string& error) {
    if (!Open(error)) return 0;
    if (!blocks_) return WriteOut(bytes, error);
    // With 60,000 bytes pending, 6,000 more would pass 65,536, so the pending ones go out first.
    // If that fails, none of the new bytes are taken.
    if (pending_.size() + bytes.size() > kBlockSize && !Drain(error)) return 0;
    pending_ += bytes;
    return bytes.size();
}

bool TPathPrinterPort::Drain(std::string& error) {
    if (fd_ < 0 || pending_.empty()) return true;
    // Only the bytes that went out are erased; the rest keep their order for the next call.
    pending_.erase(0, WriteOut(pending_, error));
    return pending_.empty();
}

// Cancel drops what is still pending, but bytes already written stay with the device or file.
void TPathPrinterPort::EndJob(TJobEnd end) {
    std::string ignored;
    if (end == TJobEnd::Complete) Drain(ignored);
    pending_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}
