/*
 * Loads the spline showcase scene, runs it for a second and checks it from three sides: the rider
 * advances along its path at its speed and keeps its offset from the curve, the main camera's
 * recorded frame holds draws for the named objects, and the log has nothing but info lines.
 */
#include "SplineKit.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderModule.h"
#include "engine/spline/PathMesh.h"
#include "engine/spline/SplineFollower.h"
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(SplineShowcase, DrawsTheRoadAndRailsWhileTheRiderRunsAlongThem) {
    ::Test::Harness h{VR_CONTENT_DIR};
    Engine::SceneManager::LoadScene("SplineShowcase");
    auto* rider = Engine::GameObject::Find("Rider")->GetComponent<Engine::SplineFollower>();
    const float start = rider->distance();
    h.StepSeconds(1);
    EXPECT_NEAR(rider->distance() - start, rider->speed(), 1e-3);
    // The rider rides the road's surface: its offset lifts it straight up from the curve.
    const auto nearest = rider->path()->Nearest(rider->transform()->position());
    // Nearest() finds the curve point under the rider, so the gap to it must equal the offset's
    // length.
    EXPECT_NEAR(glm::length(rider->transform()->position() - nearest.position), rider->offsetRadius(), 1e-3);

    const auto& frame = Engine::Runtime::Get().GetModule<Engine::Render::RenderModule>()->recordedFrame();
    const auto* pass = frame.Find("Main Camera");
    ASSERT_NE(pass, nullptr);
    std::set<std::string> drawn;
    for (const auto& d : pass->draws) drawn.insert(d.object);
    for (const char* name : {"Road", "Left Rail", "Right Rail", "Body"}) EXPECT_TRUE(drawn.count(name)) << name;
    for (const auto& line : h.log())
        if (line.type != Engine::LogType::Info) ADD_FAILURE() << line.condition;
}

}  // namespace
