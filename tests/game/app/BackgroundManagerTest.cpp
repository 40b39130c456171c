// The backdrop's transitions: where they end, where the next one starts, the low-power particle rate and
// what the null renderer sees of it.
#include "tests/brindell/Collections/Definitions/ContentScope.h"
#include "tests/engine/support/EngineFixture.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/app/BackgroundManager.h"
#include "game/levels/definitions/GameContentTypes.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::BackgroundManager;
using Brindell::Zintar2::Definitions::ColorGradient;

namespace
{
// Holds a running application and one built backdrop. Transitions advance only as frames run, so a
// test starts a change, steps time with Run and then reads either the manager's current values or
// the property blocks that the materials receive.
class Backdrop : public EngineFixture
{
  protected:
    Backdrop()
    {
        manager = BackgroundManager::Build();
        RunFrames(1);
    }

    // Sets the colour keys alone, at both ends of the range. The alpha keys keep what a new
    // ColorGradient holds, so two calls with the same colours give gradients that compare equal as
    // a whole.
    static ColorGradient Gradient(const Engine::Color& _start, const Engine::Color& _end)
    {
        ColorGradient gradient;
        gradient.colorKeys = {{0.0f, _start}, {1.0f, _end}};
        return gradient;
    }

    // Seconds of game time, a frame at a time.
    void Run(float _seconds)
    {
        // The cast drops any fraction of a frame and the extra frame makes up for it, so a run
        // isn't shorter than asked. At a rate of 60, 0.25 seconds gives 15 + 1 = 16 frames, and 0
        // seconds still gives one.
        RunFrames(static_cast<int>(_seconds * static_cast<float>(Engine::Application::targetFrameRate)) + 1);
    }

    // Not deleted by the fixture: the pointer only observes what Build created.
    BackgroundManager* manager = nullptr;
};

const Engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
const Engine::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
} // namespace

TEST_F(Backdrop, StartsOnTheMenuDefaultsAndWritesThemToTheGradientImage)
{
    // These three are the values an in-game gradient moves away from: 156 to 136, 0.25 to 0.3 and
    // 1.0 to 0.8. Tests below use 156 and 136 as the two ends of the angle's way.
    EXPECT_FLOAT_EQ(manager->CurrentGradientAngle(), 156.0f);
    EXPECT_FLOAT_EQ(manager->CurrentGradientStartPercent(), 0.25f);
    EXPECT_FLOAT_EQ(manager->CurrentGradientEndPercent(), 1.0f);
    const Engine::MaterialPropertyBlock& values = manager->backgroundImage->PropertyBlock();
    EXPECT_FLOAT_EQ(values.GetFloat("_Angle"), 156.0f);
    EXPECT_EQ(values.GetColor("_StartColor"), manager->defaultGradient.colorKeys[0].color);
    EXPECT_EQ(values.GetColor("_EndColor"), manager->defaultGradient.colorKeys[1].color);
    // The particles take a picture and the default tint.
    EXPECT_NE(manager->backgroundParticles->PropertyBlock().GetTexture("_BaseMap"), nullptr);
    EXPECT_EQ(manager->backgroundParticles->PropertyBlock().GetColor("_BaseColor"),
              manager->defaultParticleColor);
}

TEST_F(Backdrop, AnInGameGradientEndsOnThePlayAngleWithBothGradientsOnTheTarget)
{
    // The last argument picks the in-game targets for angle and percents. The 0.25 is the duration
    // in seconds, so the 0.1 run that follows stops inside the transition.
    manager->ChangeGradient(Gradient(RED, BLUE), 0.25f, true);
    Run(0.1f);
    // Half-way, every value lies between where it started and where it goes.
    EXPECT_GT(manager->CurrentGradientAngle(), 136.0f);
    EXPECT_LT(manager->CurrentGradientAngle(), 156.0f);
    // 0.1 and 0.3 seconds together pass the 0.25 of the transition. From here the values must
    // equal their targets and neither overshoot nor stop just short.
    Run(0.3f);
    EXPECT_FLOAT_EQ(manager->CurrentGradientAngle(), 136.0f);
    EXPECT_FLOAT_EQ(manager->CurrentGradientStartPercent(), 0.3f);
    EXPECT_FLOAT_EQ(manager->CurrentGradientEndPercent(), 0.8f);
    EXPECT_EQ(manager->CurrentGradient(), Gradient(RED, BLUE));
    const Engine::MaterialPropertyBlock& values = manager->backgroundImage->PropertyBlock();
    EXPECT_EQ(values.GetColor("_StartColor"), RED);
    EXPECT_EQ(values.GetColor("_EndColor"), BLUE);
    EXPECT_FLOAT_EQ(values.GetFloat("_EndPercent"), 0.8f);
    // The next transition starts from there.
    manager->ChangeGradient(Gradient(GREEN, GREEN), 0.25f, false);
    // Without the in-game flag the angle heads back from 136 to 156. Both bounds matter: a
    // transition that began at 156 would fail the first, and one that had not moved from 136 would
    // fail the second.
    Run(0.05f);
    EXPECT_LT(manager->CurrentGradientAngle(), 156.0f);
    EXPECT_GT(manager->CurrentGradientAngle(), 136.0f);
}

TEST_F(Backdrop, ASecondParticleTintStartsFromWhereTheFirstStarted)
{
    // A copy, since the current tint changes while the frames run.
    const Engine::Color start = manager->CurrentParticleColor();
    manager->ChangeParticleColor(RED, 0.25f);
    Run(0.1f);
    // Interrupts the first tint 0.1 seconds into its 0.25, so red is never reached and must not
    // become the previous colour.
    manager->ChangeParticleColor(BLUE, 0.25f);
    // Only a finished transition moves the starting point.
    EXPECT_EQ(manager->PreviousParticleColor(), start);
    // Long enough for the second tint to finish. Current and previous then agree on blue, and the
    // next tint would start there.
    Run(0.4f);
    EXPECT_EQ(manager->CurrentParticleColor(), BLUE);
    EXPECT_EQ(manager->PreviousParticleColor(), BLUE);
    EXPECT_EQ(manager->backgroundParticles->PropertyBlock().GetColor("_BaseColor"), BLUE);
    // The tint is the shader's: the particles themselves stay white.
    EXPECT_EQ(manager->backgroundParticles->startColor, Engine::Color::White());
}

TEST_F(Backdrop, AGradientChangeBlendsTheAlphaKeysLikeTheColourKeys)
{
    ColorGradient from;
    from.colorKeys = {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}};
    from.alphaKeys = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    // A duration of 0 reaches the target within the call, so no frame is needed before the next
    // transition takes these keys as its start.
    manager->ChangeGradient(from, 0.0f, false);
    ColorGradient to = from;
    // The first key changes in both position (0 to 0.5) and alpha (1 to 0). The second keeps its
    // position and only fades from 1 to 0.5, which shows that an unchanged position stays put.
    to.alphaKeys = {{0.5f, 0.0f}, {1.0f, 0.5f}};
    manager->ChangeGradient(to, 1.0f, false);
    Run(0.5f);
    const auto& halfway = manager->CurrentGradient().alphaKeys;
    ASSERT_EQ(halfway.size(), 2u);
    // Every key is mixed by the same share of the way, positions and values alike.
    const float share = halfway[0].time / 0.5f;
    // The bounds are wide on purpose: they only ask that the blend is under way. The strict part
    // is below, where the other values must fit the share read from the first key's position.
    EXPECT_GT(share, 0.1f);
    EXPECT_LT(share, 0.9f);
    // If the first key stands at 0.25, the share is 0.25 / 0.5 = 0.5, and the alphas must be 1 -
    // 0.5 = 0.5 here and 1 - 0.25 = 0.75 for the second key.
    EXPECT_NEAR(halfway[0].alpha, 1.0f - share, 1e-4f);
    EXPECT_NEAR(halfway[1].alpha, 1.0f - 0.5f * share, 1e-4f);
    EXPECT_FLOAT_EQ(halfway[1].time, 1.0f);
    // Brings the total past the one second of the transition, after which the keys must equal the
    // target's exactly.
    Run(0.6f);
    EXPECT_EQ(manager->CurrentGradient().alphaKeys, to.alphaKeys);
}

TEST_F(Backdrop, TheVeilTintsTheGradientAndTheParticlesAlike)
{
    const Engine::Color veil{0.1f, 0.0f, 0.2f, 0.6f};
    // With no duration the veil is in both property blocks when the call returns; no frame runs
    // before they are read.
    manager->ChangeVeil(veil, 0.0f);
    EXPECT_EQ(manager->backgroundImage->PropertyBlock().GetColor("_VeilColor"), veil);
    EXPECT_EQ(manager->backgroundParticles->PropertyBlock().GetColor("_VeilColor"), veil);
    manager->ChangeVeil(Engine::Color::Clear(), 0.25f);
    Run(0.4f);
    EXPECT_EQ(manager->backgroundImage->PropertyBlock().GetColor("_VeilColor"), Engine::Color::Clear());
}

TEST_F(Backdrop, LowPowerModeThinsTheParticlesOnlyOnceItIsReported)
{
    const float authored = manager->backgroundParticles->rateOverTime;
    EXPECT_FLOAT_EQ(authored, 10.0f);
    // Raise reaches the manager at once: the new rate is read without a frame in between. Low
    // power leaves a fifth of the authored rate, 10 to 2.
    Brindell::Platforms::FPSProfiler::OnLowPowerModeChanged().Raise(true);
    EXPECT_FLOAT_EQ(manager->backgroundParticles->rateOverTime, 2.0f);
    // Leaving low power must give back the full authored rate and not a value derived from the
    // thinned one.
    Brindell::Platforms::FPSProfiler::OnLowPowerModeChanged().Raise(false);
    EXPECT_FLOAT_EQ(manager->backgroundParticles->rateOverTime, 10.0f);
}

// The collections' content, with its background collectibles for the draw.
class RandomBackdrop : public Backdrop
{
  protected:
    // The base and the members are constructed before this body runs: the manager is built first,
    // then the content scope opens, and the types are registered last.
    RandomBackdrop() { Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll(); }

    ZtTest::ContentScope content{"collections"};
};

TEST_F(RandomBackdrop, ARandomBackdropDrawsItsColoursFromTheList)
{
    // Opened before the first draw so that messages from both draws are held.
    Engine::LogCapture log;
    manager->RandomizeBackground();
    Run(0.4f);
    // Again and again, as the test controller asks, without a complaint of the seeded generator.
    manager->RandomizeBackground();
    // The run has to outlast the transition: a colour caught in the middle of a blend would match
    // no entry of the list.
    Run(0.4f);
    EXPECT_FALSE(log.Contains("SeededRandomizer Child must be"));
    const std::vector<ColorGradient::AlphaKey> opaque = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    EXPECT_EQ(manager->CurrentGradient().alphaKeys, opaque);
    const std::vector<Engine::Color> allowed = {{0, 0, 0, 1}, {0, 0, 1, 1},
                                                {0, 1, 0, 1}, {1, 0, 0, 1},
                                                {1, 0, 1, 1}, {1.0f, 0.92156863f, 0.015686275f, 1.0f}};
    // Compares red, green and blue only, because both sides get the same alpha first. A tint of
    // {1, 0, 0, 0.5} thus matches the listed {1, 0, 0, 1}. The colours are taken by value, so
    // neither the manager's nor the list's are altered.
    const auto listed = [&](Engine::Color _color, float _alpha)
    {
        _color.a = _alpha;
        for (Engine::Color candidate : allowed)
        {
            candidate.a = _alpha;
            if (candidate == _color)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(listed(manager->CurrentParticleColor(), 0.5f));
    // Checked on its own, since the lookup above overwrites the alpha it is given.
    EXPECT_FLOAT_EQ(manager->CurrentParticleColor().a, 0.5f);
    // Stops the test on a wrong count; with no keys at all the loop below would pass without
    // checking anything.
    ASSERT_EQ(manager->CurrentGradient().colorKeys.size(), 2u);
    for (const auto& key : manager->CurrentGradient().colorKeys)
        EXPECT_TRUE(listed(key.color, 1.0f));
    // A random backdrop keeps the menu angle, not the in-game 136.
    EXPECT_FLOAT_EQ(manager->CurrentGradientAngle(), 156.0f);
}

TEST_F(Backdrop, TheNullRendererSeesTheGradientPassAndTheParticlesBehindTheScene)
{
    // Particles are born over the screen from the start, so that the first frame is never bare.
    EXPECT_GT(manager->backgroundParticles->AliveCount(), 50);
    Engine::Renderer renderer;
    renderer.BeginFrame(1280, 720);
    Engine::SceneRenderer::Draw(renderer, Engine::Camera{}, Scenes());
    // The records are indexed below, so fewer than two must end the test here. More are allowed,
    // as only the first two belong to the backdrop.
    ASSERT_GE(renderer.Records().size(), 2u);
    // Records stand in the order of drawing: the gradient covers the screen first, and the
    // particles are drawn over it.
    EXPECT_EQ(renderer.Records()[0].kind, Engine::DrawKind::FullScreen);
    EXPECT_EQ(renderer.Records()[0].material, "BackgroundGradient");
    EXPECT_EQ(renderer.Records()[1].kind, Engine::DrawKind::Screen);
    EXPECT_EQ(renderer.Records()[1].material, "BackgroundParticles");
    // Each particle is a quad of two triangles, so 60 living ones would give 120. No frame runs
    // between the draw and this count, so both see the same particles.
    EXPECT_EQ(renderer.Records()[1].triangles, 2u * manager->backgroundParticles->AliveCount());
}

TEST_F(Backdrop, ASecondBackdropIsRefusedAndLogged)
{
    Engine::LogCapture log;
    // Build still returns an object when one exists already, so a non-null result does not mean it
    // became the active backdrop. Only Instance tells, and it stays with the first.
    BackgroundManager* second = BackgroundManager::Build();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(log.Contains("Can't have multiple instances of BackgroundManager"));
    EXPECT_EQ(BackgroundManager::Instance(), manager);
}
