/*
 * Checks that CoreSlider moves the fill of an image at once, eases it over a given time, and lets
 * a new value replace a movement still running. MakeBar builds a slider over a horizontally filled
 * image, and the tests read that image's fill after stepping frames.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/CoreSlider.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

namespace CoreSliderTest {

using Corvane::Core::UI::CoreSlider;

struct Bar {
    CoreSlider* slider;
    Engine::Image* fill;
    // Read from the image and not from the slider, so the tests see what is drawn.
    float value() const { return fill->fillAmount(); }
};

Bar MakeBar(float start) {
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    Engine::GameObject* go = ::Test::MakeRect(canvas, "Bar");
    auto* fill = ::Test::MakeRect(go, "Fill")->AddComponent<Engine::Image>();
    fill->SetType(Engine::ImageType::Filled);
    fill->SetFillMethod(Engine::FillMethod::Horizontal);
    fill->SetFillAmount(start);
    auto* slider = go->AddComponent<CoreSlider>();
    slider->m_Fill = fill;
    return {slider, fill};
}

TEST(CoreSlider, ALerpOfNoDurationLandsAtOnce) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    Bar bar = MakeBar(0.25f);
    h.Step();
    bar.slider->SetValueLerp(1, 0);
    EXPECT_EQ(bar.value(), 1);
    // Further frames must not move the fill after it has landed.
    h.Step(3);
    EXPECT_EQ(bar.value(), 1);
}

TEST(CoreSlider, ALerpEasesFromTheCurrentFillAndLandsExactlyOnItsEnd) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    Bar bar = MakeBar(0);
    h.Step();
    bar.slider->SetValueLerp(0.8f, 0.5f);
    EXPECT_EQ(bar.value(), 0);  // the first step closes none of the gap
    std::vector<float> path;
    // Forty frames are about 0.67 s, enough for the 0.5 s movement to finish and rest.
    for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        path.push_back(bar.value());
    }
    for (size_t i = 1; i < path.size(); ++i) EXPECT_GE(path[i], path[i - 1]) << "frame " << i;
    // Each step closes a growing share of what is left: a quarter of the way in, most of the gap is gone.
    EXPECT_GT(path[7], 0.5f);
    // Fifteen frames are half the duration, and the fill must still be short of its end.
    EXPECT_LT(path[14], 0.8f);
    EXPECT_EQ(path.back(), 0.8f);
}

TEST(CoreSlider, ANewLerpCancelsTheRunningOne) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    Bar bar = MakeBar(0);
    h.Step();
    bar.slider->SetValueLerp(1, 1);
    h.Step(20);
    const float midway = bar.value();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    bar.slider->SetValueLerp(0.1f, 0);
    EXPECT_EQ(bar.value(), 0.1f);
    // Ninety frames outlast the cancelled one-second movement, which would have pulled the fill to
    // 1 had it still been running.
    h.Step(90);
    EXPECT_EQ(bar.value(), 0.1f);
    bar.slider->SetValue(0.6f);
    EXPECT_EQ(bar.value(), 0.6f);
}

}  // namespace CoreSliderTest
