/*
 * Checks Transform against hand-worked poses and against poses rebuilt from local values by the
 * helpers ComposedWorld and ComposedRotation. The tests build small hierarchies inside a live
 * Harness, change them from above, from the object itself or by a new parent, and then read
 * positions, rotations, matrices and inverses. The last two tests drain the changed list, which
 * belongs to the Transform class and not to one object, so what the set-up may have put there has
 * to be taken out before an expectation counts.
 */
#include "engine/core/GameObject.h"
#include "tests/harness/Harness.h"
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vec3;

namespace {

// Compares axis by axis, so a failure shows which component is off. The default tolerance leaves
// room for the rounding that rotations bring in.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Each angle has to come back folded into one turn: -90 reads as 270 and 370 as 10. The zero case
// also fails on a result of 360 or just below it, though that is the same rotation.
TEST(Transform, EulerAnglesReadBackBetweenZeroAnd360) {
    ::Test::Harness h;
    auto* t = GameObject::Create()->transform();
    struct Case {
        Vec3 in, out;
    } cases[] = {{{0, -90, 0}, {0, 270, 0}}, {{30, 45, 60}, {30, 45, 60}}, {{-10, 0, 0}, {350, 0, 0}},
                 {{0, 0, 370}, {0, 0, 10}}, {{0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        t->SetLocalEulerAngles(c.in);
        // Looser than the default because these are degrees: near 350 neighbouring floats already
        // lie about 3e-5 apart.
        ExpectNear(t->localEulerAngles(), c.out, 1e-3f);
    }
}

// Fixes the sign of yaw: a positive quarter turn takes forward to +x, where the opposite
// convention would give -x.
TEST(Transform, YawTurnsForwardTowardsRight) {
    ::Test::Harness h;
    auto* t = GameObject::Create()->transform();
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
}

TEST(Transform, ParentingKeepsOrDropsTheWorldPose) {
    ::Test::Harness h;
    auto* parent = GameObject::Create("P")->transform();
    // With this position, yaw and scale, a local point (x, y, z) lands at (10 + 2z, 2y, -2x) in
    // the world. The numbers expected below follow from that.
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});

    auto* kept = GameObject::Create("K")->transform();
    kept->SetPosition({10, 0, 4});
    // Keeping the world pose means solving for new local values: world z 4 is -2x, so local x
    // becomes -2.
    kept->SetParent(parent, true);
    ExpectNear(kept->position(), {10, 0, 4});
    ExpectNear(kept->localPosition(), {-2, 0, 0});
    // The world scale stays 1 under a parent scaled by 2, so the local scale must have been
    // halved.
    ExpectNear(kept->lossyScale(), {1, 1, 1});

    auto* moved = GameObject::Create("M")->transform();
    moved->SetPosition({0, 0, 1});
    // Here the local values stay and the world pose gives way: local z 1 becomes world x 10 + 2 =
    // 12.
    moved->SetParent(parent, false);
    ExpectNear(moved->localPosition(), {0, 0, 1});
    ExpectNear(moved->position(), {12, 0, 0});
}

TEST(Transform, SiblingOrderFollowsSetSiblingIndex) {
    ::Test::Harness h;
    auto* root = GameObject::Create("R")->transform();
    Engine::Transform* kids[3];
    for (int i = 0; i < 3; ++i) {
        kids[i] = GameObject::Create(std::string(1, char('a' + i)))->transform();
        kids[i]->SetParent(root);
    }
    // The order is now c, a, b, which moves a from index 0 to 1.
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), kids[2]);
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, so 99 gives 2 among three children.
    kids[2]->SetSiblingIndex(99);
    EXPECT_EQ(kids[2]->GetSiblingIndex(), 2);
    EXPECT_EQ(root->Find("a"), kids[0]);
}

TEST(Transform, ChildMovesWithItsParent) {
    ::Test::Harness h;
    auto* parent = GameObject::Create("P")->transform();
    auto* child = GameObject::Create("C")->transform();
    child->SetParent(parent);
    child->SetLocalPosition({0, 1, 0});
    // The parent moves after the child's local position was set, so the child's world position has
    // to be worked out from the new parent pose.
    parent->SetPosition({5, 0, 0});
    ExpectNear(child->position(), {5, 1, 0});
    ExpectNear(child->InverseTransformPoint({5, 2, 0}), {0, 1, 0});
}

// Replays, saves and the physics world rely on the world matrix carrying the very numbers of the
// full translate-rotate-scale products down the chain, not merely close ones.
TEST(Transform, WorldMatrixIsTheProductOfTheChain) {
    ::Test::Harness h;
    struct Pose {
        Vec3 position, degrees, scale;
    };
    // Uneven scales under further rotations shear the result, which a position, a rotation and a
    // scale cannot express. A world matrix rebuilt from those three would therefore differ from
    // the product.
    const Pose chain[] = {{{3.1f, -0.7f, 12.25f}, {0, 37, 0}, {1, 1, 1}},
                          {{0.3f, 1.9f, -2.2f}, {-71, 12.5f, 190}, {0.16f, 0.16f, 0.352f}},
                          {{-5, 0.01f, 7.7f}, {15, -120, 33}, {2, -1.5f, 0.75f}}};
    Engine::Transform* parent = nullptr;
    Engine::Mat4 expected(1.0f);
    for (const Pose& pose : chain) {
        auto* t = GameObject::Create("Link")->transform();
        if (parent) t->SetParent(parent, false);
        t->SetLocalPosition(pose.position);
        t->SetLocalEulerAngles(pose.degrees);
        t->SetLocalScale(pose.scale);
        const Engine::Mat4 local = glm::translate(Engine::Mat4(1.0f), pose.position) *
                                   glm::mat4_cast(t->localRotation()) * glm::scale(Engine::Mat4(1.0f), pose.scale);
        // The product grows from the root downwards. Float multiplication is not associative, so
        // another grouping could differ in the last bits and fail the exact comparison below.
        expected = expected * local;
        EXPECT_EQ(t->localToWorldMatrix(), expected);
        parent = t;
    }
}

// The world pose composed from the local values alone, up the chain.
Engine::Mat4 ComposedWorld(const Engine::Transform* t) {
    Engine::Mat4 world{1.0f};
    for (; t; t = t->parent()) {
        const Engine::Mat4 local = glm::translate(Engine::Mat4(1.0f), t->localPosition()) *
                                   glm::mat4_cast(t->localRotation()) * glm::scale(Engine::Mat4(1.0f), t->localScale());
        // The loop climbs, so each ancestor is multiplied in on the left: after two rounds from
        // the leaf this holds mid * leaf.
        world = local * world;
    }
    return world;
}

// Multiplies only the local rotations, parent on the left, so scale cannot disturb the result. The
// starting value has w first and means no rotation.
Engine::Quat ComposedRotation(const Engine::Transform* t) {
    Engine::Quat rotation{1, 0, 0, 0};
    for (; t; t = t->parent()) rotation = t->localRotation() * rotation;
    return rotation;
}

// Root > Mid > Leaf, and Other standing apart for Mid to move under.
struct Chain {
    // The tests unpack this with structured bindings, which go by declaration order, so reordering
    // these fields would silently swap the names there.
    Engine::Transform *root, *mid, *leaf, *other;
};

Chain MakeChain() {
    Chain c{GameObject::Create("R")->transform(), GameObject::Create("M")->transform(),
            GameObject::Create("L")->transform(), GameObject::Create("O")->transform()};
    c.mid->SetParent(c.root);
    c.leaf->SetParent(c.mid);
    return c;
}

// Rotations, inverses and matrices read between changes must never go stale, whichever of them was
// read last and whether the change came from above or from the object itself.
TEST(Transform, WorldPoseReadsFollowEveryChangeAbove) {
    ::Test::Harness h;
    auto [root, mid, leaf, other] = MakeChain();
    leaf->SetLocalPosition({0, 1, 2});
    other->SetLocalEulerAngles({0, 0, 45});
    // The changes add up from round to round. Once mid hangs under other, the last change reaches
    // the leaf only through the new parent.
    const std::function<void()> changes[] = {
        [&] { root->SetLocalEulerAngles({0, 90, 0}); },
        [&] { mid->SetLocalPosition({3, 0, 0}); },
        [&] { root->SetLocalScale({2, 2, 2}); },
        [&] { mid->SetLocalEulerAngles({30, 0, 0}); },
        [&] { leaf->SetLocalEulerAngles({0, 0, 60}); },
        [&] { mid->SetParent(other, false); },
        [&] { other->SetLocalPosition({0, -4, 0}); },
    };
    const Vec3 local{1, 2, 3};
    for (const auto& change : changes) {
        leaf->rotation();  // read the rotation alone, so the matrix is still to be built
        change();
        const Engine::Quat expected = ComposedRotation(leaf);
        // A quaternion and its negative are the same rotation, so a dot product of either 1 or -1
        // counts as equal.
        EXPECT_NEAR(std::abs(glm::dot(leaf->rotation(), expected)), 1.0f, 1e-5f);
        const Vec3 world = Vec3(ComposedWorld(leaf) * Engine::Vec4(local, 1.0f));
        // Column 3 of the matrix holds the translation, which is the leaf's world position.
        ExpectNear(leaf->position(), Vec3(ComposedWorld(leaf)[3]));
        ExpectNear(leaf->InverseTransformPoint(world), local);
        change();  // the same change again, now after the matrices were read
        ExpectNear(leaf->InverseTransformPoint(Vec3(ComposedWorld(leaf) * Engine::Vec4(local, 1.0f))), local);
        EXPECT_NEAR(std::abs(glm::dot(leaf->rotation(), ComposedRotation(leaf))), 1.0f, 1e-5f);
    }
}

std::vector<Engine::Transform*> TakeChanged() {
    std::vector<Engine::Transform*> changed;
    Engine::Transform::TakeChanged(changed);
    return changed;
}

// The physics world looks only at listed transforms: a watched one must be listed once whatever moves
// it, and again after each read of its matrix, while an unwatched one never is.
TEST(Transform, WatchedTransformsAreListedAtTheirFirstChangeAfterARead) {
    ::Test::Harness h;
    auto [root, mid, leaf, other] = MakeChain();
    auto* unwatched = GameObject::Create("U")->transform();
    unwatched->SetParent(mid);
    leaf->Watch();
    // Empties the list after the set-up, so that the first round sees only what its own change
    // adds.
    TakeChanged();
    const std::function<void()> changes[] = {
        [&] { leaf->SetLocalPosition({0, 1, 0}); },
        [&] { leaf->SetLocalEulerAngles({0, 0, 60}); },
        [&] { leaf->SetLocalScale({2, 2, 2}); },
        [&] { root->SetLocalPosition({4, 0, 0}); },
        [&] { mid->SetLocalEulerAngles({30, 0, 0}); },
        [&] { mid->SetParent(other, false); },
        [&] { leaf->SetParent(root); },
    };
    for (const auto& change : changes) {
        change();
        // The second call checks that a transform already listed is not added again.
        change();
        EXPECT_EQ(TakeChanged(), std::vector<Engine::Transform*>{leaf});
        // Reading the rotation alone must not count as reading the matrix, so the leaf stays off
        // the list through the next move. That move reaches the leaf only in the round that has
        // put mid under other.
        leaf->rotation();
        other->SetLocalPosition(other->localPosition() + Vec3(1, 0, 0));
        EXPECT_EQ(TakeChanged(), std::vector<Engine::Transform*>{}) << "not read since it was listed";
        // Reading the matrix arms the leaf again, so the next round's change lists it.
        leaf->localToWorldMatrix();
    }
}

// Moves its object and the watched one, then destroys its own, all after the frame's physics step.
class MoveAndLeave : public Engine::Component {
    VR_COMPONENT(MoveAndLeave)
public:
    // Must be set before the first step, because Update uses it without a check.
    Engine::Transform* kept = nullptr;
    void Update() override {
        // Moving the parent also changes its watched child, so that child is due on the list just
        // before it is destroyed along with the parent.
        transform()->SetLocalPosition({1, 0, 0});
        kept->SetLocalPosition({1, 0, 0});
        Engine::Destroy(gameObject());
    }
};

TEST(Transform, ADestroyedTransformLeavesTheChangedList) {
    ::Test::Harness h;
    GameObject* parent = GameObject::Create("P");
    auto* kept = GameObject::Create("K")->transform();
    auto* gone = GameObject::Create("G")->transform();
    gone->SetParent(parent->transform());
    kept->Watch();
    gone->Watch();
    parent->AddComponent<MoveAndLeave>()->kept = kept;
    h.Step();
    EXPECT_EQ(TakeChanged(), std::vector<Engine::Transform*>{kept});
}

}  // namespace
