#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EventPayload.h"
#include "game/core/ShownNumber.h"
#include <string>

namespace Engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace Engine

namespace Corvane::Game {

class RunnerEndingGenerator;

// The marker at the furthest ending platform reached so far, labelled with its distance. It shows the
// earlier runs' record until the finish line, then follows the record as this run improves it.
class HighScoreController : public Engine::Component {
    VR_COMPONENT(HighScoreController)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Active();
    void Deactive();
    // Eases the marker toward the record's platform and labels it.
    void CheckHighScore();
    // "30.0" for platform 3: ten metres a platform, one decimal.
    static std::string GetPrettyHighScoreValue(float highScoreLength);

    Engine::Ref<Engine::GameObject> m_Container;
    Engine::Ref<Engine::TextLabel> HighScoreText;
    Engine::Ref<RunnerEndingGenerator> m_RunnerEndingGenerator;
    bool touchFinish = false;
    bool runnerStarted = false;

private:
    void OnFinish(const Managers::EventPayload* _params);
    // Shown while there is a record and a platform to stand at (an earlier level may have had more).
    void ShowByRecord();
    bool Shown() const;
    // The platform of the record, or null.
    const Engine::Transform* RecordPlatform() const;
    void SetLabel();

    Core::Data::ShownNumber m_ShownRecord;
};

}  // namespace Corvane::Game
