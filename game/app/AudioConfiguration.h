// The authored sound of the game (class "AudioConfiguration", at "Audio/AudioConfiguration"): the main
// mixer, the effects table, the size of the voice pool and the music chain. Sounds, clips and groups are
// named as text, so the content stays readable and the checker can report a wrong name.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"
#include "engine/audio/AudioMixerDefinition.h"

#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class AudioConfiguration : public Engine::Asset
{
  public:
    static constexpr const char* RESOURCE_PATH = "Audio/AudioConfiguration";

    struct SoundEntry
    {
        std::string name; // a Sound
        std::string clip; // the clip's resource path
        float volume = 1.0f;
        float pitch = 1.0f;
        std::string output; // the mixer group
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("name", name);
            _fields.Field("clip", clip);
            _fields.Field("volume", volume);
            _fields.Field("pitch", pitch);
            _fields.Field("output", output);
        }
    };
    struct MusicEntry
    {
        std::string name; // a Loop
        std::string clip;
        bool canLoop = false;
        int minLoopCount = 1;
        int maxLoopCount = 1;
        float loopMaxProbability = 0.0f;
        std::vector<std::string> transitionableLoops;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("name", name);
            _fields.Field("clip", clip);
            _fields.Field("canLoop", canLoop);
            _fields.Field("minLoopCount", minLoopCount);
            _fields.Field("maxLoopCount", maxLoopCount);
            _fields.Field("loopMaxProbability", loopMaxProbability);
            _fields.Field("transitionableLoops", transitionableLoops);
        }
    };

    Engine::AudioMixerDefinition* mixer = nullptr;
    int effectVoiceCount = 12;
    std::vector<SoundEntry> soundClips;
    std::string musicOutput = "Music";
    std::string firstLoop = "Intro";
    std::vector<MusicEntry> musicLoops;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("mixer", mixer);
        _fields.Field("effectVoiceCount", effectVoiceCount);
        _fields.Field("soundClips", soundClips);
        _fields.Field("musicOutput", musicOutput);
        _fields.Field("firstLoop", firstLoop);
        _fields.Field("musicLoops", musicLoops);
    }

    // The record at RESOURCE_PATH, or null.
    static const AudioConfiguration* Load();
    static void Register();
};

} // namespace Brindell::Zintar2::App
