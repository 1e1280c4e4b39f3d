/*
 * Stores a set of commands as one bit per number, so adding and removing whole sets are single
 * bitwise operations.
 */
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

// A set of command numbers, for enabling and disabling commands.
class TCommandSet {
public:
    TCommandSet() = default;
    TCommandSet(std::initializer_list<uint16_t> commands) {
        for (auto c : commands) bits_.set(c);
    }

    bool Has(uint16_t command) const { return bits_.test(command); }
    void Enable(uint16_t command) { bits_.set(command); }
    void Disable(uint16_t command) { bits_.reset(command); }
    void EnableAll() { bits_.set(); }
    bool Empty() const { return bits_.none(); }

    TCommandSet& operator+=(const TCommandSet& o) {
        bits_ |= o.bits_;
        return *this;
    }
    // Clears the commands found in o; those not in this set make no difference.
    TCommandSet& operator-=(const TCommandSet& o) {
        bits_ &= ~o.bits_;
        return *this;
    }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

private:
    // Covers every uint16_t value, so no command number is out of range. A set takes 8 KB, so pass
    // it by reference.
    std::bitset<65536> bits_;
};
