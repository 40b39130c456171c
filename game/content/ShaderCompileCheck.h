// Compiles every shader of the content with the driver, off screen, as the game will: a shader the
// driver refuses would leave its material drawn by the built-in one. With no OpenGL to compile with, it
// says so on the log and checks nothing.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class ShaderCompileCheck
{
  public:
    ShaderCompileCheck() = delete;

    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
