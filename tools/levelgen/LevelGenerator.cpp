/*
 * Turns a level record into the text of a scene file. GenerateLevel seeds the engine's random
 * numbers and hands the record to a Build, which makes real game objects with a TreeBuilder,
 * writes them out and discards them. The steps share the generator component and the level's path,
 * and their order matters: the path is shaped from the generator's settings before anything is
 * wired to it, moved to its end or laid along it. Content that lacks a needed part ends in a
 * ContentError that names the level's file and the field.
 */
#include "tools/levelgen/LevelGenerator.h"
#include "engine/content/JsonValues.h"
#include "engine/content/SceneWriter.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/spline/PathMesh.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineSpots.h"
#include "game/level/RunnerGenerator.h"
#include "game/level/RunnerObjectGroup.h"
#include "tools/levelgen/TrackLayout.h"
#include <deque>

namespace LevelGen {

using Corvane::RunnerGenerator::RunnerGenerator;
using Corvane::RunnerGenerator::RunnerObjectGroup;
using Engine::GameObject;
using Engine::Vec3;
using nlohmann::json;
namespace Values = Engine::Content::Values;

namespace {

// The JSON form of a template instance that BuildEntry takes, with the placement written as
// content values.
json Placed(const std::string& templateName, Vec3 position, Engine::Quat rotation) {
    return {{"template", templateName}, {"position", Values::Write(position)}, {"rotation", Values::Write(rotation)}};
}

class Build {
public:
    explicit Build(const LevelRecord& record) : m_Record(record), m_Builder("scenes/" + record.name + ".json", nullptr) {}
    // The objects are needed only until their text is written. Discarding them here also covers a
    // Run that ends in an exception.
    ~Build() { m_Builder.Discard(); }

    std::string Run() {
        GameObject* level = m_Builder.BuildEntry(
            {{"template", m_Record.baseTemplate}, {"name", m_Record.name}, {"overrides", m_Record.baseOverrides}}, nullptr,
            m_Record.name);
        for (const json& entry : m_Record.objects) m_Builder.BuildEntry(entry, nullptr, "GameObject");
        // The generator has to be built before the path is shaped, because PathPoints reads its
        // settings from the finished component.
        GameObject* holder = m_Builder.BuildEntry(
            {{"name", "Runner Generator"}, {"components", json::array({GeneratorEntry()})}}, nullptr, "GameObject");
        m_Generator = holder->GetComponent<RunnerGenerator>();
        m_Path = level->GetComponentInChildren<Engine::SplinePath>(true);
        if (!m_Path) Fail("base", "template " + m_Record.baseTemplate + " has no SplinePath");
        // Everything after this line samples the path or reads its last control point, so the
        // points must be set first.
        m_Path->SetControlPoints(PathPoints(*m_Generator));
        WireGenerator(*holder);
        MoveToPathEnd(*level);
        PlaceGroups();
        PlaceScenery();
        // Comes after the last BuildEntry, so references are resolved with all the objects in
        // place.
        m_Builder.ResolveReferences();
        return Engine::Content::SceneFileText(
            Engine::Content::WriteSceneFile(m_Builder.roots(), {{"renderSettings", m_Record.renderSettings}}));
    }

private:
    // Never returns, so callers can use a pointer straight after the check that calls this.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw Engine::ContentError("assets/Levels/" + m_Record.name + ".json", "", field, what);
    }

    // Works on a copy of the record's settings. The type is set last, so it replaces any "type"
    // the record itself has.
    json GeneratorEntry() const {
        json component = m_Record.generator;
        component["type"] = RunnerGenerator::kTypeName;
        return component;
    }

    GameObject* Container(const char* name) { return m_Builder.BuildEntry({{"name", name}}, nullptr, name); }

    // Makes a child of `holder` whose component spreads `count` spots along the level's path.
    Engine::SplineSpots* Spots(GameObject& holder, const char* name, int count) {
        GameObject* go = m_Builder.BuildEntry({{"name", name}, {"components", json::array({{{"type", "SplineSpots"}}})}},
                                              holder.transform(), name);
        auto* spots = go->GetComponent<Engine::SplineSpots>();
        spots->SetPath(m_Path);
        spots->SetCount(count);
        return spots;
    }

    void WireGenerator(GameObject& holder) {
        RunnerGenerator& g = *m_Generator;
        g.m_Path = m_Path;
        // Finds a mesh by the name of its object under the path. A missing object or component
        // gives null, so a template without rails is accepted.
        const auto mesh = [&](const char* name) -> Engine::PathMesh* {
            Engine::Transform* t = m_Path->transform()->Find(name);
            return t ? t->gameObject()->GetComponent<Engine::PathMesh>() : nullptr;
        };
        g.m_MainShape = mesh("Road");
        g.m_LeftCylinder = mesh("Left Rail");
        g.m_RightCylinder = mesh("Right Rail");
        for (Engine::PathMesh* rail : {g.m_LeftCylinder.Get(), g.m_RightCylinder.Get()})
            if (rail) rail->gameObject()->SetActive(g.m_SideBarsActive);
        g.m_VolumeSpots = Spots(holder, "Object Spots", g.m_TotalObjectSpot);
        g.m_EnvironmentVolumeSpots = Spots(holder, "Scenery Spots", g.m_TotalEnvironmentSpot);
        g.m_LevelContainer = Container("Track Objects");
        g.m_EnvironmentContainer = Container("Scenery");
    }

    void PlaceGroups() {
        RunnerGenerator& g = *m_Generator;
        if (!g.m_LevelDifficulty) Fail("generator.m_LevelDifficulty", "no difficulty data");
        const std::vector<Engine::TemplateRef> groups = g.m_LevelDifficulty->GetGroupList();
        std::vector<Engine::SplineSpot> spots;
        // Laid with the same count as the "Object Spots" component, so a spot index means the same
        // place in this list and in m_AssignedSpot.
        Engine::SplineSpots::Lay(*m_Path, g.m_TotalObjectSpot, spots);
        // The namespace has to be written out, because inside this class the plain name means the
        // member function.
        const std::vector<GroupPlacement> placements = LevelGen::PlaceGroups(g, *g.m_LevelDifficulty, groups.size());
        // Groups that found no spot are left out with a warning, and the level is still made. With
        // 12 groups and 10 placements, the message says 2 of 12.
        if (placements.size() < groups.size())
            Engine::Log::Warning("[levelgen] " + m_Record.name + ": " + std::to_string(groups.size() - placements.size()) +
                                                 " of " + std::to_string(groups.size()) + " groups found no spot");
        for (const GroupPlacement& p : placements) {
            // at() throws for an index outside the laid spots instead of reading past the list.
            const Engine::SplineSpot& spot = spots.at(static_cast<size_t>(p.spot));
            GameObject* root =
                m_Builder.BuildEntry(Placed(groups[p.group].name, spot.position, spot.rotation),
                                     g.m_LevelContainer->transform(), "GameObject");
            auto* group = root->GetComponent<RunnerObjectGroup>();
            if (!group) Fail("generator.m_LevelDifficulty", "group template " + groups[p.group].name + " has no RunnerObjectGroup");
            // The spot is assigned before the sync, which then fits the group's objects to the
            // path at the generator's height offset.
            group->m_AssignedSpot = p.spot;
            group->SyncObjectsToVolume(*m_Path, g.m_ObjectOffsetY);
        }
    }

    // Moves the record's end objects to the path's last point and ties the named connection to it.
    // It needs the final control points, and it looks names up from the level's root.
    void MoveToPathEnd(GameObject& level) {
        const PathEnd& end = m_Record.pathEnd;
        // Control points are stored in the path's own space, so the last one is converted to world
        // space before objects are set on it.
        const Vec3 last = m_Path->transform()->TransformPoint(m_Path->controlPoints().back().position);
        for (const std::string& name : end.objects) {
            Engine::Transform* t = level.transform()->Find(name);
            if (!t) Fail("pathEnd.objects", "no " + name + " in template " + m_Record.baseTemplate);
            t->SetPosition(last);
        }
        // The connection is optional: an empty name leaves the template's connections as they are.
        if (end.connection.empty()) return;
        Engine::Transform* t = level.transform()->Find(end.connection);
        auto* connection = t ? t->gameObject()->GetComponent<Engine::SplineConnection>() : nullptr;
        if (!connection) Fail("pathEnd.connection", "no SplineConnection " + end.connection + " in " + m_Record.baseTemplate);
        // Edits a copy and hands it back whole. Only references to this level's path are changed,
        // to the last index, which is 11 for a path of 12 points.
        std::vector<Engine::SplineControlPointRef> points = connection->points();
        for (auto& point : points)
            if (point.path.Get() == m_Path) point.index = m_Path->controlPointCount() - 1;
        connection->SetPoints(std::move(points));
    }

    // Scenery on both sides of every scenery spot, from a shuffled list dealt out in turn; a piece
    // closer than m_ObjectSpace to the one before it on its side is left out.
    void PlaceScenery() {
        RunnerGenerator& g = *m_Generator;
        if (!g.m_EnvironmentData) Fail("generator.m_EnvironmentData", "no scenery data");
        const auto& data = *g.m_EnvironmentData;
        std::vector<Engine::SplineSpot> spots;
        Engine::SplineSpots::Lay(*m_Path, g.m_TotalEnvironmentSpot, spots);
        std::deque<Engine::TemplateRef> deck;
        // An entry here has meaning only once anyOnSide is true for that side, so the first piece
        // on a side has nothing to keep its distance from.
        Vec3 lastOnSide[2];
        bool anyOnSide[2] = {false, false};
        for (const Engine::SplineSpot& spot : spots) {
            const Engine::SplineSample frame = m_Path->SampleAtRelative(spot.relative);
            for (int side = 0; side < 2; ++side) {
                // Refilled only when it has run out, so each entry of one list is placed before
                // the next list is fetched. A list that is still empty ends the work, as there is
                // nothing to place.
                if (deck.empty()) {
                    for (const auto& t : data.GetObjectList()) deck.push_back(t);
                    if (deck.empty()) return;
                }
                // All three numbers are drawn before the distance check, so a piece that is left
                // out uses up as many draws as one that is placed. Moving them below the check
                // would change the levels that a given seed produces.
                const float across = Engine::Random::Range(data.m_PlacementOffsetX.x, data.m_PlacementOffsetX.y);
                const float up = Engine::Random::Range(data.m_PlacementOffsetY.x, data.m_PlacementOffsetY.y);
                const float turn = Engine::Random::Range(0.0f, 360.0f);
                // Side 0 lies against the path's right direction and side 1 along it: an offset of
                // 6 gives -6 and +6.
                const Vec3 at = spot.position + frame.right() * (side == 0 ? -across : across) + frame.up * up;
                // Skipping keeps both the template at the front of the deck and the last position.
                // With a spacing of 10 and pieces at 0, 6 and 12 on a straight line, the one at 6
                // is dropped and the one at 12 is measured from 0, so it stays.
                if (anyOnSide[side] && glm::distance(at, lastOnSide[side]) < data.m_ObjectSpace) continue;
                anyOnSide[side] = true;
                lastOnSide[side] = at;
                // The random turn is applied in the spot's own frame, so the piece spins about the
                // spot's up axis and keeps its tilt.
                const Engine::Quat rotation = spot.rotation * Engine::QuatFromEuler({0, turn, 0});
                GameObject* piece = m_Builder.BuildEntry(Placed(deck.front().name, at, rotation),
                                                         g.m_EnvironmentContainer->transform(), "GameObject");
                // Popped only after the piece is built, since the entry above still reads the name
                // from the front.
                deck.pop_front();
                g.m_SpawnedEnvironments.emplace_back(piece);
            }
        }
    }

    // Held by reference, so the record must outlive the Build. In GenerateLevel the Build is a
    // temporary that ends before the caller's record does.
    const LevelRecord& m_Record;
    Engine::Content::TreeBuilder m_Builder;
    RunnerGenerator* m_Generator = nullptr;
    Engine::SplinePath* m_Path = nullptr;
};

}  // namespace

// The random state is shared by the whole engine, so it is seeded before the Build draws from it.
// This lets the same record and seed repeat the same draws.
std::string GenerateLevel(const LevelRecord& record, uint64_t seed) {
    Engine::Random::InitState(seed);
    return Build(record).Run();
}

}  // namespace LevelGen
