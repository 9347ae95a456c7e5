/*
 * Checks that ring labels can be read, by comparing rectangles in screen pixels. Label text and
 * the runner's cap are turned into world corners, projected by the main camera and reduced to
 * boxes. FillEverySlot gives the current weapon a full set of rings, the test then moves the
 * runner or the camera and steps until the view has settled, and ExpectReadable compares the
 * boxes. The boxes describe the moment they are taken, so they have to be taken again after any
 * further step.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/FindObjectOfType.h"
#include "game/runner/HorizontalMovementSystem.h"
#include "game/track/WeaponRing.h"
#include "tests/game/shooting/ShootingLevel.h"
#include <algorithm>
#include <string>

namespace ShootingTest {
namespace {
using Corvane::Game::HorizontalMovementSystem;
using Corvane::Game::WeaponRing;
using Engine::Vec3;

// Pixels, y down.
struct Box {
    float left, top, right, bottom;
    // The comparisons are strict, so boxes that merely touch do not overlap: spans 10..20 and
    // 20..30 fail on 20 < 20.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box Around(const std::vector<Vec3>& corners) {
    const Engine::Camera& camera = *Engine::Camera::main();
    // Starts inside out, so the first corner replaces all four sides and later ones can only widen
    // the box.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec3& corner : corners) {
        const Vec3 p = camera.WorldToScreenPoint(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

// Where the camera-facing label's laid-out text lands on the screen.
Box OnScreen(Engine::TextLabel& label) {
    // Laid out again with the label's own face, size and alignment, because the width and height
    // of the text are needed in the label's local units.
    const Engine::TextLayout text = Engine::LayoutText(label.face(), label.text(), label.size(), label.alignment());
    const float scale = label.transform()->lossyScale().x;
    // Offset from the label's position to the left end of the text. For a width of 4 it is 0, -4
    // or -2 for left, right and centred text.
    const float from = label.alignment() == Engine::TextAlignment::Left    ? 0
                       : label.alignment() == Engine::TextAlignment::Right ? -text.width
                                                                          : -text.width / 2;
    const Engine::Transform& eye = *Engine::Camera::main()->transform();
    const Vec3 at = label.transform()->position();
    // The camera's axes are used because the label faces the camera. Its rectangle is then
    // parallel to the screen, so two opposite corners are enough for the box. The text is taken as
    // centred vertically on the label's position, hence half the height each way.
    const Vec3 across = eye.right() * scale, up = eye.up() * (scale * text.height / 2);
    return Around({at + across * from - up, at + across * (from + text.width) + up});
}

// The cap on the runner's head, a unit cube scaled into place.
Box CapOnScreen(Engine::GameObject& runner) {
    for (Engine::Transform* t : runner.GetComponentsInChildren<Engine::Transform>())
        if (t->gameObject()->name() == "Cap") {
            // All eight corners are needed: the cube may be turned against the view, and any of
            // them can be the outermost on the screen.
            std::vector<Vec3> corners;
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) corners.push_back(t->TransformPoint({x, y, z}));
            return Around(corners);
        }
    ADD_FAILURE() << "the runner wears no cap";
    return {};
}

// Every slot of the carried weapon holds a ring, the types alternating (range's label is the wider).
void FillEverySlot(ShootingLevel& level) {
    auto* controller = level.controller;
    // The old rings are broken while the list still holds them; clearing it first would leave
    // nothing to walk.
    for (const auto& ring : controller->m_CurrentRings) ring->BreakRing();
    controller->m_CurrentRings.clear();
    for (size_t i = 0; i < level.Shooter()->m_Knuckles.size(); ++i) {
        WeaponRing* ring = level.Shooter()->m_Knuckles[i]->gameObject()->GetComponent<WeaponRing>();
        // Slot 0 gets value 14 and type 0, slot 1 gets 15 and type 1, slot 2 gets 16 and type 0
        // again.
        ring->m_Value = 14 + static_cast<float>(i);
        ring->m_Type = static_cast<int32_t>(i % 2);
        // Appended in slot order, which RingLabels relies on when it takes an index in this list
        // for the slot.
        controller->m_CurrentRings.emplace_back(ring);
        ring->FirstOpen();
    }
}

// The labels of the rings on slots 0 .. count-1, in slot order.
std::vector<std::vector<Box>> RingLabels(ShootingLevel& level, size_t count) {
    // One entry per ring, the type label first and the value label second. The count must not
    // exceed the number of current rings, since the index is not checked.
    std::vector<std::vector<Box>> rings;
    for (size_t i = 0; i < count; ++i) {
        WeaponRing* ring = level.controller->m_CurrentRings[i].Get();
        rings.push_back({OnScreen(*ring->m_TypeText), OnScreen(*ring->m_ValueText)});
    }
    return rings;
}

// Steps no frame itself, so every box comes from the same picture; the caller has to let the
// camera and the labels settle first.
void ExpectReadable(ShootingLevel& level, const std::string& where) {
    const Engine::Vec2 screen = Engine::Screen::size();
    const Box cap = CapOnScreen(*Corvane::Managers::LevelManager::Instance()->m_Runner->gameObject());
    for (size_t count = 1; count <= level.controller->m_CurrentRings.size(); ++count) {
        const auto rings = RingLabels(level, count);
        for (size_t i = 0; i < rings.size(); ++i) {
            const std::string ring = where + ", " + std::to_string(count) + " rings, slot " + std::to_string(i);
            for (const Box& label : rings[i]) {
                EXPECT_TRUE(label.left >= 0 && label.right <= screen.x && label.top >= 0 && label.bottom <= screen.y)
                    << ring << ": off the screen at " << label.left << ".." << label.right;
                EXPECT_FALSE(label.Overlaps(cap)) << ring << ": over the runner's cap";
                // Starting at i + 1 compares each pair of rings once: for three rings 0-1, 0-2 and
                // 1-2. A ring's own two labels are compared separately below.
                for (size_t j = i + 1; j < rings.size(); ++j)
                    for (const Box& other : rings[j])
                        EXPECT_FALSE(label.Overlaps(other)) << ring << ": over the label of slot " << j;
            }
            EXPECT_FALSE(rings[i][0].Overlaps(rings[i][1])) << ring << ": its type over its value";
        }
    }
}

// Each weapon of the line, its every slot filled, the runner at either edge of the road and in the
// middle: each ring's label reads on its own, on the screen and clear of the runner's cap, for every
// number of rings.
TEST(RingLabels, EachRingReadsOnItsOwnOnTheScreenWhereverTheRunnerRuns) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();
    auto* steering = Corvane::Core::Utilities::FindObjectOfType<HorizontalMovementSystem>();
    ASSERT_NE(steering, nullptr);
    const Engine::Vec2 edges = HorizontalMovementSystem::m_HorizontalLimits();
    auto& shot = level.controller->m_ShootData;
    for (const auto& weapon : level.controller->m_EvolveDataList) {
        shot.m_Year = weapon.m_TriggerValue;
        // The year selects the weapon, and 40 frames outlast the 24 of a weapon change.
        level.run.Step(40);
        // Fatal, because FillEverySlot would otherwise fill and measure the wrong weapon.
        ASSERT_EQ(level.Shooter(), weapon.m_Shooter.Get());
        FillEverySlot(level);
        for (float x : {edges.x, 0.0f, edges.y}) {
            steering->HorizontalPos = x;
            // A second and a half for the runner to reach the new position and the camera to
            // follow.
            level.run.Step(90);
            ExpectReadable(level, level.Shooter()->gameObject()->name() + " at " + std::to_string(x));
        }
    }
}

// The finish camera looks down on the ending ground from higher up.
TEST(RingLabels, UnderTheFinishCameraEachRingStillReadsOnItsOwn) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();
    FillEverySlot(level);
    Engine::VirtualCamera* finish = nullptr;
    for (Engine::VirtualCamera* camera :
         Corvane::Managers::LevelManager::Instance()->m_Runner->gameObject()->GetComponentsInChildren<Engine::VirtualCamera>())
        if (camera->gameObject()->name() == "VCam Finish") finish = camera;
    ASSERT_NE(finish, nullptr);
    // Raised so that this camera wins over the runner's usual one; the three seconds after it
    // leave time for the blend to end.
    finish->SetPriority(100);
    level.run.Step(180);
    ExpectReadable(level, "finish camera");
}

}  // namespace
}  // namespace ShootingTest
