/*
 * Converts between Unix time and the packed DOS date and time, and reads or sets a file's
 * modification time in that form. Both directions go through a std::tm in UTC, which Moment builds
 * from calendar numbers and Pack shifts into bits. The two file functions wrap this conversion
 * around fstat and utimensat.
 */
#include "platform/dos_file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;

std::tm Moment(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

// Nothing is masked here, so the year must already lie within 1980-2107. Odd seconds round down:
// 45 is stored as 22 and reads back as 44.
uint32_t Pack(const std::tm& tm) {
    const uint32_t date =
        static_cast<uint32_t>(((tm.tm_year + 1900 - kFirstYear) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    const uint32_t time = static_cast<uint32_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    return date << 16 | time;
}

}  // namespace

uint32_t PackDosDateTime(std::time_t utc) {
    std::tm tm{};
    if (!gmtime_r(&utc, &tm) || tm.tm_year + 1900 < kFirstYear) return Pack(Moment(kFirstYear, 1, 1, 0, 0, 0));
    if (tm.tm_year + 1900 > kLastYear) return Pack(Moment(kLastYear, 12, 31, 23, 59, 58));
    // DOS has no leap second.
    if (tm.tm_sec > 59) tm.tm_sec = 59;
    return Pack(tm);
}

std::optional<std::time_t> UnpackDosDateTime(uint32_t packed) {
    auto field = [packed](int shift, uint32_t mask) { return static_cast<int>((packed >> shift) & mask); };
    std::tm tm = Moment(field(25, 0x7F) + kFirstYear, field(21, 0x0F), field(16, 0x1F), field(11, 0x1F), field(5, 0x3F),
                        field(0, 0x1F) * 2);
    // The bit fields hold more than a calendar does: month 0 or 15, hour 31 and second 62 all fit.
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_hour > 23 || tm.tm_min > 59 || tm.tm_sec > 58) {
        return std::nullopt;
    }
    // timegm rewrites tm in place, so this copy is what shows that 31 April came back as 1 May.
    const std::tm asGiven = tm;
    const std::time_t utc = timegm(&tm);
    // timegm moves a day past the month's end into the next month.
    if (tm.tm_mday != asGiven.tm_mday || tm.tm_mon != asGiven.tm_mon) return std::nullopt;
    return utc;
}

std::optional<uint32_t> DosFileStamp(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return std::nullopt;
    return PackDosDateTime(st.st_mtime);
}

bool SetDosFileStamp(const std::string& path, uint32_t packed) {
    const std::optional<std::time_t> utc = UnpackDosDateTime(packed);
    if (!utc) return false;
    const timespec times[2] = {{*utc, 0}, {*utc, 0}};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}
