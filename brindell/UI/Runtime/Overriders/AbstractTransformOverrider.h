// Base of the overriders of a transform kind: its local scale and local position, the position
// with an extra offset for some languages.
#pragma once

#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "brindell/UI/Runtime/Overriders/AbstractOverrider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Brindell::UI::Overriders
{

// How each transform kind takes and gives its local scale and position.
inline void WriteLocalScale(Engine::Transform& _target, const glm::vec3& _scale)
{
    _target.SetLocalScale(_scale);
}
// The overloads let the template below use one call for both kinds: a Transform is reached through
// its accessors, a RectTransform through its fields.
inline void WriteLocalScale(Engine::UI::RectTransform& _target, const glm::vec3& _scale)
{
    _target.localScale = _scale;
}
inline void WriteLocalPosition(Engine::Transform& _target, const glm::vec3& _position)
{
    _target.SetLocalPosition(_position);
}
inline void WriteLocalPosition(Engine::UI::RectTransform& _target, const glm::vec3& _position)
{
    _target.localPosition = _position;
}
inline glm::vec3 ReadLocalScale(const Engine::Transform& _target)
{
    return _target.GetLocalScale();
}
inline glm::vec3 ReadLocalScale(const Engine::UI::RectTransform& _target)
{
    return _target.localScale;
}
inline glm::vec3 ReadLocalPosition(const Engine::Transform& _target)
{
    return _target.GetLocalPosition();
}
inline glm::vec3 ReadLocalPosition(const Engine::UI::RectTransform& _target)
{
    return _target.localPosition;
}

// Scale and position are switched on separately, and a value whose switch is off is never written,
// so the target keeps what it has.
template <class T, class Host = Engine::UI::UIComponent>
class AbstractTransformOverrider : public AbstractOverrider<T, Host>
{
  public:
    bool controlScale = false;
    Platforms::OverridableVector3Property scale{glm::vec3(1.0f)};
    bool controlLocalPosition = false;
    Platforms::OverridableVector3Property localPosition;
    // While this list is empty the offset is never added.
    std::vector<Internationalization::Language> positionApplicableLanguages;
    // Counts only while controlLocalPosition is on, since it is added to localPosition and not to
    // the target's own position.
    Platforms::OverridableVector3Property l10nLocalPositionOffset;

    // Takes over the target's present scale and position, but leaves both switches and the
    // language list as they are. Without a target the scale falls back to one, not zero, and the
    // position to the origin.
    void Reset() override
    {
        T* target = this->OverridedComponent();
        scale = Platforms::OverridableVector3Property(target != nullptr ? ReadLocalScale(*target)
                                                                        : glm::vec3(1.0f));
        localPosition = Platforms::OverridableVector3Property(target != nullptr ? ReadLocalPosition(*target)
                                                                                : glm::vec3(0.0f));
        l10nLocalPositionOffset = Platforms::OverridableVector3Property(glm::vec3(0.0f));
    }

  protected:
    void ApplySpecifics() override
    {
        T* target = this->OverridedComponent();
        // The base looks for the target again on the next apply as long as none was found.
        if (target == nullptr)
            return;
        if (controlScale)
            WriteLocalScale(*target, scale.Value());
        if (controlLocalPosition)
        {
            // The sum starts from the configured value, not from the target's current position, so
            // repeated applies do not pile up the offset: a base of (10, 0, 0) with an offset of
            // (0, 5, 0) gives (10, 5, 0) every time.
            glm::vec3 position = localPosition.Value();
            if (this->ContainsCurrentLanguage(positionApplicableLanguages))
                position += l10nLocalPositionOffset.Value();
            WriteLocalPosition(*target, position);
        }
    }
};

} // namespace Brindell::UI::Overriders
