#include "Engine.h"
#include "NumberText.h"

namespace quorvel {

// "MC": clears the memory.
void TCalcEngine::Button21Click() {
    MemoryValue = +0.0;
    UnlightLamp();
    LastKey = KeyCode::MemoryClear;
}

// "M+" and "M-". The displayed number joins the memory at extended precision before the sum is
// rounded to a double, so 0,1 M+ M- leaves a trace of about 5.5E-18.
void TCalcEngine::MemoryAddOrSubtract(bool subtract, TKeyCode keyCode) {
    if (Window.DisplayText() == "0") {
        return;
    }
    const Extended shown = Shown();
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

// "MR": shows the memory.
void TCalcEngine::Button24Click() {
    Show(MemoryValue);
    LastKey = KeyCode::MemoryRecall;
}

} // namespace quorvel
