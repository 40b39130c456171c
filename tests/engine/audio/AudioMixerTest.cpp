/*
 * Checks the mixer's arithmetic without playing a sound: how snapshots move the groups' levels,
 * how exposed parameters override them and how gains add up along the group tree. Time passes only
 * through Advance, so a transition can be stopped at an exact point. The last test builds the same
 * kind of mixer from a data definition.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerDefinition.h"

#include <gtest/gtest.h>

using Engine::AudioMixer;

namespace
{
// Master > Sounds, Music; two snapshots that move the buses in opposite ways.
AudioMixer TwoBusMixer()
{
    AudioMixer mixer;
    mixer.AddGroup("Sounds");
    mixer.AddGroup("Music");
    mixer.ExposeParameter("SoundsVolume", "Sounds");
    mixer.ExposeParameter("MusicVolume", "Music");
    mixer.AddSnapshot("Quiet", {{"Sounds", -20.0f}, {"Music", -40.0f}});
    mixer.AddSnapshot("Loud", {{"Sounds", 0.0f}, {"Music", -10.0f}});
    // A time of 0 applies the levels at once, so the tests start from known values.
    mixer.TransitionTo("Quiet", 0.0f);
    return mixer;
}
} // namespace

TEST(AudioMixer, SnapshotsMoveInDecibelsOverTheirTimeAndUnknownOnesChangeNothing)
{
    AudioMixer mixer = TwoBusMixer();
    const int music = mixer.FindGroup("Music");
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(music), -40.0f);
    ASSERT_TRUE(mixer.TransitionTo("Loud", 1.0f));
    mixer.Advance(0.25);
    // A quarter of the way from -40 to -10: -40 + 0.25 * 30 = -32.5. The blend is linear in
    // decibels, not in gain.
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(music), -32.5f);
    // A transition that starts while another runs starts from where that one got to.
    ASSERT_TRUE(mixer.TransitionTo("Quiet", 0.5f));
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(music), -32.5f);
    // Far longer than the 0.5 s transition, which has to stop at its target and not run past it.
    mixer.Advance(10.0);
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(music), -40.0f);
    // Names are case sensitive, and a failed call leaves the current snapshot and levels alone.
    EXPECT_FALSE(mixer.TransitionTo("quiet", 0.0f));
    EXPECT_EQ(mixer.CurrentSnapshot(), "Quiet");
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(music), -40.0f);
}

TEST(AudioMixer, ExposedParametersOverrideTheSnapshotsUntilCleared)
{
    AudioMixer mixer = TwoBusMixer();
    const int sounds = mixer.FindGroup("Sounds");
    ASSERT_TRUE(mixer.SetFloat("SoundsVolume", AudioMixer::MUTE_DECIBELS));
    // The mute level gives a gain of exactly 0, not just a very small one.
    EXPECT_EQ(mixer.GroupGain(sounds), 0.0f);
    // A snapshot change while muted is not heard, but it is where the bus returns to.
    mixer.TransitionTo("Loud", 0.0f);
    EXPECT_EQ(mixer.GroupGain(sounds), 0.0f);
    ASSERT_TRUE(mixer.ClearFloat("SoundsVolume"));
    // Starts at a value the mixer should not return, so a call that wrote nothing would be
    // noticed.
    float decibels = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("SoundsVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, 0.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(sounds), 1.0f);
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
}

TEST(AudioMixer, AVoiceHearsEveryGroupAboveItsOwn)
{
    AudioMixer mixer;
    mixer.AddGroup("Sounds");
    const int clicks = mixer.AddGroup("Clicks", "Sounds");
    mixer.AddSnapshot("Half", {{"Master", -6.0f}, {"Sounds", -6.0f}, {"Clicks", -8.0f}});
    mixer.TransitionTo("Half", 0.0f);
    // Decibels add along the path: -6 - 6 - 8 = -20, a gain of 0.1.
    EXPECT_NEAR(mixer.GroupGain(clicks), AudioMixer::DecibelsToGain(-20.0f), 1e-6f);
    // A name already in use and an unknown parent are both refused with -1.
    EXPECT_EQ(mixer.AddGroup("Clicks"), -1);
    EXPECT_EQ(mixer.AddGroup("Other", "Nowhere"), -1);
}

TEST(AudioMixerDefinition, BuildsTheGroupsParametersAndStartsOnTheFirstSnapshot)
{
    Engine::AudioMixerDefinition definition;
    definition.groups = {{"Sounds", ""}, {"Music", ""}};
    definition.parameters = {{"MusicVolume", "Music"}};
    definition.snapshots = {{"Menu", {{"Music", -3.0f}}}, {"Game", {{"Music", -9.0f}}}};
    AudioMixer mixer = definition.Build();
    // No transition is requested; Build itself puts the first snapshot in force, so Music reads
    // -3.
    EXPECT_EQ(mixer.CurrentSnapshot(), "Menu");
    float decibels = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, -3.0f);
    EXPECT_TRUE(mixer.HasSnapshot("Game"));
}
