#include "Engine.h"
#include "NumberText.h"

namespace quorvel {

void TCalcEngine::Button21Click() {
    MemoryValue = +0.0;
    UnlightLamp();
    LastKey = KeyCode::MemoryClear;
}

// The displayed number joins the memory at extended precision before the sum is rounded to a
// double, so 0,1 M+ M- leaves a trace of about 5.5E-18.
void TCalcEngine::MemoryAddOrSubtract(bool subtract, std::string_view keyCode) {
    const std::string text = Window.DisplayText();
    if (text == "0") {
        return;
    }
    const Extended shown = Parse(text, DecimalSeparator);
    const Extended memory = MemoryValue;
    StoreDouble(subtract ? Sub(memory, shown) : Add(memory, shown), MemoryValue);
    // Compared as extended values: no processor setting takes a subnormal double for 0 there.
    if (Extended(MemoryValue) != 0) {
        LightLamp();
    }
    if (Extended(MemoryValue) == 0) {
        UnlightLamp();
    }
    LastKey = keyCode;
}

void TCalcEngine::Button22Click() {
    MemoryAddOrSubtract(false, KeyCode::MemoryAdd);
}

void TCalcEngine::Button23Click() {
    MemoryAddOrSubtract(true, KeyCode::MemorySubtract);
}

void TCalcEngine::Button24Click() {
    Window.SetDisplayText(Show(MemoryValue));
    LastKey = KeyCode::MemoryRecall;
}

} // namespace quorvel
