#pragma once

#include <string>
#include <string_view>

#include "views/view.h"

// One key of the status line: shown when Text is not empty, and turning
// KeyCode into Command either way.
struct TStatusItem {
    TStatusItem* Next = nullptr;
    std::string Text;
    uint16_t KeyCode = 0;
    uint16_t Command = 0;
};

// The keys of the status line for the help contexts Min..Max.
struct TStatusDef {
    TStatusDef* Next = nullptr;
    uint16_t Min = 0;
    uint16_t Max = 0;
    TStatusItem* Items = nullptr;
};

TStatusItem* NewStatusKey(std::string_view text, uint16_t keyCode, uint16_t command, TStatusItem* next);
TStatusDef* NewStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next);

// The bottom row: the keys of the definition that covers the help context of
// the modal view; clicking a key or pressing it gives its command. It owns
// its definitions.
class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, TStatusDef* defs);
    ~TStatusLine() override;

    TStatusItem* Items = nullptr;  // of the definition in force
    TStatusDef* Defs = nullptr;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;
    // Follows the help context of the modal view.
    virtual void Update();

private:
    void FindItems();
    TStatusItem* ItemAt(TPoint local) const;

    TStatusItem* selected_ = nullptr;  // the key under the mouse while tracking
};
