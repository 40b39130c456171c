// The game's own words and its form of address, one of each per language: every language pack is held to the
// glossary kept beside the content tools (tools/glossary.json), so that a level, a track or a twist is called
// the same in every text a player reads, and never by a word that names something else.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class GlossaryCheck
{
  public:
    GlossaryCheck() = delete;

    // Reads the glossary and every language pack of the content directory; each text that breaks the
    // glossary is a problem named by its pack and key.
    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
