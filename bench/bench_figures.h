#pragma once

// What the in-process benchmarks share: timing a piece of work, running a
// command to compare with, and printing each figure's minimum, median and
// maximum over the runs.

#include <functional>
#include <string>
#include <vector>

// Milliseconds that work takes, by the steady clock.
double Ms(const std::function<void()>& work);

// Runs command with the shell; a failing command ends the benchmark.
void Shell(const std::string& command);

struct TFigure {
    const char* Name;
    std::vector<double> Ms;

    double Median() const;
};

// One line of column titles, then one line for each figure.
void PrintFigures(const std::vector<const TFigure*>& figures);
