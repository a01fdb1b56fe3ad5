// Speed of the conversions and of the engine driven by a long random key sequence.
#include "Engine.h"
#include "Faults.h"
#include "KeyTable.h"
#include "MemoryWindow.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// Values as a calculator meets them: typed numbers, quotients, and a few far out of range.
std::vector<Extended> SampleValues() {
    std::mt19937_64 random(42);
    std::vector<Extended> values;
    for (int i = 0; i < 4096; ++i) {
        const Extended typed = static_cast<Extended>(random() % 1000000) / 100;
        const Extended quotient =
            static_cast<Extended>(random() % 1000 + 1) / static_cast<Extended>(random() % 997 + 1);
        const double anyDouble = std::ldexp(static_cast<double>(random() % 1000000 + 1),
                                            static_cast<int>(random() % 2000) - 1000);
        values.push_back(typed);
        values.push_back(quotient);
        values.push_back(anyDouble);
    }
    values.push_back(1e600L);
    return values;
}

void BM_Format(benchmark::State& state) {
    const std::vector<Extended> values = SampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format(values[i], ','));
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Format);

void BM_Parse(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const Extended value : SampleValues()) {
        texts.push_back(Format(value, ','));
    }
    texts.push_back("3,1415926535897932384626433832795");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Parse(texts[i], ','));
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Parse);

// One function key after another on a fresh number each time, as a person uses them.
void BM_FunctionKeys(benchmark::State& state) {
    const std::vector<void (TCalcEngine::*)()> functions = {
        &TCalcEngine::BitBtn1Click,  &TCalcEngine::Button26Click, &TCalcEngine::Button27Click,
        &TCalcEngine::BitBtn5Click,  &TCalcEngine::Button28Click, &TCalcEngine::Button25Click,
        &TCalcEngine::Button31Click, &TCalcEngine::Button30Click, &TCalcEngine::Button32Click,
        &TCalcEngine::Button33Click, &TCalcEngine::Button34Click, &TCalcEngine::Button35Click,
        &TCalcEngine::Button36Click, &TCalcEngine::Button37Click,
    };
    const char* const displays[] = {"0,5", "2", "30", "0,25", "17", "-0,75", "123,456"};
    TMemoryWindow window;
    TCalcEngine engine(window, ',');
    engine.FormActivate();
    std::size_t i = 0;
    for (auto _ : state) {
        window.Display = displays[i % std::size(displays)];
        try {
            (engine.*functions[i % functions.size()])();
        } catch (const std::exception&) {
            // arcsin of 2 and the like: failing is part of the work measured
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FunctionKeys);

// Every key of the window, drawn at random with digits weighted up as people type them.
void BM_RandomKeys(benchmark::State& state) {
    std::mt19937 random(7);
    std::vector<const TKeyBinding*> keys;
    for (int i = 0; i < 1 << 16; ++i) {
        const bool digit = random() % 2 == 0;
        keys.push_back(&KeyBindings[digit ? random() % 10 : random() % KeyBindings.size()]);
    }
    TMemoryWindow window;
    TCalcEngine engine(window, ',');
    engine.FormActivate();
    std::size_t i = 0;
    std::size_t failures = 0;
    for (auto _ : state) {
        if (engine.Press(*keys[i]).has_value()) {
            ++failures;
        }
        i = (i + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failed"] = static_cast<double>(failures);
}
BENCHMARK(BM_RandomKeys);

} // namespace

BENCHMARK_MAIN();
