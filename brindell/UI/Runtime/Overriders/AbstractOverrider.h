// Base of the overriders: a component beside the one it adjusts (or aimed at another), writing
// per-platform values into it once at start or in every frame, physics step or late update.
// Host is the kind of component it is: an interface component, or a scene component.
#pragma once

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/Language.h"
#include "brindell/UI/Runtime/Overriders/OverridePhase.h"
#include "engine/ui/UIComponent.h"

#include <algorithm>
#include <vector>

namespace Brindell::UI::Overriders
{

template <class T, class Host = Engine::UI::UIComponent> class AbstractOverrider : public Host
{
  public:
    OverridePhase applyOn = OverridePhase::AtStart;
    T* alternativeTargetComponent = nullptr;

    bool HasBeenAppliedAtLeastOnce() const { return m_hasBeenAppliedAtLeastOnce; }

    T* OverridedComponent()
    {
        if (alternativeTargetComponent != nullptr)
            return alternativeTargetComponent;
        if (overridedComponent == nullptr)
            overridedComponent = FindTargetOnSameObject();
        return overridedComponent;
    }

    void Apply()
    {
        ApplySpecifics();
        m_hasBeenAppliedAtLeastOnce = true;
    }

    // What the authoring tools run when the overrider is added: its values become the target's.
    virtual void Reset() {}

    static bool ContainsCurrentLanguage(const std::vector<Internationalization::Language>& _languages)
    {
        return std::find(_languages.begin(), _languages.end(),
                         Internationalization::I18n::CurrentLanguage()) != _languages.end();
    }

    void Start() override
    {
        this->SetEnabled(applyOn != OverridePhase::AtStart);
        if (applyOn == OverridePhase::AtStart)
            Apply();
    }
    void Update() override
    {
        if (applyOn == OverridePhase::EveryFrame)
            Apply();
    }
    void FixedUpdate() override
    {
        if (applyOn == OverridePhase::EveryPhysicsStep)
            Apply();
    }
    void LateUpdate() override
    {
        if (applyOn == OverridePhase::AfterEveryFrame)
            Apply();
    }

  protected:
    // Writes the values; a missing target means nothing is written.
    virtual void ApplySpecifics() = 0;
    virtual T* FindTargetOnSameObject() = 0;

    T* overridedComponent = nullptr;

  private:
    bool m_hasBeenAppliedAtLeastOnce = false;
};

} // namespace Brindell::UI::Overriders
