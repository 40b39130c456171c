// The banner: a view anchored at a position code, as wide as the screen; it never reloads by itself.
#pragma once

#include "game/app/ads/AbstractAdHandlerOf.h"

namespace Brindell::Zintar2::App
{

class BannerAdHandler : public AbstractAdHandlerOf<Engine::Services::BannerView>
{
  public:
    BannerAdHandler(std::string _adUnit, int _position);

    int position = 1;

    AdType Type() const override { return AdType::Banner; }
    Engine::Services::AdPixelSize Size() const override;
    void Load() override;
    void Show() override;
    // Takes the banner down and reports it closed.
    void Hide() override;
    void Destroy() override;
};

} // namespace Brindell::Zintar2::App
