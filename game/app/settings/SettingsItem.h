// The base of the items of the settings screen.
#pragma once

#include "engine/scene/Component.h"

namespace Brindell::Zintar2::App
{

class SettingsItem : public Engine::Component
{
};

} // namespace Brindell::Zintar2::App
