/*
 * Tests the audio managers on a silent audio system whose clock is stepped, so playback times
 * depend on frames run and not on real time. Calls enter through the static audio manager, which
 * passes effects to a small pool of voices and sets volumes and ambiances on the mixer. The music
 * manager is tested apart, as a chain of clips that chooses its successors with a replaceable
 * random source. The final test builds the shipped configuration instead of made-up clips. The
 * audio manager's state is static, so it has to be reset between tests.
 */
#include "game/app/AudioManager.h"
#include "engine/audio/AudioMixerDefinition.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/app/AudioBuilder.h"
#include "game/app/AudioConfiguration.h"
#include "game/app/AudioNames.h"
#include "game/app/MusicManager.h"
#include "game/app/SettingsManager.h"
#include "game/app/SoundEffectManager.h"
#include "tests/engine/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Brindell::Zintar2::App;
using Engine::AudioClip;
using Engine::AudioSource;

namespace
{
// Makes a clip of constant samples, two for each frame. The frame count is cut to a whole number,
// so the length may fall slightly short of the request; Plays allows for that.
std::shared_ptr<const AudioClip> ClipOf(float _seconds)
{
    const auto frames = static_cast<std::size_t>(_seconds * AudioClip::SAMPLE_RATE);
    return AudioClip::FromSamples("clip", std::vector<float>(frames * 2, 0.25f));
}

// The four ambiances put the music at different levels, so reading MusicVolume is enough to tell
// which one is in force.
Engine::AudioMixerDefinition TestMixer()
{
    Engine::AudioMixerDefinition mixer;
    mixer.groups = {{"Sounds", ""}, {"Music", ""}};
    mixer.parameters = {{"SoundsVolume", "Sounds"}, {"MusicVolume", "Music"}};
    mixer.snapshots = {{"MenuAmbiance", {{"Music", -4.0f}}},
                       {"SettingsAmbiance", {{"Music", -12.0f}}},
                       {"GameAmbiance", {{"Music", -8.0f}}},
                       {"RewindAmbiance", {{"Music", -24.0f}}}};
    return mixer;
}

// The audio manager on a silent, stepped audio system, with a pool of three voices and a table of
// effects whose clips have known lengths.
class AudioFixture : public EngineFixture
{
  protected:
    AudioFixture()
    {
        // The static manager and the stored mute choices are cleared before the new manager is
        // created, so it starts unmuted and as the only instance.
        AudioManager::Reset();
        Engine::PlayerPrefs::DeleteAll();
        audio = std::make_unique<Engine::AudioSystem>(application.get());
        audio->Open({.steppedClock = true, .silent = true});
        mixer = TestMixer();
        audio->SetMixer(mixer.Build());
        Engine::GameObject* root = Engine::GameObject::Create("Audio");
        manager = root->AddComponent<AudioManager>();
        // The manager keeps a pointer to the definition, which is why mixer is a member and not a
        // local of this constructor.
        manager->mainAudioMixer = &mixer;
        effects = root->AddComponent<SoundEffectManager>();
        manager->soundEffectManager = effects;
        for (int i = 0; i < 3; ++i)
            effects->audioSources.push_back(
                Engine::GameObject::Create("Voice", root)->AddComponent<AudioSource>());
        const int sounds = audio->FindGroup("Sounds");
        // GiftOpen has no entry here, and the test for a sound without a clip relies on that.
        effects->soundClips = {{Sound::Run, 1.0f, 1.0f, ClipOf(1.0f), sounds},
                               {Sound::ClickDefaultButton, 1.0f, 1.0f, ClipOf(0.2f), sounds},
                               {Sound::BlockExplosion, 1.0f, 1.0f, ClipOf(0.6f), sounds},
                               {Sound::Teleport, 1.0f, 1.0f, ClipOf(0.55f), sounds},
                               {Sound::StarExplosion, 1.0f, 1.0f, ClipOf(0.6f), sounds}};
        // Lets the new components run their start before a test uses them.
        RunFrames(1);
    }
    ~AudioFixture() override
    {
        Engine::PlayerPrefs::DeleteAll();
        AudioManager::Reset();
    }

    AudioSource* Voice(int _index) const { return effects->audioSources[_index]; }
    // Recognises a clip only by its length, within a tenth of a millisecond. BlockExplosion and
    // StarExplosion both last 0.6 s, so it cannot tell those two apart.
    bool Plays(const AudioSource* _voice, float _seconds) const
    {
        return _voice->IsPlaying() && _voice->Clip() != nullptr &&
               std::abs(_voice->Clip()->Length() - _seconds) < 1e-4f;
    }

    std::unique_ptr<Engine::AudioSystem> audio;
    Engine::AudioMixerDefinition mixer;
    AudioManager* manager = nullptr;
    SoundEffectManager* effects = nullptr;
};
} // namespace

// Names must match in case and without extra spaces. A number is accepted even when no sound has
// it: "99" parses to 99, so a successful parse does not prove that the sound exists.
TEST(AudioNames, SoundsAreReadByTheirExactNameOrTheirNumber)
{
    struct Case
    {
        const char* text;
        bool parses;
        int value;
    };
    const Case cases[] = {
        {"Teleport", true, 15},      {"teleport", false, 0}, {"15", true, 15}, {"GiftOpen", true, 16},
        {"BlockExplosion", true, 0}, {"Run ", false, 0},     {"", false, 0},   {"99", true, 99}};
    for (const Case& c : cases)
    {
        Sound sound{};
        EXPECT_EQ(AudioNames::TryParse(c.text, sound), c.parses) << c.text;
        if (c.parses)
        {
            EXPECT_EQ(static_cast<int>(sound), c.value) << c.text;
        }
    }
    EXPECT_EQ(AudioNames::AllSounds().size(), 17u);
    EXPECT_EQ(AudioNames::ExToString(Sound::RunInverse), "RunInverse");
}

TEST_F(AudioFixture, AFullPoolCutsTheVoiceWithTheLeastTimeLeftAndTheFirstOnATie)
{
    AudioManager::PlaySound(Sound::BlockExplosion); // 0.6 s
    AudioManager::PlaySound(Sound::StarExplosion);  // 0.6 s
    AudioManager::PlaySound(Sound::Run);            // 1 s
    RunFrames(3);
    // Both explosions have 0.5 s left: the first voice is cut.
    AudioManager::PlaySound(Sound::Teleport);
    EXPECT_TRUE(Plays(Voice(0), 0.55f));
    EXPECT_TRUE(Plays(Voice(1), 0.6f));
    // Voice 0 has just started Teleport with 0.55 s, voice 1 has 0.5 s left and voice 2 has 0.9 s,
    // so the click takes voice 1.
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    EXPECT_TRUE(Plays(Voice(1), 0.2f));
    EXPECT_TRUE(Plays(Voice(2), 1.0f));
}

// The same sound may hold several voices at once, here 0 and 1, and a stop has to reach both.
// Voice 2 plays another sound and must go on.
TEST_F(AudioFixture, StoppingASoundRewindsEveryVoiceThatPlaysItAndNoOther)
{
    AudioManager::PlaySound(Sound::Run);
    AudioManager::PlaySound(Sound::Run);
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    RunFrames(3);
    AudioManager::StopSound(Sound::Run);
    EXPECT_FALSE(Voice(0)->IsPlaying());
    EXPECT_FALSE(Voice(1)->IsPlaying());
    EXPECT_EQ(Voice(0)->Time(), 0.0f);
    EXPECT_TRUE(Voice(2)->IsPlaying());
    AudioManager::PlaySound(Sound::Run);
    EXPECT_TRUE(Plays(Voice(0), 1.0f));
    EXPECT_EQ(Voice(0)->Time(), 0.0f);
}

// The click lasts 0.2 s and 12 frames are 0.4 s, so voice 0 is free when Run takes it. Had the old
// record stayed, stopping the click would silence Run.
TEST_F(AudioFixture, AVoiceHandedOnIsNoLongerStoppedWithItsOldSoundAndTheRecordsStayBounded)
{
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    RunFrames(12); // the click is over; its voice is free again
    ASSERT_FALSE(Voice(0)->IsPlaying());
    AudioManager::PlaySound(Sound::Run);
    ASSERT_TRUE(Plays(Voice(0), 1.0f));
    AudioManager::StopSound(Sound::ClickDefaultButton);
    EXPECT_TRUE(Voice(0)->IsPlaying());
    // No frame runs during these 200 calls, so no voice finishes by itself. The records must still
    // not outnumber the three voices, or they would grow with every effect played.
    for (int i = 0; i < 200; ++i)
        AudioManager::PlaySound(i % 2 == 0 ? Sound::ClickDefaultButton : Sound::Teleport);
    EXPECT_LE(effects->runnningAudioSources.size(), effects->audioSources.size());
}

TEST_F(AudioFixture, SoundsAreNamedExactlyAndAnUnknownOneHasNoLength)
{
    Engine::LogCapture log;
    AudioManager::PlaySound("Teleport");
    EXPECT_TRUE(Plays(Voice(0), 0.55f));
    AudioManager::PlaySound("teleport");
    EXPECT_TRUE(log.Contains("Cannot parse sound => teleport"));
    // Voice 0 is busy with Teleport, so a new effect would go to voice 1; its silence shows that
    // the misspelt name played nothing.
    EXPECT_FALSE(Voice(1)->IsPlaying());
    EXPECT_FLOAT_EQ(AudioManager::SoundLength(Sound::BlockExplosion), 0.6f);
    EXPECT_EQ(AudioManager::SoundLength(Sound::GiftOpen), 0.0f);
    AudioManager::PlaySound(Sound::GiftOpen);
    EXPECT_FALSE(Voice(1)->IsPlaying());
}

// Unmuting has to return to the level of the active ambiance, -8 dB here, and not to a fixed 0 dB.
TEST_F(AudioFixture, MutingAndUnmutingTheMusicLeavesItAtTheActiveAmbiance)
{
    AudioManager::SetAmbiance(Ambiance::Game, 0.0f);
    float decibels = 0.0f;
    AudioManager::MuteMusic(true);
    ASSERT_TRUE(audio->GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, AudioManager::MUTED_DECIBELS);
    AudioManager::MuteMusic(false);
    audio->GetFloat("MusicVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, -8.0f);
}

// The music starts from -4 dB, the menu's level. Half of the 0.25 s brings it halfway to -24,
// which is -14. The second step goes past the end, and the level stops at the target.
TEST_F(AudioFixture, AnAmbianceMovesTheMixerOverItsDuration)
{
    AudioManager::SetAmbiance(Ambiance::Rewind, 0.25f);
    EXPECT_EQ(AudioManager::CurrentAmbiance(), Ambiance::Rewind);
    EXPECT_EQ(audio->CurrentSnapshot(), "RewindAmbiance");
    float decibels = 0.0f;
    audio->Step(0.125);
    audio->GetFloat("MusicVolume", decibels);
    EXPECT_NEAR(decibels, -14.0f, 0.05f);
    audio->Step(0.2);
    audio->GetFloat("MusicVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, -24.0f);
    // No ambiance has the value 7, so the call must leave the current snapshot in place.
    AudioManager::SetAmbiance(static_cast<Ambiance>(7), 0.0f);
    EXPECT_EQ(audio->CurrentSnapshot(), "RewindAmbiance");
}

// With no stored choice the effects are back at 0 dB after the first frame. Later changes through
// the settings reach the mixer within the call; no frame runs before they are read.
TEST_F(AudioFixture, TheInstanceMutesAtItsStartThenTheStoredChoicesApplyAtOnce)
{
    EXPECT_TRUE(AudioManager::HasInstance());
    float decibels = 0.0f;
    audio->GetFloat("SoundsVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, 0.0f);
    SettingsManager::SetMusicMuted(true);
    EXPECT_TRUE(SettingsManager::IsMusicMuted());
    audio->GetFloat("MusicVolume", decibels);
    EXPECT_EQ(decibels, AudioManager::MUTED_DECIBELS);
    SettingsManager::SetSoundsMuted(true);
    audio->GetFloat("SoundsVolume", decibels);
    EXPECT_EQ(decibels, AudioManager::MUTED_DECIBELS);
    // Muted effects play on, unheard.
    AudioManager::PlaySound(Sound::Run);
    EXPECT_TRUE(Voice(0)->IsPlaying());
}

// The first manager stays the instance, and the newcomer's whole object goes, not just its
// component.
TEST_F(AudioFixture, ASecondManagerRemovesItselfAtItsFirstFrame)
{
    Engine::GameObject* other = Engine::GameObject::Create("OtherAudio");
    other->AddComponent<AudioManager>();
    RunFrames(2);
    EXPECT_EQ(Engine::GameObject::Find("OtherAudio"), nullptr);
    EXPECT_EQ(AudioManager::Instance(), manager);
}

// Without a manager there is no sound or length, but played sounds are still noted, so other code
// can be tested by what it asked for. IsPlaying then answers from that record until StopSound
// clears it. The resets at both ends keep the static record out of other tests.
TEST(AudioManagerWithoutInstance, CallsChangeNothingButAreRecorded)
{
    AudioManager::Reset();
    AudioManager::PlaySound(Sound::Run);
    AudioManager::MuteSounds(true);
    EXPECT_EQ(AudioManager::SoundLength(Sound::Run), 0.0f);
    EXPECT_EQ(AudioManager::PlayedSounds(), std::vector<Sound>{Sound::Run});
    EXPECT_TRUE(AudioManager::IsPlaying(Sound::Run));
    AudioManager::StopSound(Sound::Run);
    EXPECT_FALSE(AudioManager::IsPlaying(Sound::Run));
    AudioManager::Reset();
}

namespace
{
// The music chain over clips of a tenth of a second, each (clip, times in a row) as it starts.
class MusicFixture : public EngineFixture
{
  protected:
    MusicFixture()
    {
        audio = std::make_unique<Engine::AudioSystem>(application.get());
        audio->Open({.steppedClock = true, .silent = true});
        Engine::GameObject* object = Engine::GameObject::Create("Music");
        music = object->AddComponent<MusicManager>();
        music->audioSource = object->AddComponent<AudioSource>();
        music->firstLoop = Loop::Loop1;
    }

    // Watches the music once a frame and notes a clip whenever its name or repeat count changes. A
    // clip of 0.1 s lasts about three frames, so no start is missed. The limit of 1000 frames ends
    // the wait when the chain stops early.
    std::vector<std::pair<Loop, int>> Chain(int _starts)
    {
        std::vector<std::pair<Loop, int>> chain;
        for (int frame = 0; frame < 1000 && static_cast<int>(chain.size()) < _starts; ++frame)
        {
            RunFrames(1);
            if (music->currentLoop &&
                (chain.empty() || chain.back() != std::pair(music->currentLoop->name, music->loopCount)))
                chain.emplace_back(music->currentLoop->name, music->loopCount);
        }
        return chain;
    }

    std::unique_ptr<Engine::AudioSystem> audio;
    MusicManager* music = nullptr;
};
} // namespace

// The entry reads: may loop, at least 2, at most 4, chance 0.5. A draw of 0 always repeats, so
// Loop1 plays four times and then has to move on. Loop2 plays once, and Loop1 returns with its
// count back at 1.
TEST_F(MusicFixture, AClipPlaysItsLeastCountThenFollowsItselfByChanceUpToItsMost)
{
    music->musicLoops = {{Loop::Loop1, ClipOf(0.1f), true, 2, 4, 0.5f, {Loop::Loop2}},
                         {Loop::Loop2, ClipOf(0.1f), false, 1, 1, 0.0f, {Loop::Loop1}}};
    using P = std::pair<Loop, int>;
    music->randomValue = [] { return 0.0f; }; // every draw says "again"
    EXPECT_EQ(Chain(6), (std::vector<P>{{Loop::Loop1, 1},
                                        {Loop::Loop1, 2},
                                        {Loop::Loop1, 3},
                                        {Loop::Loop1, 4},
                                        {Loop::Loop2, 1},
                                        {Loop::Loop1, 1}}));
}

// Because Loop1 may not loop, its chance of 1 and its maximum of 4 have no effect, and it leaves
// after two plays. The draw of 0.99 picks the second of its two transitions. Break lists no
// transition and therefore goes on repeating itself.
TEST_F(MusicFixture, AClipThatMayNotLoopMovesOnAfterItsLeastCount)
{
    music->musicLoops = {{Loop::Loop1, ClipOf(0.1f), false, 2, 4, 1.0f, {Loop::Loop2, Loop::Break}},
                         {Loop::Loop2, ClipOf(0.1f), false, 1, 1, 0.0f, {Loop::Loop1}},
                         {Loop::Break, ClipOf(0.1f), false, 1, 1, 0.0f, {}}};
    using P = std::pair<Loop, int>;
    music->randomValue = [] { return 0.99f; }; // the last transition
    EXPECT_EQ(Chain(5),
              (std::vector<P>{
                  {Loop::Loop1, 1}, {Loop::Loop1, 2}, {Loop::Break, 1}, {Loop::Break, 2}, {Loop::Break, 3}}));
}

// The only transition leads to Outro, which has no entry in the table. The chain ends there in
// silence, so Chain never sees three starts and runs to its frame limit.
TEST_F(MusicFixture, AClipWithoutAnEntryEndsTheChain)
{
    music->musicLoops = {{Loop::Loop1, ClipOf(0.1f), false, 1, 1, 0.0f, {Loop::Outro}}};
    Chain(3);
    EXPECT_FALSE(music->currentLoop.has_value());
    EXPECT_FALSE(music->audioSource->IsPlaying());
}

TEST_F(MusicFixture, TheShippedSoundHasEveryEffectAndStartsItsMusicWithTheIntro)
{
    // Removes the fixture's own music so that only the shipped one plays. The music member dangles
    // from here on, so neither it nor Chain may be used in this test.
    Engine::Object::DestroyImmediate(&music->GetGameObject());
    AudioManager::Reset();
    const AudioConfiguration* configuration = AudioConfiguration::Load();
    ASSERT_NE(configuration, nullptr);
    Engine::LogCapture log;
    Engine::GameObject* root = AudioBuilder::Build(configuration);
    RunFrames(2);
    // front() on an empty list would be undefined, but the streamed message is evaluated only when
    // the check fails, and then there is at least one entry.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_EQ(AudioManager::Instance(), root->GetComponent<AudioManager>());
    // Goes through the full list of sounds, so an effect added to the names without a clip in the
    // configuration fails here by name.
    for (const Sound sound : AudioNames::AllSounds())
        EXPECT_GT(AudioManager::SoundLength(sound), 0.0f) << AudioNames::ExToString(sound);
    const auto* shippedMusic = root->GetComponentInChildren<MusicManager>();
    ASSERT_NE(shippedMusic, nullptr);
    ASSERT_TRUE(shippedMusic->currentLoop.has_value());
    EXPECT_EQ(shippedMusic->currentLoop->name, Loop::Intro);
    EXPECT_TRUE(shippedMusic->audioSource->IsPlaying());
    // Destroys the built objects while the fixture's audio system still exists.
    Engine::Object::DestroyImmediate(root);
}
