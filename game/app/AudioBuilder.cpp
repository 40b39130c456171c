/*
 * Builds one "Audio" object from the configuration, turning the names in its tables into enum
 * values, clips and mixer groups. The manager and effect player come first, then the mixer, the
 * effects table, the voices and, if wanted, the music child. The mixer has to be set before any
 * table is read, because output names are looked up in the current audio system. A wrong name is
 * logged and costs its own entry or link, not the rest of the build.
 */
#include "game/app/AudioBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/app/AudioConfiguration.h"
#include "game/app/AudioManager.h"
#include "game/app/AudioNames.h"
#include "game/app/MusicManager.h"
#include "game/app/SoundEffectManager.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{
namespace
{
// A failed lookup gives -1, which the maximum raises to the master group, so a sound with a wrong
// or missing output is still routed somewhere.
int GroupOf(const std::string& _name)
{
    const Engine::AudioSystem* system = Engine::AudioSystem::Current();
    const int group = system != nullptr ? system->FindGroup(_name) : -1;
    return std::max(group, static_cast<int>(Engine::AudioMixer::MASTER));
}

// Null without an audio system. The table entry is still added, with no clip.
std::shared_ptr<const Engine::AudioClip> ClipAt(const std::string& _path)
{
    Engine::AudioSystem* system = Engine::AudioSystem::Current();
    return system != nullptr ? system->LoadClip(_path) : nullptr;
}
} // namespace

Engine::GameObject* AudioBuilder::Build(const AudioConfiguration* _configuration, Ambiance _ambiance,
                                        bool _withMusic)
{
    Engine::GameObject* root = Engine::GameObject::Create("Audio");
    if (root == nullptr)
        return nullptr;
    auto* manager = root->AddComponent<AudioManager>();
    auto* effects = root->AddComponent<SoundEffectManager>();
    // AudioManager::Start reads these fields, so they must be filled in before it runs.
    manager->soundEffectManager = effects;
    manager->startAmbiance = _ambiance;
    if (_configuration == nullptr)
    {
        Engine::Log::Error(std::string("AudioBuilder.Build: no audio configuration at ") +
                           AudioConfiguration::RESOURCE_PATH + "; the game is silent");
        return root;
    }
    manager->mainAudioMixer = _configuration->mixer;
    // The groups are known to the system before the tables name them.
    if (Engine::AudioSystem* system = Engine::AudioSystem::Current();
        system != nullptr && _configuration->mixer)
        system->SetMixer(_configuration->mixer->Build());

    // Each entry is parsed before its clip is loaded, so an unknown sound costs no loading.
    for (const AudioConfiguration::SoundEntry& entry : _configuration->soundClips)
    {
        SoundClip clip;
        if (!AudioNames::TryParse(entry.name, clip.name))
        {
            Engine::Log::Error("AudioBuilder.Build: the effects table names the unknown sound " + entry.name);
            continue;
        }
        clip.volume = entry.volume;
        clip.pitch = entry.pitch;
        clip.audioClip = ClipAt(entry.clip);
        clip.output = GroupOf(entry.output);
        effects->soundClips.push_back(std::move(clip));
    }
    // At least one voice is made whatever the content says: a count of 0 or -3 gives one voice, 12
    // gives Voice0 to Voice11.
    for (int i = 0; i < std::max(1, _configuration->effectVoiceCount); ++i)
    {
        Engine::GameObject* voice = Engine::GameObject::Create("Voice" + std::to_string(i), root);
        effects->audioSources.push_back(voice->AddComponent<Engine::AudioSource>());
    }

    // The effects are complete at this point, so leaving here gives a scene with sounds and no
    // music.
    if (!_withMusic)
        return root;
    Engine::GameObject* musicObject = Engine::GameObject::Create("Music", root);
    auto* music = musicObject->AddComponent<MusicManager>();
    music->audioSource = musicObject->AddComponent<Engine::AudioSource>();
    music->audioSource->SetOutputGroup(GroupOf(_configuration->musicOutput));
    // A wrong first clip is logged, but the music object and its table are still built.
    if (!AudioNames::TryParse(_configuration->firstLoop, music->firstLoop))
        Engine::Log::Error("AudioBuilder.Build: the first music clip " + _configuration->firstLoop +
                           " is no clip");
    for (const AudioConfiguration::MusicEntry& entry : _configuration->musicLoops)
    {
        MusicLoop loop;
        if (!AudioNames::TryParse(entry.name, loop.name))
        {
            Engine::Log::Error("AudioBuilder.Build: the music table names the unknown clip " + entry.name);
            continue;
        }
        loop.audioClip = ClipAt(entry.clip);
        loop.canLoop = entry.canLoop;
        loop.minLoopCount = entry.minLoopCount;
        loop.maxLoopCount = entry.maxLoopCount;
        loop.loopMaxProbability = entry.loopMaxProbability;
        // An unknown follower is dropped alone: the clip keeps its other transitions, and may end
        // up with none.
        for (const std::string& next : entry.transitionableLoops)
        {
            Loop value{};
            if (AudioNames::TryParse(next, value))
                loop.transitionableLoops.push_back(value);
            else
                Engine::Log::Error("AudioBuilder.Build: the music clip " + entry.name +
                                   " leads to the unknown clip " + next);
        }
        // The loop is moved from, so it must not be read after this line.
        music->musicLoops.push_back(std::move(loop));
    }
    return root;
}

} // namespace Brindell::Zintar2::App
