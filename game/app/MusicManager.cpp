/*
 * Keeps one voice playing: once it falls silent, Update picks a clip and PlayLoop starts it,
 * keeping a copy of its entry.
 */
#include "game/app/MusicManager.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

const MusicLoop* MusicManager::FindMusicLoop(Loop _loop) const
{
    const auto found = std::find_if(musicLoops.begin(), musicLoops.end(),
                                    [&](const MusicLoop& _entry) { return _entry.name == _loop; });
    return found != musicLoops.end() ? &*found : nullptr;
}

void MusicManager::Start()
{
    PlayLoop(firstLoop);
    // PlayLoop only zeroes the count, when the clip changes, so the caller counts the start after
    // it.
    ++loopCount;
}

void MusicManager::PlayLoop(Loop _loop)
{
    const MusicLoop* entry = FindMusicLoop(_loop);
    if (entry == nullptr)
    {
        // No entry: the chain ends here and the voice stays silent.
        currentLoop.reset();
        return;
    }
    if (!currentLoop || currentLoop->name != _loop)
        loopCount = 0;
    currentLoop = *entry;
    if (audioSource == nullptr)
        return;
    audioSource->SetLoop(false);
    audioSource->SetClip(entry->audioClip);
    audioSource->Play();
}

void MusicManager::Update()
{
    if (!currentLoop || audioSource == nullptr || audioSource->IsPlaying())
        return;
    const std::function<float()> draw = randomValue ? randomValue : [] { return Engine::Random::Value(); };
    // With a minimum of 2 and a maximum of 4, the clip repeats after start 1, may repeat after 2
    // and 3, and after 4 moves on if it has transitions.
    const Loop next =
        loopCount < currentLoop->minLoopCount
            ? currentLoop->name
            : currentLoop->GetRandomTransitionableLoop(loopCount >= currentLoop->maxLoopCount, draw);
    PlayLoop(next);
    ++loopCount;
}

} // namespace Brindell::Zintar2::App
