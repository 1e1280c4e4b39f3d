/*
 * Checks the 32-bit DOS stamp, date in the high word and time in the low, as it is packed,
 * unpacked and kept on a real file. The first two tests compare against moments built in UTC,
 * while the file test compares packed stamps only. That last test changes TZ for the whole
 * process, so it puts the old value back before it ends.
 */
#include "platform/dos_file_stamp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC, where mktime would make the expected moments depend on the
    // local zone.
    return timegm(&tm);
}

TEST(DosFileStamp, PacksAMomentAsDosDoes) {
    struct Case {
        std::time_t moment;
        uint32_t packed;
    };
    const Case cases[] = {
        {Utc(1980, 1, 1, 0, 0, 0), 0x00210000},
        // 1994-06-15 12:30:44: date (14 << 9 | 6 << 5 | 15), time (12 << 11 | 30 << 5 | 22).
        {Utc(1994, 6, 15, 12, 30, 44), 0x1CCF63D6},
        // An odd second is halved downwards.
        {Utc(1994, 6, 15, 12, 30, 45), 0x1CCF63D6},
        {Utc(2107, 12, 31, 23, 59, 58), 0xFF9FBF7D},
        // Outside what DOS can hold: the first or last moment it can.
        {Utc(1970, 1, 1, 0, 0, 0), 0x00210000},
        {Utc(2200, 1, 1, 0, 0, 0), 0xFF9FBF7D},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackDosDateTime(c.moment), c.packed) << std::hex << c.packed;
    }
}

TEST(DosFileStamp, UnpacksOnlyValidDates) {
    EXPECT_EQ(UnpackDosDateTime(0x1CCF63D6), Utc(1994, 6, 15, 12, 30, 44));
    // Each value breaks one field: 005Eh is 2 << 5 | 30, and the last three keep the valid date
    // 0021h, 1 January 1980, so only their time can fail.
    const uint32_t invalid[] = {
        0x00010000,  // month 0
        0x01A10000,  // month 13
        0x00200000,  // day 0
        0x005E0000,  // 30 February
        0x0021C000,  // hour 24
        0x00210780,  // minute 60
        0x0021001E,  // second 60
    };
    for (uint32_t packed : invalid) EXPECT_FALSE(UnpackDosDateTime(packed)) << std::hex << packed;
}

// A stamp set on a file reads back the same whatever the local time zone.
TEST(DosFileStamp, SetAndReadBackInAnyTimeZone) {
    const std::string path = (std::filesystem::temp_directory_path() / "korv-stamp-test.txt").string();
    std::ofstream(path) << "text\r\n";
    const char* oldTz = std::getenv("TZ");
    // A copy, since setenv below may invalidate the text getenv points to.
    const std::string saved = oldTz ? oldTz : "";
    for (const char* zone : {"UTC0", "EST5EDT", "JST-9", "NZST-12NZDT"}) {
        setenv("TZ", zone, 1);
        tzset();
        ASSERT_TRUE(SetDosFileStamp(path, 0x1CCF63D6)) << zone;
        const int fd = open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(DosFileStamp(fd), 0x1CCF63D6u) << zone;
        close(fd);
    }
    // Only tested for null here, which tells an unset TZ from an empty one.
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    // Month 0 must be refused when setting a stamp too, even though the file exists.
    EXPECT_FALSE(SetDosFileStamp(path, 0x00010000));
    std::filesystem::remove(path);
}

}  // namespace
