#pragma once

#include <cstdint>

// The program's random numbers: one generator for the run, seeded from the
// clock at start-up.

// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value, so that a run can be repeated.
void SetRandomSeed(uint32_t seed);
// A uniformly distributed whole number from 0 to n - 1 (0 when n is 0).
int Random(int n);
