// A behaviour attached to a canvas element: enabled on its own, live while both it and its
// element are active, told when that changes, started before its first update.
#pragma once

namespace Engine::UI
{

class UIElement;

class UIComponent
{
  public:
    virtual ~UIComponent() = default;
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    UIElement& Element() const { return *m_element; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool _enabled);
    // Enabled and on an element active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    // After every component's Update of the frame.
    virtual void LateUpdate() {}
    // Once per fixed step of game time, when the interface is told of them.
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

  protected:
    UIComponent() = default;

  private:
    friend class UIElement;
    UIElement* m_element = nullptr;
    bool m_enabled = true;
    bool m_live = false;
    bool m_started = false;
};

} // namespace Engine::UI
