/*
 * Draws integers from one Mersenne Twister shared by the whole program, which gives the same
 * sequence in each run until it is reseeded.
 */
#include "app/random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(1);
    return generator;
}

}  // namespace

void Randomize() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the upper half into the lower, since the seed keeps only 32 bits.
    Generator().seed(static_cast<uint32_t>(now ^ (now >> 32)));
}

void SetRandomSeed(uint32_t seed) { Generator().seed(seed); }

// The result lies in 0 to n - 1: Random(6) gives 0 to 5.
int Random(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}
