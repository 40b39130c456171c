// Per-platform engine objects: a resolved scene object that is destroyed reads as none, never as a
// dangling object.
#include "PlatformTestDevice.h"
#include "tests/engine/support/EngineFixture.h"

#include "brindell/Platforms/Runtime/OverridableEngineObjectPropertyTypes.h"

using namespace Brindell::Platforms;
using Engine::GameObject;
using ZtTest::PretendDevice;

// Needs the engine fixture because destruction takes effect as frames run.
class OverridableEngineObjects : public EngineFixture
{
};

TEST_F(OverridableEngineObjects, AResolvedSceneObjectReadsAsNoneOnceDestroyed)
{
    PretendDevice device(Platform::Android);
    GameObject* everywhere = GameObject::Create("Everywhere");
    GameObject* android = GameObject::Create("Android");
    OverridableGameObjectProperty property(everywhere);
    property.platformOverrides = std::vector{PlatformWithSubCategory{Platform::Android}};
    // Paired with the platform list by position, so this object belongs to the Android entry.
    property.platformValueOverrides = std::vector<Engine::ObjectRef<GameObject>>{android};
    // This first read resolves the property. The later reads use the kept reference and do not
    // fall back to the default object, although that one still exists.
    EXPECT_EQ(property.Object(), android);
    Engine::Object::Destroy(android);
    RunFrames(1);
    EXPECT_EQ(property.Object(), nullptr) << "resolved once, and the object is gone";
    EXPECT_TRUE(property.Value().IsDestroyed());
}
