/*
 * Checks how objects travel through a stream: Put writes the type number from the object's record
 * and then calls Store, and Get looks the number up in the registry and calls the Load function
 * found there. The sample classes differ in whether and how they are registered, which decides if
 * Put and Get accept them. The registry is shared by the whole process, so the type numbers used
 * here must not collide.
 */
#include <gtest/gtest.h>

#include <string>

#include "streams/memory_stream.h"
#include "streams/streamable.h"

namespace {

// A small registered class: a Word and a string.
class TSample : public TStreamable {
public:
    TSample(uint16_t number, std::string name) : Number(number), Name(std::move(name)) {}

    uint16_t Number;
    std::string Name;

    void Store(TStream& s) const override {
        s.WriteWord(Number);
        s.WriteStr(Name);
    }
    const TStreamRec& StreamRec() const override { return Rec; }

    static TStreamable* Load(TStream& s) {
        // Load must read the fields in the order Store wrote them. The reads go into locals first
        // because C++ leaves the evaluation order of function arguments open, so reading inside
        // the constructor call could swap them.
        uint16_t number = s.ReadWord();
        std::string name = s.ReadStr();
        return new TSample(number, name);
    }

    static const TStreamRec Rec;
};
const TStreamRec TSample::Rec = {30001, "TSample", &TSample::Load, &typeid(TSample)};

// Derived from a registered class but not registered itself.
class TSampleChild : public TSample {
public:
    TSampleChild() : TSample(1, "child") {}
};

// A class with a record that nobody registers.
class TUnregistered : public TStreamable {
public:
    void Store(TStream& s) const override { s.WriteWord(1); }
    const TStreamRec& StreamRec() const override { return Rec; }
    static TStreamable* Load(TStream&) { return new TUnregistered; }
    static const TStreamRec Rec;
};
const TStreamRec TUnregistered::Rec = {30002, "TUnregistered", &TUnregistered::Load, &typeid(TUnregistered)};

// Another class with its own record, used to check GetAs.
class TOther : public TStreamable {
public:
    void Store(TStream&) const override {}
    const TStreamRec& StreamRec() const override { return Rec; }
    static TStreamable* Load(TStream&) { return new TOther; }
    static const TStreamRec Rec;
};
const TStreamRec TOther::Rec = {30003, "TOther", &TOther::Load, &typeid(TOther)};

class StreamObjects : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the same records are registered again and again;
    // this works because repeating an identical record is accepted.
    void SetUp() override {
        RegisterType(TSample::Rec);
        RegisterType(TOther::Rec);
    }
};

}  // namespace

TEST_F(StreamObjects, PutWritesTheTypeWordThenTheDataAndGetReadsItBack) {
    TMemoryStream s;
    TSample sample(0x0102, "Hi");
    s.Put(sample);
    s.Put(nullptr);
    ASSERT_EQ(s.Status, stOk);
    // 30001 is 0x7531, stored as 31 75. Then come the word 02 01, the string as 02 "Hi", and a
    // type word of zero for the null object. The length 9 is given because the text contains zero
    // bytes.
    EXPECT_EQ(s.Bytes(), std::string("\x31\x75\x02\x01\x02Hi\x00\x00", 9));

    s.Seek(0);
    std::unique_ptr<TStreamable> obj = s.Get();
    ASSERT_NE(obj, nullptr);
    auto* back = dynamic_cast<TSample*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Number, 0x0102);
    EXPECT_EQ(back->Name, "Hi");
    EXPECT_EQ(s.Get(), nullptr);  // the nil object
    EXPECT_EQ(s.Status, stOk);
}

TEST_F(StreamObjects, GetOfAnUnknownTypeIsAGetError) {
    TMemoryStream s(std::string("\x39\x30\x00\x00", 4));  // type 12345
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, stGetError);
    EXPECT_EQ(s.ErrorInfo, 12345);
}

TEST_F(StreamObjects, GetOfATruncatedObjectGivesNothing) {
    TMemoryStream s(std::string("\x31\x75\x02\x01\x05Hi", 7));  // the string claims 5 bytes
    // Load still returns an object here, since failed reads just give empty values. Get therefore
    // has to look at the status after loading and drop the object.
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, stReadError);
}

TEST_F(StreamObjects, PutOfAnUnregisteredClassIsAPutErrorAndWritesNothing) {
    struct Case {
        const char* what;
        std::unique_ptr<TStreamable> obj;
    };
    Case cases[] = {
        {"class without registration", std::make_unique<TUnregistered>()},
        {"derived class of a registered one", std::make_unique<TSampleChild>()},
    };
    for (auto& c : cases) {
        TMemoryStream s;
        s.Put(c.obj.get());
        EXPECT_EQ(s.Status, stPutError) << c.what;
        // The size reads -1 only because of the error state; after Reset the real size 0 shows
        // that not even the type word was written.
        EXPECT_EQ(s.GetSize(), -1) << c.what;
        s.Reset();
        EXPECT_EQ(s.GetSize(), 0) << c.what;
    }
}

TEST_F(StreamObjects, GetAsRefusesAnotherClass) {
    TMemoryStream s;
    TOther other;
    s.Put(other);
    s.Put(nullptr);
    s.Seek(0);
    EXPECT_EQ(s.GetAs<TSample>(), nullptr);
    EXPECT_EQ(s.Status, stGetError);

    s.Reset();
    // TOther stores no data, so its record is just the type word of 2 bytes and the null object
    // starts at 2.
    s.Seek(2);
    EXPECT_EQ(s.GetAs<TSample>(), nullptr);  // nil is not an error
    EXPECT_EQ(s.Status, stOk);
}

TEST_F(StreamObjects, RegisteringTheSameRecordAgainIsHarmless) {
    RegisterType(TSample::Rec);
    // Compares addresses: the registry hands out the registered record itself, not a copy, so
    // records have to live as long as they can be looked up.
    EXPECT_EQ(FindStreamRec(30001), &TSample::Rec);
    EXPECT_EQ(FindStreamRec(30002), nullptr);
}

TEST(StreamRegistryDeathTest, TypeZeroAndTakenNumbersStopTheProgram) {
    // This style runs the statement in a freshly started child process. What is registered there
    // does not reach the parent, so 30010 stays free for the rest of the run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const TStreamRec zero = {0, "TZero", &TOther::Load, nullptr};
    static const TStreamRec first = {30010, "TFirst", &TOther::Load, nullptr};
    static const TStreamRec clash = {30010, "TClash", &TOther::Load, nullptr};
    EXPECT_DEATH(RegisterType(zero), "type 0");
    EXPECT_DEATH(
        {
            RegisterType(first);
            RegisterType(clash);
        },
        "already registered");
}
