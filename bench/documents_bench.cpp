// The text viewer and the print loop on a large text file: opening it in a
// viewer window (command to drawn window), scrolling through it with PgDn,
// and printing it to a file destination, each against a plain copy of the
// file by cat or cp in the same run.
//
// Usage: korv_bench_documents [--runs N]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "core/keys.h"
#include "documents/printer_stream.h"
#include "documents/text_printing.h"
#include "documents/text_window.h"
#include "headless/headless_device.h"
#include "platform/printer_port.h"
#include "views/desktop.h"
#include "views/program.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 16380;
constexpr int kWidth = 80;

class TBenchApp : public TApplication {
public:
    explicit TBenchApp(TScreenDevice& device) : TApplication(device) { InitViews(); }
};

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    }
    std::string dir = (fs::temp_directory_path() / "korv-bench-docs.XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    fs::current_path(dir);
    {
        std::ofstream text("TEXT.TXT", std::ios::binary);
        for (int i = 0; i < kLines; ++i) {
            std::string line = std::to_string(i);
            line.resize(kWidth, static_cast<char>('a' + i % 26));
            text << line << "\r\n";
        }
    }

    TFigure open{"viewer: open and draw", {}};
    TFigure scroll{"viewer: PgDn to the end", {}};
    TFigure cat{"cat of the file", {}};
    TFigure print{"PrintTextFile to a file", {}};
    TFigure cp{"cp of the file", {}};
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        THeadlessDevice device(80, 25);
        TBenchApp app(device);
        app.Paint();
        open.Ms.push_back(Ms([&] {
            if (TView* w = app.ValidView(new TTextWindow("TEXT.TXT"))) Desktop->Insert(w);
            app.Paint();
        }));
        // Page by page: each key handled and the screen painted.
        pages = kLines / 20 + 1;
        scroll.Ms.push_back(Ms([&] {
            for (int i = 0; i < pages; ++i) {
                device.PushKey(kbPgDn);
                TEvent e;
                app.GetEvent(e);
                app.HandleEvent(e);
                app.Paint();
            }
        }));
        cat.Ms.push_back(Ms([] { Shell("cat TEXT.TXT >/dev/null"); }));

        fs::remove("printer.out");
        auto port = OpenPrinterPort(dir + "/printer.out");
        UsePrinterPort(port.get());
        print.Ms.push_back(Ms([] { PrintTextFile("TEXT.TXT"); }));
        UsePrinterPort(nullptr);
        cp.Ms.push_back(Ms([] { Shell("cp TEXT.TXT copy.out"); }));
    }
    std::printf("%d lines of %d characters, %d runs, %d PgDn\n", kLines, kWidth, runs, pages);
    PrintFigures({&open, &scroll, &cat, &print, &cp});
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return 0;
}
