// The music clips that the music manager chains.
#pragma once

namespace Brindell::Zintar2::App
{

enum class Loop
{
    Intro = 0,
    Loop1 = 1,
    Loop2 = 2,
    Break = 3,
    Outro = 4,
};

} // namespace Brindell::Zintar2::App
