/*
 * Turns a play into a clip, a volume and a pitch and hands them to one of four outputs. OnPlay
 * picks the clip, PlaySound draws the numbers and chooses the output, and PlayAudioSource sets up
 * and starts a source. Cached and Pool need OnInitialization to have made their sources first;
 * without them the play ends silently. TempAudioSource carries the source last made or chosen over
 * to OnStop, while the test methods keep theirs apart in EditorAudioSource.
 */
#include "game/feedbacks/CorvaneFeedbackSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/SoundEvent.h"
#include "game/feedbacks/PlayerSettings.h"
#include <algorithm>

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(CorvaneFeedbackSound);
VR_REGISTER_METHOD(CorvaneFeedbackSound, TestPlaySound);
VR_REGISTER_METHOD(CorvaneFeedbackSound, TestStopSound);

namespace {
// A source that waits to be played.
Engine::AudioSource* AddIdleSource(Engine::GameObject* go) {
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}
}  // namespace

void CorvaneFeedbackSound::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("Sfx", Sfx);
    r.Field("RandomSfx", RandomSfx);
    r.Field("PlayMethod", PlayMethod);
    r.Field("PoolSize", PoolSize);
    r.Field("MinVolume", MinVolume);
    r.Field("MaxVolume", MaxVolume);
    r.Field("MinPitch", MinPitch);
    r.Field("MaxPitch", MaxPitch);
    r.Field("SfxAudioMixerGroup", SfxAudioMixerGroup);
}

void CorvaneFeedbackSound::OnInitialization(Engine::GameObject* owner) {
    if (PlayMethod == PlayMethods::Cached) CachedAudioSource = CreateAudioSource(owner, "CachedFeedbackAudioSource");
    if (PlayMethod == PlayMethods::Pool) {
        // Emptied first, so that a second initialization does not double the list. A PoolSize of 0
        // or less leaves it empty, and a pooled play then finds no source.
        Pool.clear();
        for (int32_t i = 0; i < PoolSize; ++i) Pool.emplace_back(CreateAudioSource(owner, "PooledAudioSource" + std::to_string(i)));
    }
}

Engine::AudioSource* CorvaneFeedbackSound::CreateAudioSource(Engine::GameObject* owner, const std::string& objectName) {
    Engine::GameObject* go = Engine::GameObject::Create(objectName, owner->scene());
    go->transform()->SetParent(owner->transform(), false);
    Engine::AudioSource* source = AddIdleSource(go);
    // OnStop acts on TempAudioSource, and PlaySound does not set it in the Cached case, so this
    // assignment is what lets a stop reach the cached source.
    TempAudioSource = source;
    return source;
}

void CorvaneFeedbackSound::OnPlay(Engine::Vec3 position, float intensity) {
    if (!IsSoundOn() || !active) return;
    Engine::AudioClip* clip = Sfx.Get();
    if (!clip) {
        if (RandomSfx.empty()) return;
        // Needs Range to leave out its upper bound: with three clips the index may be 0 to 2, and
        // 3 would read past the end. An empty slot in the list ends the play without a sound.
        RandomClip = RandomSfx[Engine::Random::Range(0, static_cast<int>(RandomSfx.size()))];
        clip = RandomClip.Get();
        if (!clip) return;
    }
    Duration = clip->length();
    PlaySound(clip, position, Intensity(intensity));
}

void CorvaneFeedbackSound::PlaySound(Engine::AudioClip* clip, Engine::Vec3 position, float intensity) {
    float volume = Engine::Random::Range(MinVolume, MaxVolume);
    float pitch = Engine::Random::Range(MinPitch, MaxPitch);
    int startSample = 0;
    if (playingBackwards()) {
        // A negative pitch plays towards the start, so playback has to begin on the last sample:
        // 1000 samples give 999. The cast comes before the subtraction, and max lifts the -1 of an
        // empty clip to 0.
        startSample = std::max(0, static_cast<int>(clip->samples()) - 1);
        pitch = -pitch;
    }
    if (!timing.constantIntensity) volume *= intensity;
    Engine::AudioMixerGroup* group = SfxAudioMixerGroup.Get();
    switch (PlayMethod) {
        case PlayMethods::Event: Engine::SoundEvent::Trigger(clip, group, volume, pitch); break;
        case PlayMethods::Cached: PlayAudioSource(CachedAudioSource.Get(), clip, volume, pitch, startSample, group); break;
        case PlayMethods::OnDemand: {
            // The one case that uses the play's position; cached and pooled sources hang under the
            // owner instead.
            Engine::GameObject* temp = Engine::GameObject::Create("TempAudio");
            temp->transform()->SetPosition(position);
            TempAudioSource = AddIdleSource(temp);
            PlayAudioSource(TempAudioSource.Get(), clip, volume, pitch, startSample, group);
            Engine::Destroy(temp, clip->length());
            break;
        }
        case PlayMethods::Pool:
            TempAudioSource = GetAudioSourceFromPool();
            PlayAudioSource(TempAudioSource.Get(), clip, volume, pitch, startSample, group);
            break;
    }
}

void CorvaneFeedbackSound::PlayAudioSource(Engine::AudioSource* source, Engine::AudioClip* clip, float volume,
                                           float pitch, int startSample, Engine::AudioMixerGroup* group) {
    if (!source) return;
    source->clip = clip;
    source->SetTimeSamples(startSample);
    source->volume = volume;
    source->pitch = pitch;
    source->loop = false;
    if (group) source->outputAudioMixerGroup = group;
    source->Play();
}

// A source is free again as soon as it stops playing, so nothing has to be handed back. When all
// are busy the result is null, and PlayAudioSource then drops the new sound instead of cutting off
// an old one.
Engine::AudioSource* CorvaneFeedbackSound::GetAudioSourceFromPool() const {
    for (const Engine::Ref<Engine::AudioSource>& source : Pool)
        if (Engine::AudioSource* s = source.Get(); s && !s->isPlaying()) return s;
    return nullptr;
}

// Reaches only the source noted last: earlier pooled or on-demand sounds play on, and a play sent
// as an event notes no source.
void CorvaneFeedbackSound::OnStop() {
    if (!IsSoundOn() || !active) return;
    if (Engine::AudioSource* source = TempAudioSource.Get()) source->Stop();
}

float CorvaneFeedbackSound::GetDuration() const {
    if (const Engine::AudioClip* clip = Sfx.Get()) return clip->length();
    // The draw has not happened yet, so the longest clip counts: 1, 3 and 2 seconds give 3, and a
    // list without clips gives 0.
    float longest = 0;
    for (const Engine::Ref<Engine::AudioClip>& clip : RandomSfx)
        if (const Engine::AudioClip* c = clip.Get()) longest = std::max(longest, c->length());
    return longest;
}

// Skips the sound setting, the active flag, intensity and reversed playback, so the clip starts
// from its first sample even where a normal play would be silent.
void CorvaneFeedbackSound::TestPlaySound() {
    Engine::AudioClip* clip = Sfx.Get();
    if (!clip && !RandomSfx.empty()) clip = RandomSfx[Engine::Random::Range(0, static_cast<int>(RandomSfx.size()))].Get();
    if (!clip) {
        Engine::Log::Error(label + " on " + gameObject()->name() + " can't play in editor mode, you haven't set its Sfx.");
        return;
    }
    Engine::GameObject* temp = Engine::GameObject::Create("EditorTestAS_WillAutoDestroy");
    temp->transform()->SetPosition(transform()->position());
    EditorAudioSource = AddIdleSource(temp);
    PlayAudioSource(EditorAudioSource.Get(), clip, Engine::Random::Range(MinVolume, MaxVolume),
                    Engine::Random::Range(MinPitch, MaxPitch), 0, SfxAudioMixerGroup.Get());
    Engine::Destroy(temp, clip->length());
}

void CorvaneFeedbackSound::TestStopSound() {
    if (Engine::AudioSource* source = EditorAudioSource.Get()) source->Stop();
}

}  // namespace Corvane::Feedbacks
