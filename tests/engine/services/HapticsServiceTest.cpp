/*
 * Checks the haptics service through the list of calls it records, which stands in for a device in
 * a headless run. The tests make calls inside a harness and compare the recorded patterns, oldest
 * first.
 */
#include "engine/services/HapticsService.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <vector>

using Engine::HapticPattern;
using Engine::HapticsService;

namespace {

std::vector<HapticPattern> Patterns() {
    std::vector<HapticPattern> out;
    for (const auto& call : HapticsService::LastCalls()) out.push_back(call.pattern);
    return out;
}

TEST(HapticsService, RecordsEachCallHeadless) {
    ::Test::Harness h;
    HapticsService::Light();
    h.Step();
    HapticsService::Success();
    HapticsService::Failure();
    EXPECT_EQ(Patterns(),
              (std::vector<HapticPattern>{HapticPattern::Light, HapticPattern::Success, HapticPattern::Failure}));
    // One Step lies between Light and Success, so their frame stamps differ by exactly one.
    EXPECT_EQ(HapticsService::LastCalls()[1].frame, HapticsService::LastCalls()[0].frame + 1);
}

TEST(HapticsService, DisabledIgnoresCalls) {
    ::Test::Harness h;
    HapticsService::SetEnabled(false);
    HapticsService::Heavy();
    EXPECT_TRUE(Patterns().empty());
    // Switching on again must not bring back the ignored Heavy, so Selection is the sole entry.
    HapticsService::SetEnabled(true);
    HapticsService::Selection();
    EXPECT_EQ(Patterns(), std::vector<HapticPattern>{HapticPattern::Selection});
}

TEST(HapticsService, KeepsOnlyTheLastCallsAndStartsAfreshEachRun) {
    {
        ::Test::Harness h;
        // With the Warning this makes kRecorded + 6 calls, so the six oldest have to drop out.
        for (size_t i = 0; i < HapticsService::kRecorded + 5; ++i) HapticsService::Medium();
        HapticsService::Warning();
        EXPECT_EQ(HapticsService::LastCalls().size(), HapticsService::kRecorded);
        EXPECT_EQ(Patterns().back(), HapticPattern::Warning);
        // Left disabled on purpose: the next harness has to start enabled again.
        HapticsService::SetEnabled(false);
    }
    ::Test::Harness h;
    EXPECT_TRUE(HapticsService::enabled());
    EXPECT_TRUE(Patterns().empty());
}

}  // namespace
