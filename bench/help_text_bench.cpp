// Times the help text work whose cost grows with its input: laying out one
// long paragraph, and compiling a help source of many topics. Prints one
// line per case with the milliseconds taken (the best of three).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "help/help_layout.h"
#include "tools/help_compiler.h"

namespace {

double BestMilliseconds(const std::function<void()>& work) {
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        work();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void Layout(const char* what, const std::string& text, int width) {
    THelpTopic topic;
    topic.Paragraphs.push_back({text, true});
    size_t lines = 0;
    double ms = BestMilliseconds([&] { lines = THelpLayout(topic, width).Lines().size(); });
    std::printf("layout %-32s width %2d: %8.2f ms (%zu lines)\n", what, width, ms, lines);
}

}  // namespace

int main() {
    const std::string solid(65535, 'x');
    std::string words;
    while (words.size() < 65535) words += "word ";
    words.resize(65535);
    for (int width : {1, 78}) {
        Layout("65535 bytes without a blank", solid, width);
        Layout("65535 bytes of words", words, width);
    }

    std::string source;
    for (int i = 0; i < 32000; ++i) source += ".topic T" + std::to_string(i) + "\nText.\n";
    bool ok = false;
    double ms = BestMilliseconds([&] {
        THelpCompiler compiler;
        ok = compiler.Compile(source);
    });
    std::printf("compile 32000 topics: %8.2f ms (%s)\n", ms, ok ? "compiled" : "errors");
    return ok ? 0 : 1;
}
