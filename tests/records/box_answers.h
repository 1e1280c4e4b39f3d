#pragma once

#include <string>
#include <vector>

#include "headless/headless_device.h"
#include "views/group.h"
#include "views/static_text.h"

// Scripts answers to the message boxes a step will show: for each key, the
// text of the box then open is noted and the key answers it.
class TBoxAnswers {
public:
    TBoxAnswers(THeadlessDevice& device, std::vector<uint16_t> keys) {
        for (uint16_t key : keys) {
            device.PushAction([this] { Texts.push_back(TopText()); });
            device.PushKey(key);
        }
    }

    // The texts of the boxes, in the order they were shown.
    std::vector<std::string> Texts;

private:
    static std::string TopText() {
        auto* top = dynamic_cast<TGroup*>(TView::TheTopView);
        if (!top) return "(no modal view)";
        for (TView* v : top->SubViews())
            if (auto* text = dynamic_cast<TStaticText*>(v)) return text->Text;
        return "(no text)";
    }
};
