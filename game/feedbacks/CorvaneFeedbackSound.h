#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackBase.h"
#include <string>
#include <vector>

namespace Corvane::Feedbacks {

// Plays a sound effect, one clip or one drawn from a list, at a random volume and pitch: through the
// global sound event, on one cached source, on a new object that goes when the clip ends, or on the
// first free source of a pool. Silent while the player's sound is off.
class CorvaneFeedbackSound : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackSound)
public:
    enum class PlayMethods { Event = 0, Cached = 1, OnDemand = 2, Pool = 3 };

    void Reflect(Engine::Reflector& r) override;

    // The longest clip it may play; the duration multiplier does not apply.
    float feedbackDuration() const override { return GetDuration(); }

    Engine::Ref<Engine::AudioClip> Sfx;
    std::vector<Engine::Ref<Engine::AudioClip>> RandomSfx;
    PlayMethods PlayMethod = PlayMethods::Event;
    int32_t PoolSize = 10;
    float MinVolume = 1;
    float MaxVolume = 1;
    float MinPitch = 1;
    float MaxPitch = 1;
    Engine::Ref<Engine::AudioMixerGroup> SfxAudioMixerGroup;

    Engine::Ref<Engine::AudioClip> RandomClip;
    Engine::Ref<Engine::AudioSource> CachedAudioSource;
    std::vector<Engine::Ref<Engine::AudioSource>> Pool;
    float Duration = 0;
    Engine::Ref<Engine::AudioSource> TempAudioSource;
    Engine::Ref<Engine::AudioSource> EditorAudioSource;

    virtual Engine::AudioSource* CreateAudioSource(Engine::GameObject* owner, const std::string& objectName);
    virtual float GetDuration() const;
    virtual void PlaySound(Engine::AudioClip* clip, Engine::Vec3 position, float intensity);
    virtual void PlayAudioSource(Engine::AudioSource* source, Engine::AudioClip* clip, float volume, float pitch,
                                 int startSample, Engine::AudioMixerGroup* group);
    virtual Engine::AudioSource* GetAudioSourceFromPool() const;
    // For trying a sound by hand from the debug panel.
    virtual void TestPlaySound();
    virtual void TestStopSound();

protected:
    void OnInitialization(Engine::GameObject* owner) override;
    void OnPlay(Engine::Vec3 position, float intensity) override;
    void OnStop() override;
};

}  // namespace Corvane::Feedbacks

VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackSound::PlayMethods, VR_ENUM_VALUE(Event), VR_ENUM_VALUE(Cached),
        VR_ENUM_VALUE(OnDemand), VR_ENUM_VALUE(Pool));
