/*
 * Tests file streams, plain and buffered, against real files in a temporary directory that each
 * test gets for itself. The first tests cover opening: which files are refused, what each mode
 * permits, and how a name in the wrong case finds the file on disk. The later ones run the same
 * operations on a memory stream and on file streams and require equal results at each step. Errors
 * stick to a stream until Reset, so many tests check Status, reset and go on. Streams often sit in
 * a block of their own, so that they are closed before the file is read back.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "streams/buf_stream.h"
#include "streams/dos_file_name.h"
#include "streams/dos_stream.h"
#include "streams/memory_stream.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory per test, removed afterwards.
class FileStreams : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korv-streams-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer. dir_ is set only once the directory exists.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when this returns.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
};

}  // namespace

TEST_F(FileStreams, OpeningAMissingFileIsAnInitError) {
    // These three modes need an existing file. After the failure a read gives 0, and no attempt
    // may leave a new file behind.
    for (uint16_t mode : {stOpenRead, stOpenWrite, stOpen}) {
        TDosStream s(Path("missing.dat"), mode);
        EXPECT_EQ(s.Status, stInitError) << mode;
        EXPECT_NE(s.ErrorInfo, 0);
        EXPECT_EQ(s.ReadByte(), 0);
    }
    EXPECT_FALSE(fs::exists(Path("missing.dat")));
}

TEST_F(FileStreams, ADirectoryIsNoFile) {
    fs::create_directory(Path("sub"));
    // On POSIX systems open() on a directory succeeds for reading, so the refusal needs a check of
    // its own.
    TDosStream s(Path("sub"), stOpenRead);
    EXPECT_EQ(s.Status, stInitError);
}

// A FIFO or a device named like a data file is refused in every mode, at
// once: open() would otherwise wait for a writer for good.
TEST_F(FileStreams, OnlyARegularFileOpens) {
    ASSERT_EQ(mkfifo(Path("KORVHELP.HLP").c_str(), 0600), 0);
    alarm(20);  // a hanging open() ends the test instead of the run
    // The first name differs in case from the FIFO on disk, so the check has to hold for the file
    // that the name resolves to. /dev/null opens without waiting and tests the refusal itself.
    for (const std::string& name : {Path("korvhelp.hlp"), std::string("/dev/null")}) {
        for (uint16_t mode : {stOpenRead, stOpenWrite, stOpen, stCreate}) {
            TDosStream plain(name, mode);
            EXPECT_EQ(plain.Status, stInitError) << name << " " << mode;
            EXPECT_NE(plain.ErrorInfo, 0);
            TBufStream buffered(name, mode, 64);
            EXPECT_EQ(buffered.Status, stInitError) << name << " " << mode;
            EXPECT_EQ(buffered.ReadByte(), 0);
        }
    }
    // Cancels the timer, which would otherwise end a later test in the same process.
    alarm(0);
    // stCreate was among the modes tried, and it must not have replaced the FIFO with a file.
    EXPECT_TRUE(fs::is_fifo(Path("KORVHELP.HLP")));
}

TEST_F(FileStreams, CreateWritesAndOpenReadReadsBack) {
    {
        TDosStream s(Path("new.dat"), stCreate);
        ASSERT_EQ(s.Status, stOk);
        s.WriteWord(0xBEEF);
        s.WriteStr("text");
        // Two bytes for the word plus a length byte and four characters make 7. The word is stored
        // low byte first.
        EXPECT_EQ(s.GetSize(), 7);
    }
    EXPECT_EQ(ReadFile("new.dat"), std::string("\xEF\xBE\x04text"));
    TDosStream s(Path("new.dat"), stOpenRead);
    EXPECT_EQ(s.ReadWord(), 0xBEEF);
    EXPECT_EQ(s.ReadStr(), "text");
    EXPECT_EQ(s.Status, stOk);
    EXPECT_EQ(s.ReadByte(), 0);
    EXPECT_EQ(s.Status, stReadError);
}

TEST_F(FileStreams, ModesLimitWhatTheStreamMayDo) {
    WriteFile("data.bin", "abcdef");
    {
        TDosStream s(Path("data.bin"), stOpenRead);
        s.WriteByte('x');
        EXPECT_EQ(s.Status, stWriteError);
    }
    {
        TDosStream s(Path("data.bin"), stOpenWrite);
        s.ReadByte();
        EXPECT_EQ(s.Status, stReadError);
        // The failed read left the stream in error, and the seek and the write below would not
        // take effect without this.
        s.Reset();
        s.Seek(2);
        s.WriteByte('X');
        EXPECT_EQ(s.Status, stOk);
    }
    {
        TBufStream s(Path("data.bin"), stOpenRead, 4);
        // The mode is checked at the write itself, not later when the buffer would go to disk.
        s.WriteByte('x');
        EXPECT_EQ(s.Status, stWriteError);
    }
    EXPECT_EQ(ReadFile("data.bin"), "abXdef");
    {
        TDosStream s(Path("data.bin"), stOpen);
        s.Seek(4);
        // Cuts the file at the current position, so "abXdef" keeps its first 4 bytes.
        s.Truncate();
        EXPECT_EQ(s.GetSize(), 4);
        EXPECT_EQ(s.Status, stOk);
    }
    EXPECT_EQ(ReadFile("data.bin"), "abXd");
    {
        // Creating over an existing file empties it.
        TDosStream s(Path("data.bin"), stCreate);
        EXPECT_EQ(s.GetSize(), 0);
    }
}

TEST_F(FileStreams, NamesIgnoreCaseWhenOpening) {
    fs::create_directory(Path("Forms"));
    WriteFile("Forms/REPXFR.DVL", "bonjour");
    for (const char* name : {"Forms/REPXFR.DVL", "Forms/REPXFR.dvl", "forms/repxfr.dvl", "FORMS/RepxFr.Dvl"}) {
        TDosStream s(Path(name), stOpenRead);
        ASSERT_EQ(s.Status, stOk) << name;
        // FileName gives the name as it is on disk, not as it was asked for.
        EXPECT_EQ(s.FileName(), Path("Forms/REPXFR.DVL"));
        char buf[7];
        s.Read(buf, 7);
        EXPECT_EQ(std::string(buf, 7), "bonjour");
    }
}

TEST_F(FileStreams, CreateReplacesAFileOfTheSameNameInAnyCase) {
    WriteFile("STATSI.$$$", "old contents");
    {
        TDosStream s(Path("statsi.$$$"), stCreate);
        ASSERT_EQ(s.Status, stOk);
        s.WriteStr("new");
    }
    EXPECT_EQ(ReadFile("STATSI.$$$"), "\x03new");
    // Counting the entries shows that the old file was reused: a second one named in lower case
    // would make 2.
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(FileStreams, CreateUsesTheNameAsGivenInTheExistingDirectory) {
    fs::create_directory(Path("Data"));
    {
        // Only the directory part takes the case found on disk; a file that does not exist yet
        // keeps the name it was given.
        TDosStream s(Path("DATA/New.Dat"), stCreate);
        ASSERT_EQ(s.Status, stOk);
    }
    EXPECT_TRUE(fs::exists(Path("Data/New.Dat")));
}

TEST_F(FileStreams, ResolveDosNameKeepsTheRestOnceAComponentIsMissing) {
    fs::create_directory(Path("Abc"));
    // "ABC" becomes "Abc", "Nope" is not found, and from there on the name is kept as written.
    EXPECT_EQ(ResolveDosName(Path("ABC/Nope/FILE.TXT")), Path("Abc/Nope/FILE.TXT"));
    EXPECT_EQ(ResolveDosName(Path("abc")), Path("Abc"));
    EXPECT_EQ(ResolveDosName(Path("abc/")), Path("Abc/"));
    EXPECT_EQ(ResolveDosName(""), "");
}

TEST_F(FileStreams, AnExactMatchWinsOverOtherCases) {
    // Needs a file system that tells case apart, since both files must exist side by side.
    WriteFile("help.hlp", "lower");
    WriteFile("HELP.HLP", "upper");
    EXPECT_EQ(ResolveDosName(Path("HELP.HLP")), Path("HELP.HLP"));
    EXPECT_EQ(ResolveDosName(Path("help.hlp")), Path("help.hlp"));
    // Neither matches exactly: the choice is stable (the first by byte order).
    EXPECT_EQ(ResolveDosName(Path("Help.Hlp")), Path("HELP.HLP"));
}

// Random reads, writes and seeks through a small buffer, compared against
// the same operations on a memory stream.
TEST_F(FileStreams, BufStreamAgreesWithAnUnbufferedModelAcrossItsBufferSize) {
    for (size_t bufSize : {1u, 7u, 64u}) {
        // A fixed seed per buffer size makes a failing step repeatable.
        std::mt19937 random(static_cast<unsigned>(bufSize));
        std::string initial;
        for (int i = 0; i < 300; ++i) initial += static_cast<char>(random());
        WriteFile("buf.bin", initial);
        TMemoryStream model(initial);
        {
            TBufStream s(Path("buf.bin"), stOpen, bufSize);
            ASSERT_EQ(s.Status, stOk);
            for (int step = 0; step < 2000; ++step) {
                // 0 seeks, 1 writes, and 2 and 3 both read, so about half of the steps are reads.
                int op = static_cast<int>(random() % 4);
                int32_t size = model.GetSize();
                if (op == 0) {
                    int32_t pos = static_cast<int32_t>(random() % static_cast<unsigned>(size + 20));
                    if (pos > size) pos = size;  // a seek past the end would leave a hole of unknown bytes
                    s.Seek(pos);
                    model.Seek(pos);
                } else if (op == 1) {
                    // Lengths run from 0 to three buffers plus one byte, for example 0 to 22 with
                    // a buffer of 7, so they cover empty, partial and several-buffer transfers.
                    size_t n = random() % (3 * bufSize + 2);
                    std::string chunk;
                    for (size_t i = 0; i < n; ++i) chunk += static_cast<char>('a' + random() % 26);
                    s.Write(chunk.data(), n);
                    model.Write(chunk.data(), n);
                } else {
                    size_t n = random() % (3 * bufSize + 2);
                    // Reads stop at the end of the data, so no step may cause an error; failures
                    // are the subject of the script test below.
                    if (static_cast<int32_t>(n) > size - model.GetPos()) n = static_cast<size_t>(size - model.GetPos());
                    std::string got(n, '\0'), want(n, '\0');
                    s.Read(got.data(), n);
                    model.Read(want.data(), n);
                    ASSERT_EQ(got, want) << "buffer " << bufSize << " step " << step;
                }
                ASSERT_EQ(s.Status, stOk) << "buffer " << bufSize << " step " << step;
                ASSERT_EQ(s.GetPos(), model.GetPos());
                ASSERT_EQ(s.GetSize(), model.GetSize());
            }
        }
        EXPECT_EQ(ReadFile("buf.bin"), model.Bytes()) << "buffer " << bufSize;
    }
}

// One script of writes, reads, seeks and failures on every kind of stream:
// after each step the status, the position, the size and the bytes read
// are the same everywhere, and so are the bytes the stream ends with.
TEST_F(FileStreams, EveryStreamKindFollowsTheSameScript) {
    enum TOp { kWrite, kRead, kReadLongint, kSeek, kReset, kTruncate, kFlush };
    // Arg is a length for kRead and a position for kSeek; Bytes serves only kWrite.
    struct TStep {
        TOp Op;
        int32_t Arg = 0;
        std::string Bytes = {};
    };
    // The steps build on each other. After kTruncate at 3 the text is "hel"; reading 2 from
    // position 1 returns to the end, and ten more bytes make 13. The last read starts at 2 and
    // takes 19 bytes, so it stops at 21, just behind the "z" written at 20.
    const TStep script[] = {
        {kWrite, 0, "hello world"},
        {kSeek, 9},
        {kReadLongint},  // two bytes left: fails where it stands
        {kReset},
        {kRead, 2},
        {kRead, 1},
        {kWrite, 0, "ignored after an error"},
        {kReset},
        {kSeek, 0},
        {kRead, 5},
        {kSeek, 10},
        {kRead, 4},
        {kReset},
        {kWrite, 0, "!!"},
        {kSeek, -1},
        {kReset},
        {kSeek, 3},
        {kTruncate},
        {kRead, 1},
        {kReset},
        {kSeek, 1},
        {kRead, 2},
        {kWrite, 0, "0123456789"},
        {kFlush},
        {kSeek, 20},
        {kWrite, 0, "z"},
        {kSeek, 2},
        {kRead, 30},
        {kReset},
        {kRead, 19},
    };
    auto run = [&](TStream& s) {
        std::vector<std::string> trace;
        for (const TStep& step : script) {
            std::string got;
            switch (step.Op) {
                case kWrite: s.Write(step.Bytes.data(), step.Bytes.size()); break;
                case kRead:
                    // The filler shows up in the trace if a failed read leaves the buffer alone,
                    // so the streams must also agree on that.
                    got.assign(static_cast<size_t>(step.Arg), '?');
                    s.Read(got.data(), got.size());
                    break;
                case kReadLongint: got = std::to_string(s.ReadLongint()); break;
                case kSeek: s.Seek(step.Arg); break;
                case kReset: s.Reset(); break;
                case kTruncate: s.Truncate(); break;
                case kFlush: s.Flush(); break;
            }
            // Position and size are asked for after each step, also in the error state, where both
            // are -1.
            trace.push_back(std::to_string(s.Status) + " pos " + std::to_string(s.GetPos()) + " size " +
                            std::to_string(s.GetSize()) + " [" + got + "]");
        }
        return trace;
    };

    TMemoryStream memory;
    const std::vector<std::string> want = run(memory);
    // Two steps are compared with fixed text, so that agreement between the streams is not the
    // only proof. The longint needed 4 bytes where 2 were left; after the reset the position is
    // still 9.
    ASSERT_EQ(want[2], std::to_string(stReadError) + " pos -1 size -1 [0]");
    ASSERT_EQ(want[3], "0 pos 9 size 11 []");
    {
        TDosStream file(Path("plain.bin"), stCreate);
        EXPECT_EQ(run(file), want) << "file stream";
    }
    EXPECT_EQ(ReadFile("plain.bin"), memory.Bytes());
    // The sizes cover a buffer of one byte, one that the longer steps overrun, and one that holds
    // the whole script's data.
    for (size_t bufSize : {1u, 4u, 64u}) {
        std::string name = "buf" + std::to_string(bufSize) + ".bin";
        {
            TBufStream buffered(Path(name), stCreate, bufSize);
            EXPECT_EQ(run(buffered), want) << "buffer " << bufSize;
        }
        EXPECT_EQ(ReadFile(name), memory.Bytes()) << "buffer " << bufSize;
    }
}

TEST_F(FileStreams, BufStreamFlushPutsTheBytesOnDisk) {
    TBufStream s(Path("flush.bin"), stCreate, 1024);
    s.WriteStr("abc");
    // The 4 bytes still fit in the buffer, so nothing has reached the file.
    EXPECT_EQ(fs::file_size(Path("flush.bin")), 0u);
    s.Flush();
    // The literal is split because a, b and c are hex digits and would otherwise become part of
    // the \x03 escape.
    EXPECT_EQ(ReadFile("flush.bin"),
              "\x03"
              "abc");
    s.Seek(1);
    // Truncation shows in the file at once, without another Flush.
    s.Truncate();
    EXPECT_EQ(ReadFile("flush.bin"), "\x03");
    s.Seek(0);
    EXPECT_EQ(s.ReadByte(), 3);
    EXPECT_EQ(s.ReadByte(), 0);
    EXPECT_EQ(s.Status, stReadError);
}

TEST_F(FileStreams, BufStreamReadPastTheEndIsAReadError) {
    WriteFile("short.bin", "xy");
    // The buffer is larger than the file, so filling it comes up short. That is no error as long
    // as the bytes asked for are there; only the second word fails.
    TBufStream s(Path("short.bin"), stOpenRead, 16);
    EXPECT_EQ(s.ReadWord(), 'x' | ('y' << 8));
    EXPECT_EQ(s.ReadWord(), 0);
    EXPECT_EQ(s.Status, stReadError);
}
