// The animation controller of a model, chosen per platform.
#include "tests/brindell/Platforms/PlatformTestDevice.h"
#include "tests/engine/support/EngineFixture.h"

#include "brindell/UI/Runtime/Overriders/AnimatorOverrider.h"
#include "engine/scene/GameObject.h"

using namespace Brindell::UI::Overriders;
using Brindell::Platforms::Platform;
using Brindell::Platforms::PlatformWithSubCategory;

class AnimatorOverriders : public EngineFixture
{
  protected:
    // The starting value of Speed tells the controllers apart, so a test can see from the animator
    // which one it was given.
    std::shared_ptr<const Engine::AnimatorController> Controller(const std::string& _name, float _speed)
    {
        return std::make_shared<const Engine::AnimatorController>(
            Engine::AnimatorController{_name, {{"Speed", _speed}}, {}});
    }
};

TEST_F(AnimatorOverriders, ThePlatformsControllerIsGivenOnceAndParametersSetLaterStay)
{
    ZtTest::PretendDevice device(Platform::Android);
    const auto everywhere = Controller("Everywhere", 1.0f);
    const auto phones = Controller("Phones", 2.0f);
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    // The model stays inactive until the overrider is fully configured, so no frame can apply
    // half-set values.
    model->SetActive(false);
    auto* animator = model->AddComponent<Engine::Animator>();
    auto* overrider = model->AddComponent<AnimatorOverrider>();
    overrider->applyOn = OverridePhase::EveryFrame;
    overrider->controlAnimatorController = true;
    overrider->animatorController = Brindell::Platforms::OverridableAnimatorControllerProperty(everywhere);
    // This entry and the one in the value list below belong together: Android gets the phones
    // controller, and the plain value remains for platforms without an entry.
    overrider->animatorController.platformOverrides = std::vector{PlatformWithSubCategory{Platform::Android}};
    overrider->animatorController.platformValueOverrides =
        std::vector<std::shared_ptr<const Engine::AnimatorController>>{phones};
    model->SetActive(true);

    RunFrames(2);
    EXPECT_EQ(animator->GetController(), phones);
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_EQ(animator->GetFloat("Speed"), 2.0f) << "the controller's starting values";
    // These changes stand for what a game does after the controller has arrived. The overrider
    // still runs in each of the next three frames; handing the controller over again would put
    // Speed back to 2 and drop the pending trigger.
    animator->SetFloat("Speed", 5.0f);
    animator->SetTrigger("Jump");
    RunFrames(3);
    EXPECT_EQ(animator->GetFloat("Speed"), 5.0f) << "the same controller is not handed over again";
    EXPECT_TRUE(animator->ConsumeTrigger("Jump"));
}
