#pragma once

#include <string>

namespace quorvel {

enum class TImage { Image1, Image2 }; // Image1 is the lit lamp, Image2 the unlit one

// All the engine may ask of whatever shows it: the window, or the headless driver.
class IWindowOps {
public:
    virtual ~IWindowOps() = default;
    virtual std::string DisplayText() const = 0;
    virtual void SetDisplayText(const std::string& text) = 0;
    virtual void SetImageVisible(TImage image, bool visible) = 0;
    virtual void FocusDisplay() = 0;
    virtual void FocusEqualsKey() = 0;
};

} // namespace quorvel
