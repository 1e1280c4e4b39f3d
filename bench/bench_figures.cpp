/*
 * Times work, runs shell commands to compare with, and prints a line of figures from the runs that
 * callers append to a TFigure.
 */
#include "bench_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

double Ms(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "benchmark: '%s' failed\n", command.c_str());
        std::exit(1);
    }
}

double TFigure::Median() const {
    // Sorts a copy, so the runs keep the order in which they were taken.
    std::vector<double> sorted = Ms;
    std::sort(sorted.begin(), sorted.end());
    // An even count gives the upper of the two middle values, not their mean: of 4 runs, the third
    // smallest.
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

void PrintFigures(const std::vector<const TFigure*>& figures) {
    std::printf("%-36s %9s %9s %9s\n", "figure (ms)", "min", "median", "max");
    for (const TFigure* f : figures) {
        // Without runs, low and high would point at the end and could not be read.
        if (f->Ms.empty()) continue;
        auto [low, high] = std::minmax_element(f->Ms.begin(), f->Ms.end());
        std::printf("%-36s %9.2f %9.2f %9.2f\n", f->Name, *low, f->Median(), *high);
    }
}
