/*
 * Feeds byte strings with made-up millisecond times to a key decoder, takes out the events it
 * yields and compares them with expected lists. One table of byte sequences is run three ways:
 * each row whole, each row a byte at a time, and nearly all rows joined into one stream. Time
 * enters only through the numbers passed to Feed and Expire, so the Esc deadlines are tested to
 * the millisecond without sleeping. Further tests cover registered sequences, sequences that never
 * end, and megabyte floods that check how many bytes the decoder holds back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "core/keys.h"
#include "terminal/key_decoder.h"

namespace {

// A decoded item in a form that compares and prints.
struct TItem {
    // With these defaults an empty item is a Wake event, which Wake() relies on.
    TRawInput::Kind Type = TRawInput::Kind::Wake;
    uint16_t Code = 0;
    uint8_t Shift = 0;
    uint8_t Buttons = 0;
    TPoint Where;
    int8_t Wheel = 0;
    // Stands last so that the builders below can leave it out; only Pasted() fills it in.
    bool Pasted = false;

    // Compares each field, also those that mean nothing for the event's kind. Drain therefore
    // leaves such fields at their defaults, or equal events would differ.
    friend bool operator==(const TItem&, const TItem&) = default;
};

// GoogleTest finds this by argument lookup and uses it to print both lists when a comparison
// fails. Without it the items would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const TItem& i) {
    char text[80];
    switch (i.Type) {
        case TRawInput::Kind::Key:
            // Code and shift state are in hex; a pasted character differs from a typed one by its
            // label alone.
            std::snprintf(text, sizeof text, "%s(%04X,%02X)", i.Pasted ? "Pasted" : "Key", i.Code, i.Shift);
            break;
        case TRawInput::Kind::Mouse:
            std::snprintf(text, sizeof text, "Mouse(%d,%d,%d,wheel %d)", i.Buttons, i.Where.X, i.Where.Y, i.Wheel);
            break;
        case TRawInput::Kind::Resize: std::snprintf(text, sizeof text, "Resize"); break;
        case TRawInput::Kind::Wake: std::snprintf(text, sizeof text, "Wake"); break;
    }
    return os << text;
}

TItem Key(uint16_t code, uint8_t shift = 0) { return {TRawInput::Kind::Key, code, shift, 0, {}}; }
// The two zeros after the code are shift state and buttons, and the later 0 is the wheel step.
// Pasted characters are expected without any shift state.
TItem Pasted(uint16_t code) { return {TRawInput::Kind::Key, code, 0, 0, {}, 0, true}; }
TItem Mouse(uint8_t buttons, int x, int y) { return {TRawInput::Kind::Mouse, 0, 0, buttons, {x, y}}; }
// A step of -1 is up and 1 is down. Buttons already held are part of a wheel event, so a turn with
// the left button down expects mbLeftButton as well.
TItem Wheel(int8_t step, int x, int y, uint8_t buttons = 0) {
    return {TRawInput::Kind::Mouse, 0, 0, buttons, {x, y}, step};
}
TItem Wake() { return {}; }

// The key code of a character written in UTF-8 here.
uint16_t Typed(const char* utf8) { return KeyCodeForChar(static_cast<uint8_t>(Cp850FromUtf8(utf8)[0])); }

// Empties the decoder's queue into comparable items. The events are consumed, so a second call
// returns only what was decoded in between.
std::vector<TItem> Drain(TKeyDecoder& d) {
    std::vector<TItem> items;
    TRawInput in;
    while (d.Next(in)) {
        TItem i;
        i.Type = in.Type;
        // Only the fields that belong to the event's kind are copied; whatever the decoder left in
        // the others does not reach the comparison.
        if (in.Type == TRawInput::Kind::Key) {
            EXPECT_EQ(in.Key.What, evKeyDown);
            i.Code = in.Key.KeyDown.KeyCode;
            i.Shift = in.Key.KeyDown.ControlKeyState;
            i.Pasted = in.Key.KeyDown.Pasted;
        }
        if (in.Type == TRawInput::Kind::Mouse) {
            i.Buttons = in.Buttons;
            i.Where = in.Where;
            i.Wheel = in.Wheel;
        }
        items.push_back(i);
    }
    return items;
}

// Chooses between two readings of the same bytes: "\x1b[23~" is F11 for Xterm but Shift-F1 for
// Linux.
enum class TConsole { Xterm, Linux };

struct TCase {
    // Built from a literal, this would stop at the first NUL, so the row for the NUL byte
    // constructs its string with an explicit length.
    std::string Bytes;
    std::vector<TItem> Expected;
    TConsole Console = TConsole::Xterm;
    // Without a value the Alt state is not checked for this row.
    std::optional<bool> AltHeldAfter = std::nullopt;
    // This one is compared for each row, so the default also demands that ordinary sequences are
    // not mistaken for a reply.
    bool KittyReply = false;
    bool EightBitMeta = false;
};

// Xterm sends modifiers as one number: 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl. So 2 stands
// for S, 3 for A and 5 for C, and in "\x1b[1;6P" the 6 is 1 + 1 + 4, which gives S | C.
constexpr uint8_t S = kbShift, C = kbCtrlShift, A = kbAltShift;

// Mouse reports count cells from one and the expected points from zero: "\x1b[<0;10;5M" is a left
// press at 9,4. A report for column 0 names no cell and yields nothing. A new row must not leave a
// button held or a paste open, because the one-stream test carries that state into the rows after
// it.
const std::vector<TCase>& Cases() {
    // Some literals are split in two, as in "\x1b" "1", because a hex escape swallows each hex
    // digit that follows: in one piece it would read as the single number 0x1b1. Being a local
    // static, the table is built at the first call and shared by the tests.
    static const std::vector<TCase> cases = {
        // Function keys, plain.
        {"\x1bOP", {Key(kbF1)}},
        {"\x1bOQ", {Key(kbF2)}},
        {"\x1bOR", {Key(kbF3)}},
        {"\x1bOS", {Key(kbF4)}},
        {"\x1b[11~", {Key(kbF1)}},
        {"\x1b[12~", {Key(kbF2)}},
        {"\x1b[13~", {Key(kbF3)}},
        {"\x1b[14~", {Key(kbF4)}},
        {"\x1b[15~", {Key(kbF5)}},
        {"\x1b[17~", {Key(kbF6)}},
        {"\x1b[18~", {Key(kbF7)}},
        {"\x1b[19~", {Key(kbF8)}},
        {"\x1b[20~", {Key(kbF9)}},
        {"\x1b[21~", {Key(kbF10)}},
        {"\x1b[23~", {Key(kbF11)}},
        {"\x1b[24~", {Key(kbF12)}},
        // With modifiers, as xterm sends them.
        {"\x1b[1;2P", {Key(kbShiftF1, S)}},
        {"\x1b[1;2S", {Key(kbShiftF4, S)}},
        {"\x1b[15;2~", {Key(kbShiftF5, S)}},
        {"\x1b[17;2~", {Key(kbShiftF6, S)}},
        {"\x1b[24;2~", {Key(kbShiftF12, S)}},
        {"\x1b[1;5P", {Key(kbCtrlF1, C)}},
        {"\x1b[15;5~", {Key(kbCtrlF5, C)}},
        {"\x1b[20;5~", {Key(kbCtrlF9, C)}},
        {"\x1b[23;5~", {Key(kbCtrlF11, C)}},
        {"\x1b[1;3P", {Key(kbAltF1, A)}},
        {"\x1b[21;3~", {Key(kbAltF10, A)}},
        {"\x1b[24;3~", {Key(kbAltF12, A)}},
        {"\x1b[1;6P", {Key(kbCtrlF1, S | C)}},
        {"\x1bO2P", {Key(kbShiftF1, S)}},
        // The Linux console.
        {"\x1b[[A", {Key(kbF1)}, TConsole::Linux},
        {"\x1b[[C", {Key(kbF3)}, TConsole::Linux},
        {"\x1b[[E", {Key(kbF5)}, TConsole::Linux},
        {"\x1b[23~", {Key(kbShiftF1, S)}, TConsole::Linux},
        {"\x1b[26~", {Key(kbShiftF4, S)}, TConsole::Linux},
        {"\x1b[28~", {Key(kbShiftF5, S)}, TConsole::Linux},
        {"\x1b[34~", {Key(kbShiftF10, S)}, TConsole::Linux},
        {"\x1b[21~", {Key(kbF10)}, TConsole::Linux},
        // Cursor keys in both forms.
        {"\x1b[A", {Key(kbUp)}},
        {"\x1b[B", {Key(kbDown)}},
        {"\x1b[C", {Key(kbRight)}},
        {"\x1b[D", {Key(kbLeft)}},
        {"\x1bOA", {Key(kbUp)}},
        {"\x1bOB", {Key(kbDown)}},
        {"\x1bOC", {Key(kbRight)}},
        {"\x1bOD", {Key(kbLeft)}},
        {"\x1b[H", {Key(kbHome)}},
        {"\x1bOH", {Key(kbHome)}},
        {"\x1b[1~", {Key(kbHome)}},
        {"\x1b[7~", {Key(kbHome)}},
        {"\x1b[F", {Key(kbEnd)}},
        {"\x1bOF", {Key(kbEnd)}},
        {"\x1b[4~", {Key(kbEnd)}},
        {"\x1b[8~", {Key(kbEnd)}},
        {"\x1b[5~", {Key(kbPgUp)}},
        {"\x1b[6~", {Key(kbPgDn)}},
        {"\x1b[2~", {Key(kbIns)}},
        {"\x1b[3~", {Key(kbDel)}},
        {"\x1b[1;5D", {Key(kbCtrlLeft, C)}},
        {"\x1b[1;5C", {Key(kbCtrlRight, C)}},
        {"\x1b[1;5A", {Key(kbCtrlUp, C)}},
        {"\x1b[1;5B", {Key(kbCtrlDown, C)}},
        {"\x1b[1;5H", {Key(kbCtrlHome, C)}},
        {"\x1b[1;5F", {Key(kbCtrlEnd, C)}},
        {"\x1b[5;5~", {Key(kbCtrlPgUp, C)}},
        {"\x1b[6;5~", {Key(kbCtrlPgDn, C)}},
        {"\x1b[2;5~", {Key(kbCtrlIns, C)}},
        {"\x1b[3;5~", {Key(kbCtrlDel, C)}},
        {"\x1b[2;2~", {Key(kbShiftIns, S)}},
        {"\x1b[3;2~", {Key(kbShiftDel, S)}},
        {"\x1b[1;2A", {Key(kbUp, S)}},
        {"\x1b[1;2D", {Key(kbLeft, S)}},
        {"\x1b[1;2F", {Key(kbEnd, S)}},
        {"\x1b[1;3B", {Key(kbDown, A)}},
        {"\x1bO5D", {Key(kbCtrlLeft, C)}},
        // Keypad in application mode.
        {"\x1bOM", {Key(kbEnter)}},
        {"\x1bOk", {Key(kbGrayPlus)}},
        {"\x1bOm", {Key(kbGrayMinus)}},
        {"\x1bOq", {Key(Typed("1"))}},
        // Control bytes.
        {"\r", {Key(kbEnter)}},
        {"\n", {Key(kbCtrlEnter, C)}},
        {"\t", {Key(kbTab)}},
        {"\x1b[Z", {Key(kbShiftTab, S)}},
        {"\x7f", {Key(kbBack)}},
        {"\b", {Key(kbBack)}},
        {"\x01", {Key(kbCtrlA, C)}},
        {"\x03", {Key(kbCtrlC, C)}},
        {"\x1a", {Key(kbCtrlZ, C)}},
        {"\x1c", {Key(0x2B1C, C)}},
        {std::string(1, '\0'), {}},
        // Esc alone, Esc as the Alt prefix, and the eighth bit as Meta.
        {"\x1b", {Key(kbEsc)}},
        {"\x1b\x1b", {Key(kbEsc), Key(kbEsc)}},
        {"\x1bx", {Key(kbAltX, A)}},
        {"\x1bX", {Key(kbAltX, A)}},
        {"\x1b"
         "1",
         {Key(kbAlt1, A)}},
        {"\x1b"
         "0",
         {Key(kbAlt0, A)}},
        {"\x1b-", {Key(kbAltMinus, A)}},
        {"\x1b ", {Key(kbAltSpace, A)}},
        {"\x1b!", {Key(kbAlt1, A)}},
        {"\x1b\x7f", {Key(kbAltBack, A)}},
        {"\x1bO", {Key(kbAltO, A)}},
        {"\x1b\x1b[A", {Key(kbUp, A)}},
        {"\x1b\x1bOP", {Key(kbAltF1, A)}},
        // The eighth bit is Meta only where the terminal is said to send it;
        // elsewhere a byte that is not UTF-8 is dropped.
        {"\xf8", {Key(kbAltX, A)}, TConsole::Xterm, std::nullopt, false, true},
        {"\xe1", {Key(kbAltA, A)}, TConsole::Xterm, std::nullopt, false, true},
        {"\xb1", {Key(kbAlt1, A)}, TConsole::Xterm, std::nullopt, false, true},
        {"\xe1x", {Key(kbAltA, A), Key(Typed("x"))}, TConsole::Xterm, std::nullopt, false, true},
        {"\xc3\xa4", {Key(kbAltC, A), Key(kbAlt4, A)}, TConsole::Xterm, std::nullopt, false, true},
        {"\xf8", {}},
        {"\xe1x", {Key(Typed("x"))}},
        {"Hall\xf6"
         "chen",
         {Key(Typed("H")), Key(Typed("a")), Key(Typed("l")), Key(Typed("l")), Key(Typed("c")), Key(Typed("h")),
          Key(Typed("e")), Key(Typed("n"))}},
        {"\xe2\x1b[A", {Key(kbUp)}},
        // Text: code page 850 characters arrive, others are dropped whole.
        {"a", {Key(Typed("a"))}},
        {"Z", {Key(Typed("Z"))}},
        {" ", {Key(Typed(" "))}},
        {"ä€x", {Key(Typed("ä")), Key(Typed("x"))}},
        {"é", {Key(Typed("é"))}},
        {"ß", {Key(Typed("ß"))}},
        {"│", {Key(Typed("│"))}},
        {"☺", {}},
        {"日本", {}},
        // Unknown and damaged sequences leave the keys after them intact.
        {"\x1b[99~a", {Key(Typed("a"))}},
        {"\x1b[1;5\x01", {Key(kbCtrlA, C)}},
        {"\x1b[>1;2c", {}},
        {"\x1b[?62;22c", {}},
        // SGR mouse: press, motion while held, release, motion without buttons.
        {"\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<0;11;5m\x1b[<35;3;3M",
         {Mouse(mbLeftButton, 9, 4), Mouse(mbLeftButton, 10, 4), Mouse(0, 10, 4), Mouse(0, 2, 2)}},
        {"\x1b[<2;1;1M\x1b[<0;1;1M\x1b[<2;1;1m\x1b[<0;1;1m",
         {Mouse(mbRightButton, 0, 0), Mouse(mbRightButton | mbLeftButton, 0, 0), Mouse(mbLeftButton, 0, 0),
          Mouse(0, 0, 0)}},
        {"\x1b[<1;80;25M\x1b[<1;80;25m", {Mouse(mbMiddleButton, 79, 24), Mouse(0, 79, 24)}},
        // The wheel: up and down are mouse actions where the pointer is.
        {"\x1b[<64;3;4M\x1b[<65;80;25M", {Wheel(-1, 2, 3), Wheel(1, 79, 24)}},
        {"\x1b[<0;5;5M\x1b[<65;5;5M\x1b[<0;5;5m",
         {Mouse(mbLeftButton, 4, 4), Wheel(1, 4, 4, mbLeftButton), Mouse(0, 4, 4)}},
        {"\x1b[<66;3;3M\x1b[<67;3;3M\x1b[<64;3;3m", {}},
        // A bracketed paste: its text as pasted characters, with control
        // bytes and sequences inside dropped; the keys after it are typed.
        {"\x1b[200~ab\x1b[201~c", {Pasted(Typed("a")), Pasted(Typed("b")), Key(Typed("c"))}},
        {"\x1b[200~\xc3\xa4\r\n\t\x1bx\x1b[A\x1b[21~\x03\x7f\xf8\x1b\x1b[201~\r", {Pasted(Typed("ä")), Key(kbEnter)}},
        {"\x1b[200~\x1b[200~a\x1b[201~", {Pasted(Typed("a"))}},
        {"\x1b[201~a", {Key(Typed("a"))}},
        {"\x1b[<0;0;3M", {}},
        // Kitty keys: text, modifiers, event types.
        {"\x1b[97u", {Key(Typed("a"))}},
        {"\x1b[97;;97u", {Key(Typed("a"))}},
        {"\x1b[97:65;2;65u", {Key(Typed("A"), S)}},
        {"\x1b[97;2u", {Key(Typed("A"), S)}},
        {"\x1b[228;;228u", {Key(Typed("ä"))}},
        {"\x1b[8364u", {}},
        {"\x1b[97;5u", {Key(kbCtrlA, C)}},
        {"\x1b[104;5u", {Key(kbCtrlH, C)}},
        {"\x1b[120;3u", {Key(kbAltX, A)}},
        {"\x1b[49:33;4u", {Key(kbAlt1, S | A)}},
        {"\x1b[97;1:1u", {Key(Typed("a"))}},
        {"\x1b[97;1:2u", {Key(Typed("a"))}},
        {"\x1b[97;1:3u", {Wake()}},
        {"\x1b[27u", {Key(kbEsc)}},
        {"\x1b[13u", {Key(kbEnter)}},
        {"\x1b[13;5u", {Key(kbCtrlEnter, C)}},
        {"\x1b[9;2u", {Key(kbShiftTab, S)}},
        {"\x1b[127u", {Key(kbBack)}},
        {"\x1b[57414u", {Key(kbEnter)}},
        {"\x1b[57358u", {}},
        {"\x1b[1;1:3A", {Wake()}},
        {"\x1b[1;5:1C", {Key(kbCtrlRight, C)}},
        {"\x1b[15;5:2~", {Key(kbCtrlF5, C)}},
        {"\x1b[15;1:3~", {Wake()}},
        {"\x1b[1;3:1P", {Key(kbAltF1, A)}},
        {"\x1b[57443;3u", {Wake()}, TConsole::Xterm, true},
        {"\x1b[57443;3u\x1b[57443;1:3u", {Wake(), Wake()}, TConsole::Xterm, false},
        {"\x1b[57449;3u\x1b[57443;3u\x1b[57443;1:3u", {Wake(), Wake(), Wake()}, TConsole::Xterm, true},
        {"\x1b[57441;2u", {Wake()}, TConsole::Xterm, false},
        {"\x1b[?31u", {}, TConsole::Xterm, std::nullopt, true},
    };
    return cases;
}

// Makes a sequence readable in a failure message: Esc becomes \e, other control bytes and those
// from 0x7F up become hex. The bytes 1B 5B 41 03 print as \e[A\x03.
std::string Printable(const std::string& bytes) {
    std::string out;
    // Unsigned, so that a byte such as 0xF8 counts as 248 and takes the hex branch, and is not
    // passed to snprintf as a negative number.
    for (unsigned char b : bytes) {
        char hex[8];
        if (b == 0x1B)
            out += "\\e";
        else if (b < 0x20 || b >= 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        } else
            out += static_cast<char>(b);
    }
    return out;
}

// Runs one row through a fresh decoder, so that no held button, open paste or Alt state comes over
// from another row.
void CheckCase(const TCase& c, bool byteByByte) {
    TKeyDecoder d;
    d.SetLinuxConsole(c.Console == TConsole::Linux);
    d.SetEightBitMeta(c.EightBitMeta);
    if (byteByByte) {
        // All bytes carry the same time, so no deadline can pass between them. The view points at
        // the loop variable and is valid only during the call.
        for (char b : c.Bytes) d.Feed(std::string_view(&b, 1), 100);
    } else {
        d.Feed(c.Bytes, 100);
    }
    // Settles what the bytes alone leave open: a lone "\x1b" becomes Esc here, and "\x1bO" becomes
    // Alt-O because no further byte made it a function key.
    d.Expire(100 + TKeyDecoder::kDefaultEscDelayMs);
    EXPECT_EQ(Drain(d), c.Expected) << Printable(c.Bytes) << (byteByByte ? " (byte by byte)" : "");
    // A deadline left over would mean that the decoder is still waiting on part of the row.
    EXPECT_FALSE(d.Deadline().has_value()) << Printable(c.Bytes);
    if (c.AltHeldAfter) {
        EXPECT_EQ(d.AltHeld(), *c.AltHeldAfter) << Printable(c.Bytes);
    }
    EXPECT_EQ(d.KittyReplySeen(), c.KittyReply) << Printable(c.Bytes);
}

TEST(KeyDecoder, DecodesEverySequenceOfTheTable) {
    for (const auto& c : Cases()) CheckCase(c, false);
}

// Takes each sequence through all its unfinished prefixes; none of them may yield an event early
// or change the result.
TEST(KeyDecoder, DecodesEverySequenceFedByteByByte) {
    for (const auto& c : Cases()) CheckCase(c, true);
}

// Shows that each sequence ends exactly where the next begins. A decoder that took one byte too
// many or too few would pass the single rows but shift the events here.
TEST(KeyDecoder, DecodesTheWholeTableFedAsOneStream) {
    std::string all;
    std::vector<TItem> expected;
    for (const auto& c : Cases()) {
        // A lone Esc or a Meta byte without its deadline would join the
        // next sequence.
        if (c.Console == TConsole::Linux || c.EightBitMeta || c.Bytes == "\x1b" || c.Bytes == "\x1b\x1b" ||
            c.Bytes == "\x1bO" || c.Bytes == "\xe1")
            continue;
        // Bytes and expected events grow in the same pass, so a skipped row is missing from both.
        all += c.Bytes;
        expected.insert(expected.end(), c.Expected.begin(), c.Expected.end());
    }
    TKeyDecoder d;
    d.Feed(all, 0);
    d.Expire(1000);
    EXPECT_EQ(Drain(d), expected);
}

// Pins the deadline: the time of the Esc byte plus the delay. One millisecond earlier nothing
// comes out; at the deadline itself the Esc is delivered.
TEST(KeyDecoder, LoneEscWaitsForItsDeadline) {
    TKeyDecoder d;
    d.Feed("\x1b", 100);
    EXPECT_TRUE(Drain(d).empty());
    ASSERT_TRUE(d.Deadline().has_value());
    EXPECT_EQ(*d.Deadline(), 100 + TKeyDecoder::kDefaultEscDelayMs);
    d.Expire(100 + TKeyDecoder::kDefaultEscDelayMs - 1);
    EXPECT_TRUE(Drain(d).empty());
    d.Expire(100 + TKeyDecoder::kDefaultEscDelayMs);
    EXPECT_EQ(Drain(d), std::vector<TItem>{Key(kbEsc)});
    EXPECT_FALSE(d.Deadline().has_value());
}

// With a delay of 5, an Esc fed at 100 is due at 105.
TEST(KeyDecoder, EscDelayIsSetAndKittyEscActsAtOnce) {
    TKeyDecoder d;
    d.SetEscDelay(5);
    d.Feed("\x1b", 100);
    ASSERT_TRUE(d.Deadline().has_value());
    EXPECT_EQ(*d.Deadline(), 105);
    d.Expire(105);
    EXPECT_EQ(Drain(d), std::vector<TItem>{Key(kbEsc)});
    // Under the kitty keyboard protocol Esc is a whole sequence of its own:
    // no wait at all.
    d.Feed("\x1b[27u", 200);
    // The key is already there without a call to Expire.
    EXPECT_EQ(Drain(d), std::vector<TItem>{Key(kbEsc)});
    EXPECT_FALSE(d.Deadline().has_value());
}

// Feed applies the same boundary as Expire: a letter one millisecond before the deadline joins the
// Esc, a letter at the deadline does not.
TEST(KeyDecoder, EscThenALetterIsAltOnlyWithinTheDeadline) {
    {
        TKeyDecoder d;
        d.Feed("\x1b", 100);
        d.Feed("x", 100 + TKeyDecoder::kDefaultEscDelayMs - 1);
        EXPECT_EQ(Drain(d), std::vector<TItem>{Key(kbAltX, A)});
    }
    {
        // Fed late without an Expire in between: the Esc still stands alone.
        TKeyDecoder d;
        d.Feed("\x1b", 100);
        d.Feed("x", 100 + TKeyDecoder::kDefaultEscDelayMs);
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping; the comma between the items would otherwise split the macro's arguments.
        EXPECT_EQ(Drain(d), (std::vector<TItem>{Key(kbEsc), Key(Typed("x"))}));
    }
}

// An unfinished sequence is thrown away at its deadline and its bytes are not delivered as text.
TEST(KeyDecoder, CutShortSequenceIsDroppedAndDecodingGoesOn) {
    TKeyDecoder d;
    d.Feed("\x1b[1;", 100);
    EXPECT_TRUE(Drain(d).empty());
    d.Expire(200);
    EXPECT_TRUE(Drain(d).empty());
    // Were "\x1b[1;" still pending, the "a" would be taken as its final byte and lost; it has to
    // arrive as a typed letter.
    d.Feed("a\x1b[B", 300);
    EXPECT_EQ(Drain(d), (std::vector<TItem>{Key(Typed("a")), Key(kbDown)}));
}

TEST(KeyDecoder, EndlessSequenceIsDropped) {
    TKeyDecoder d;
    // Digits are parameter bytes and do not end the sequence, so the decoder has to give up by
    // length.
    d.Feed("\x1b[" + std::string(500, '1'), 0);
    d.Feed("~a", 0);
    d.Expire(1000);
    // Only the bytes after the cut-off come through, as plain digits.
    auto items = Drain(d);
    // Stops the test here if nothing came out, since back() on an empty vector is undefined. How
    // many digits spill over depends on the decoder's limit, so only the last item is compared.
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), Key(Typed("a")));
    EXPECT_FALSE(d.Deadline().has_value());
}

// The built-in meaning of "\x1b[23~" is F11; once registered it gives Shift-F1, while "\x1b[24~"
// beside it stays F12. The entries "x" and "" must have no effect, so the x arrives as a letter.
TEST(KeyDecoder, RegisteredSequencesWinOverBuiltInForms) {
    TKeyDecoder d;
    d.AddSequence("\x1b[23~", kbShiftF1, kbShift);  // rxvt's Shift-F1
    d.AddSequence("\x1b\t", kbShiftTab, kbShift);   // the Linux console's back-tab
    d.AddSequence("x", kbF1, 0);                    // text is never a key sequence
    d.AddSequence("", kbF2, 0);
    d.Feed("\x1b[23~\x1b\tx\x1b[24~", 0);
    EXPECT_EQ(Drain(d), (std::vector<TItem>{Key(kbShiftF1, S), Key(kbShiftTab, S), Key(Typed("x")), Key(kbF12)}));
}

// The second "[" could itself be the final byte of a sequence. Since "\x1b[[A" is registered, the
// decoder has to hold the three bytes back until the A decides.
TEST(KeyDecoder, RegisteredSequenceWaitsForItsRest) {
    TKeyDecoder d;
    d.AddSequence("\x1b[[A", kbF1, 0);
    d.Feed("\x1b[", 0);
    d.Feed("[", 10);
    EXPECT_TRUE(Drain(d).empty());
    d.Feed("A", 20);
    EXPECT_EQ(Drain(d), std::vector<TItem>{Key(kbF1)});
}

// A megabyte of one byte value, or of random bytes, whole or in pieces of
// every size up to a read's worth: decoding finishes and holds back no more
// than one sequence's worth of bytes.
class KeyDecoderFlood : public ::testing::TestWithParam<int> {};

// Kind 0 is nothing but Esc, kind 1 repeats the start of a sequence that is never finished, and
// other kinds give random bytes.
std::string Flood(int kind) {
    constexpr size_t kMegabyte = 1 << 20;
    if (kind == 0) return std::string(kMegabyte, '\x1b');
    if (kind == 1) {
        std::string s;
        while (s.size() < kMegabyte) s += "\x1b[";
        return s;
    }
    // The seed is fixed and the standard defines this generator's numbers, so each run tests the
    // same bytes.
    std::mt19937 random(11);
    std::string s(kMegabyte, '\0');
    for (auto& b : s) b = static_cast<char>(random() & 0xFF);
    return s;
}

// Feeds the bytes, draining the events after each piece, and checks the bound on held bytes each
// time. The ASSERT leaves only this helper, which is enough because the callers do nothing after
// it.
void FeedAndCheck(const std::string& bytes, bool inPieces) {
    TKeyDecoder d;
    std::mt19937 random(7);
    size_t items = 0;
    TRawInput in;
    for (size_t pos = 0; pos < bytes.size();) {
        // Gives 1 to 4096, not 0, so the loop always moves forward; the next line trims the last
        // piece to what is left.
        size_t n = inPieces ? 1 + random() % 4096 : bytes.size();
        n = std::min(n, bytes.size() - pos);
        d.Feed(std::string_view(bytes).substr(pos, n), 0);
        pos += n;
        ASSERT_LE(d.PendingBytes(), TKeyDecoder::kMaxPending);
        while (d.Next(in)) ++items;
    }
    d.Expire(1000);
    while (d.Next(in)) ++items;
    EXPECT_EQ(d.PendingBytes(), 0U);
    EXPECT_FALSE(d.Deadline().has_value());
    // An event costs at least one byte, so more events than bytes would mean that some were
    // invented.
    EXPECT_LE(items, bytes.size());
    if (bytes[0] == '\x1b' && bytes[1] == '\x1b') {
        // In a stream of Esc bytes each one is a key press of its own: 1,048,576 bytes give as
        // many events, with none merged into an Alt prefix.
        EXPECT_EQ(items, bytes.size());
    }
}

TEST_P(KeyDecoderFlood, WholeStreamFinishesBounded) { FeedAndCheck(Flood(GetParam()), false); }

TEST_P(KeyDecoderFlood, StreamInPiecesFinishesBounded) { FeedAndCheck(Flood(GetParam()), true); }

// The values are the kinds that Flood knows, in the order in which the suite's name lists them.
INSTANTIATE_TEST_SUITE_P(EscEscBracketRandom, KeyDecoderFlood, ::testing::Values(0, 1, 2));

}  // namespace
