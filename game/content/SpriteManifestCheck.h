// The sprite list (sizes and slicing borders of the pictures) read as the game reads it: a list that is
// cut or malformed leaves every picture drawn at its own size, unsliced.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class SpriteManifestCheck
{
  public:
    SpriteManifestCheck() = delete;

    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
