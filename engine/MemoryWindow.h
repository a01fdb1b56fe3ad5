#pragma once

#include "WindowOps.h"

#include <string>

namespace quorvel {

// The five window operations held in plain fields: the driver, the tests and the benchmarks run
// the engine on it. It starts as the stored layout does: empty display, lamp unlit.
class TMemoryWindow : public IWindowOps {
public:
    enum class TFocus { None, Display, EqualsKey };

    std::string Display;
    bool Image1Visible = false;
    bool Image2Visible = true;
    TFocus Focus = TFocus::None;

    bool LampLit() const { return Image1Visible && !Image2Visible; }

    std::string DisplayText() const override { return Display; }
    void SetDisplayText(const std::string& text) override { Display = text; }
    void SetImageVisible(TImage image, bool visible) override {
        (image == TImage::Image1 ? Image1Visible : Image2Visible) = visible;
    }
    void FocusDisplay() override { Focus = TFocus::Display; }
    void FocusEqualsKey() override { Focus = TFocus::EqualsKey; }
};

} // namespace quorvel
