// Speed of the conversions and of the engine driven by a long random key sequence.
#include "Engine.h"
#include "Faults.h"
#include "KeyTable.h"
#include "MemoryWindow.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// Values as a calculator meets them: typed numbers, quotients, and a few far out of range. Each
// draw is a statement of its own: the order in which arguments are evaluated differs between
// compilers and processors, and so would the values.
std::vector<Extended> SampleValues() {
    std::mt19937_64 random(42);
    std::vector<Extended> values;
    for (int i = 0; i < 4096; ++i) {
        const auto typed = static_cast<std::int64_t>(random() % 1000000);
        const auto dividend = static_cast<std::int64_t>(random() % 1000 + 1);
        const auto divisor = static_cast<std::int64_t>(random() % 997 + 1);
        const auto significand = static_cast<double>(random() % 1000000 + 1);
        const auto exponent = static_cast<int>(random() % 2000) - 1000;
        values.push_back(Div(typed, 100));
        values.push_back(Div(dividend, divisor));
        values.push_back(std::ldexp(significand, exponent));
    }
    values.push_back(FromBits(0x8EB39714297EFB28ULL, 1930)); // 1E600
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

// Each checked step alone, on the sample values (the first operand) and a fixed second one.
template <Extended (*Step)(Extended, Extended)> void BM_Step(benchmark::State& state) {
    const std::vector<Extended> values = SampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(Step(values[i], Pi));
        } catch (const std::exception&) {
            // beyond the range: failing is part of the work measured
        }
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

template <Extended (*Function)(Extended)> Extended Unary(Extended x, Extended) {
    return Function(x);
}

// The logarithm of the sample's magnitudes, and e to the power of their significands brought to
// magnitudes from 1 to 256, within its range.
Extended LnStep(Extended x, Extended) {
    return Ln(x.Abs());
}

Extended ExpStep(Extended x, Extended) {
    const auto exponent = static_cast<std::uint16_t>(Extended::Bias + x.Exponent() % 8);
    return Exp(
        Extended::FromFields(x.IsNegative(), exponent, x.Significand() | Extended::IntegerBit));
}

BENCHMARK(BM_Step<Add>);
BENCHMARK(BM_Step<Mul>);
BENCHMARK(BM_Step<Div>);
BENCHMARK(BM_Step<Unary<Sqrt>>);
BENCHMARK(BM_Step<LnStep>);
BENCHMARK(BM_Step<ExpStep>);
BENCHMARK(BM_Step<Unary<Sin>>);
BENCHMARK(BM_Step<Unary<Cos>>);
BENCHMARK(BM_Step<ArcTan2>);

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
