/*
 * Ties the managers it owns to the stages of the application's frame through callbacks that
 * capture this object, so the application must outlive it. Physics has no stage here: it steps
 * whenever the scene manager raises its fixed step.
 */
#include "engine/runtime/FrameLoop.h"

#include "engine/core/Time.h"

namespace Engine
{

FrameLoop::FrameLoop(Application& _application) : m_application(_application)
{
    m_fixedStep = m_scenes.OnFixedStep.Subscribe([this] { m_physics.Step(Time::fixedDeltaTime); });
    m_callbacks.push_back(
        m_application.AddFrameCallback(FrameStage::Update, [this] { m_scenes.RunUpdate(); }));
    m_callbacks.push_back(
        m_application.AddFrameCallback(FrameStage::Routines, [this] { m_scenes.GetRoutines().Advance(); }));
    m_callbacks.push_back(m_application.AddFrameCallback(FrameStage::Tweens, [this] { m_tweens.Advance(); }));
    m_callbacks.push_back(
        m_application.AddFrameCallback(FrameStage::LateUpdate, [this] { m_scenes.RunLateUpdate(); }));
    m_callbacks.push_back(m_application.AddFrameCallback(FrameStage::EndOfFrame, [this]
                                                         { m_scenes.GetRoutines().AdvanceEndOfFrame(); }));
    m_callbacks.push_back(
        m_application.AddFrameCallback(FrameStage::Destruction, [this] { m_scenes.ProcessDestroyed(); }));
}

// The members are destroyed after this body, so the callbacks that reach into them have to be
// removed first.
FrameLoop::~FrameLoop()
{
    for (SubscriptionId id : m_callbacks)
        m_application.RemoveFrameCallback(id);
}

} // namespace Engine
