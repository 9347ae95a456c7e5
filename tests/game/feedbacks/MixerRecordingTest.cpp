/*
 * Records the mixer's output while the booted game runs in stepped time, and judges the samples
 * themselves. One test writes the recording to a WAV file, loads it again and measures the gaps
 * between volleys. The other switches sound off and on through the settings bar and compares the
 * loudest sample each time. Both play the volley template through its sequence.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/WavFile.h"
#include "engine/core/Asset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/feedback/FeedbackSequence.h"
#include "game/core/FindObjectOfType.h"
#include "game/data/PlayerData.h"
#include "game/ui/SettingsBar.h"
#include "tests/game/data/DataFolder.h"
#include "tests/game/feedbacks/WavRecording.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <iostream>

using Engine::AudioModule;

namespace FeedbacksTest {
namespace {

// The real game booted headless, so its sound player and settings are the shipped ones.
struct GameRun {
    // Declared before the harness, which takes its path; members are destroyed in reverse order,
    // so the folder also outlives the harness.
    DataTest::TempFolder data;
    ::Test::Harness h{VR_CONTENT_DIR, 1, data.path.string()};
    GameRun() {
        Engine::SceneManager::LoadScene("Boot");
        // Gives the boot scene a second of frames before a test looks for its objects.
        h.StepSeconds(1);
    }
    static bool SoundOn() { return Corvane::Data::PlayerData::Instance()->m_Data->m_Settings.m_IsSoundOn; }
};

// The largest absolute sample, or 0 for an empty recording. A result of exactly 0 means that no
// sample carried sound.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(MixerRecording, TheVolleySoundPlaysAtTheVolleyCadence) {
    GameRun run;
    Engine::FeedbackSequence* volley = Engine::Instantiate({"Feedbacks/Volley"})->GetComponent<Engine::FeedbackSequence>();
    const double fireRate = 4;  // volleys a second
    AudioModule::Find()->StartRecording();
    for (int shot = 0; shot < 8; ++shot) {
        volley->PlayFeedbacks();
        // Eight volleys 1 / 4 = 0.25 s apart make a recording of about two seconds.
        run.h.StepSeconds(1 / fireRate);
    }
    const std::vector<float> recorded = AudioModule::Find()->StopRecording();

    const std::string path = (std::filesystem::temp_directory_path() / "volleyrun-volley-cadence.wav").string();
    ASSERT_TRUE(WriteWav(path, recorded, AudioModule::kRate));
    std::cout << "mixer output written to " << path << "\n";
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;
    std::string error;
    // The file is read back, so the gaps below are measured in what was written and not in the
    // buffer in memory.
    ASSERT_TRUE(Engine::LoadWav(path, samples, channels, frequency, error)) << error;
    ASSERT_EQ(channels, 2);
    EXPECT_EQ(samples.size(), recorded.size());

    // kRate / 20 is 0.05 s of sound, a fifth of the time between two volleys.
    const std::vector<size_t> onsets = Onsets(samples, channels, AudioModule::kRate / 20);
    ASSERT_EQ(onsets.size(), 8u);
    // Dividing by the rate turns onset distances into seconds. The tolerance is one frame at 60
    // frames a second.
    for (size_t i = 1; i < onsets.size(); ++i)
        EXPECT_NEAR(static_cast<double>(onsets[i] - onsets[i - 1]) / AudioModule::kRate, 1 / fireRate, 1.0 / 60)
            << "volley " << i;
}

TEST(MixerRecording, WithSoundOffInTheSettingsBarTheWholeMixerIsSilent) {
    GameRun run;
    auto* bar = Corvane::Core::Utilities::FindObjectOfType<Corvane::Core::UI::SettingsBar>();
    ASSERT_NE(bar, nullptr);
    auto* source = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
    source->clip = Engine::AssetDatabase::Load<Engine::AudioClip>("Sounds/LevelComplete");
    // Looping keeps the source sounding through the later recordings, so the test can tell muting
    // from stopping.
    source->loop = true;
    source->Play();
    Engine::FeedbackSequence* volley = Engine::Instantiate({"Feedbacks/Volley"})->GetComponent<Engine::FeedbackSequence>();

    // Half a second of the looping source with one volley on top, reduced to its peak.
    auto record = [&] {
        AudioModule::Find()->StartRecording();
        volley->PlayFeedbacks();
        run.h.StepSeconds(0.5);
        return Peak(AudioModule::Find()->StopRecording());
    };
    EXPECT_GT(record(), 0.05f);
    bar->OnClickBtnSound();
    ASSERT_FALSE(GameRun::SoundOn());
    // One frame lets the changed setting take effect before the next recording starts.
    run.h.Step();
    EXPECT_EQ(record(), 0.0f) << "sounds that do not read the setting are silent too";
    EXPECT_TRUE(source->isPlaying()) << "muted, not stopped";
    // The second click turns sound on again; the looping source was never restarted.
    bar->OnClickBtnSound();
    run.h.Step();
    EXPECT_GT(record(), 0.05f);
}

}  // namespace
}  // namespace FeedbacksTest
