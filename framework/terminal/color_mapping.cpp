#include "terminal/color_mapping.h"

#include <array>

namespace {

constexpr uint32_t kVgaRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour of entry i (16-255) of the xterm palette.
uint32_t PaletteRgb(int i) {
    if (i >= 232) {
        auto grey = static_cast<uint32_t>(8 + 10 * (i - 232));
        return grey << 16 | grey << 8 | grey;
    }
    constexpr uint32_t levels[6] = {0, 95, 135, 175, 215, 255};
    int c = i - 16;
    return levels[c / 36] << 16 | levels[c / 6 % 6] << 8 | levels[c % 6];
}

int Distance(uint32_t a, uint32_t b) {
    int total = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        total += d * d;
    }
    return total;
}

// VGA counts blue as bit 0 and red as bit 2, ANSI the other way round.
int AnsiIndex(uint8_t color) { return ((color & 1) << 2) | (color & 2) | ((color & 4) >> 2) | (color & 8); }

void AppendNumber(std::string& out, int n) {
    out += ';';
    out += std::to_string(n);
}

void AppendRgb(std::string& out, int selector, uint32_t rgb) {
    AppendNumber(out, selector);
    AppendNumber(out, 2);
    AppendNumber(out, static_cast<int>(rgb >> 16));
    AppendNumber(out, static_cast<int>((rgb >> 8) & 0xFF));
    AppendNumber(out, static_cast<int>(rgb & 0xFF));
}

// Appends ";" and the parameters that set the foreground (or background)
// to a VGA colour in one of the colour modes with sixteen colours or more.
void AppendColor(std::string& out, bool background, uint8_t color, TColorMode mode) {
    switch (mode) {
        case TColorMode::Ansi16:
            AppendNumber(out, (color & 8 ? (background ? 100 : 90) - 8 : (background ? 40 : 30)) + AnsiIndex(color));
            break;
        case TColorMode::Palette256:
            AppendNumber(out, background ? 48 : 38);
            AppendNumber(out, 5);
            AppendNumber(out, ColorNearestPaletteIndex(color));
            break;
        case TColorMode::TrueColor: AppendRgb(out, background ? 48 : 38, ColorVgaRgb(color)); break;
        case TColorMode::None:
        case TColorMode::Ansi8: break;
    }
}

}  // namespace

uint32_t ColorVgaRgb(uint8_t color) { return kVgaRgb[color & 15]; }

uint8_t ColorNearestPaletteIndex(uint8_t color) {
    static const std::array<uint8_t, 16> nearest = [] {
        std::array<uint8_t, 16> t{};
        for (int c = 0; c < 16; ++c) {
            int best = 16;
            for (int i = 17; i < 256; ++i)
                if (Distance(PaletteRgb(i), kVgaRgb[c]) < Distance(PaletteRgb(best), kVgaRgb[c])) best = i;
            t[static_cast<size_t>(c)] = static_cast<uint8_t>(best);
        }
        return t;
    }();
    return nearest[color & 15];
}

std::string ColorSgr(uint8_t attr, TColorMode mode) {
    auto fg = static_cast<uint8_t>(attr & 0x0F);
    auto bg = static_cast<uint8_t>(attr >> 4);
    std::string out = "\x1b[0";
    switch (mode) {
        case TColorMode::None:
            if (fg & 8) AppendNumber(out, 1);
            if ((fg & 7) == 1 && bg == 0) AppendNumber(out, 4);
            if (bg != 0) AppendNumber(out, 7);
            break;
        case TColorMode::Ansi8:
            if (fg & 8) AppendNumber(out, 1);
            AppendNumber(out, 30 + (AnsiIndex(fg) & 7));
            AppendNumber(out, 40 + (AnsiIndex(bg) & 7));
            break;
        case TColorMode::Ansi16:
        case TColorMode::Palette256:
        case TColorMode::TrueColor:
            AppendColor(out, false, fg, mode);
            AppendColor(out, true, bg, mode);
            break;
    }
    out += 'm';
    return out;
}

std::string ColorSgrChange(int from, uint8_t to, TColorMode mode) {
    // Where bold or reverse stand in for colours, a change may have to
    // take one of them back: the whole attribute is sent.
    if (from < 0 || mode == TColorMode::None || mode == TColorMode::Ansi8) return ColorSgr(to, mode);
    if (from == to) return {};
    std::string out;
    if ((from & 0x0F) != (to & 0x0F)) AppendColor(out, false, static_cast<uint8_t>(to & 0x0F), mode);
    if ((from >> 4) != (to >> 4)) AppendColor(out, true, static_cast<uint8_t>(to >> 4), mode);
    // Each part came with a separator in front; the first one goes.
    out[0] = '[';
    return "\x1b" + out + "m";
}
