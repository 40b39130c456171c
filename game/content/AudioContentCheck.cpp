/*
 * Loads the audio configuration, builds its mixer and compares its two tables with the values the
 * code plays from, in both directions: a row must name a known value, and each known value must
 * have a row. Run finds an audio device and hands it to one AudioPass, which goes on after a bad
 * row so that one run shows the others too. Mixer has to come first, since Effects and Music look
 * their groups up in the mixer it builds. Findings are filed under the path of the audio
 * configuration.
 */
#include "game/content/AudioContentCheck.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/app/AudioConfiguration.h"
#include "game/app/AudioManager.h"
#include "game/app/AudioNames.h"

#include <memory>
#include <set>

namespace Brindell::Zintar2::Content
{
namespace
{
using App::AudioConfiguration;
using App::AudioNames;

class AudioPass
{
  public:
    AudioPass(ContentReport& _report, Engine::AudioSystem& _system) : report(_report), system(_system) {}

    void Problem(const std::string& _message)
    {
        report.problems.push_back({AudioConfiguration::RESOURCE_PATH, "", _message});
    }

    void Run()
    {
        const AudioConfiguration* configuration = nullptr;
        {
            // The errors are read before the null test below, so a failed load gives its causes as
            // well as the line about silence.
            Engine::LogCapture capture;
            configuration = AudioConfiguration::Load();
            for (const std::string& error : capture.Errors())
                Problem("while loading: " + error);
        }
        if (configuration == nullptr)
        {
            Problem("no audio configuration: the game would be silent");
            return;
        }
        Mixer(*configuration);
        Effects(*configuration);
        Music(*configuration);
    }

  private:
    void Mixer(const AudioConfiguration& _configuration)
    {
        if (_configuration.mixer == nullptr)
        {
            Problem("no mixer");
            return;
        }
        mixer = _configuration.mixer->Build();
        for (const App::Ambiance ambiance :
             {App::Ambiance::Menu, App::Ambiance::Settings, App::Ambiance::Game, App::Ambiance::Rewind})
            if (!mixer.HasSnapshot(AudioNames::SnapshotName(ambiance)))
                Problem("the mixer has no snapshot " + AudioNames::SnapshotName(ambiance));
        // Only filled to satisfy the call: the check asks whether the parameter exists, not what
        // its value is.
        float decibels = 0.0f;
        for (const char* parameter :
             {App::AudioManager::SOUNDS_VOLUME_PARAMETER, App::AudioManager::MUSIC_VOLUME_PARAMETER})
            if (!mixer.GetFloat(parameter, decibels))
                Problem(std::string("the mixer exposes no parameter ") + parameter);
    }

    // An empty group name is accepted without a lookup; for other names a negative index means
    // that the mixer has no such group.
    void Group(const std::string& _group, const std::string& _owner)
    {
        if (!_group.empty() && mixer.FindGroup(_group) < 0)
            Problem(_owner + " plays into the unknown mixer group " + _group);
    }

    void Clip(const std::string& _path, const std::string& _owner)
    {
        // CheckClip writes its reason here when it returns false, and the reason becomes the end
        // of the message.
        std::string problem;
        if (_path.empty())
            Problem(_owner + " names no clip");
        else if (!system.CheckClip(_path, problem))
            Problem(_owner + ": the clip " + _path + " " + problem);
    }

    void Effects(const AudioConfiguration& _configuration)
    {
        if (_configuration.effectVoiceCount < 1)
            Problem("the effects need at least one voice");
        // Sounds that have a valid row. A row with an unknown name is not entered, so the sound it
        // was meant for is also reported as missing below, unless another row names it.
        std::set<App::Sound> listed;
        for (const auto& entry : _configuration.soundClips)
        {
            App::Sound sound{};
            // Written as names in the content, so a number or a wrong case is a slip.
            if (!AudioNames::TryParse(entry.name, sound) || AudioNames::ExToString(sound) != entry.name)
            {
                Problem("the effects table names the unknown sound " + entry.name);
                continue;
            }
            listed.insert(sound);
            Clip(entry.clip, "the sound " + entry.name);
            Group(entry.output, "the sound " + entry.name);
        }
        for (const App::Sound sound : AudioNames::AllSounds())
            if (!listed.contains(sound))
                Problem("the effects table has no entry for the sound " + AudioNames::ExToString(sound));
    }

    void Music(const AudioConfiguration& _configuration)
    {
        Group(_configuration.musicOutput, "the music");
        // Kept as names rather than values, because firstLoop is a name too and is looked up here
        // at the end.
        std::set<std::string> listed;
        for (const auto& entry : _configuration.musicLoops)
        {
            App::Loop loop{};
            if (!AudioNames::TryParse(entry.name, loop) || AudioNames::ExToString(loop) != entry.name)
            {
                Problem("the music table names the unknown clip " + entry.name);
                continue;
            }
            listed.insert(entry.name);
            Clip(entry.clip, "the music clip " + entry.name);
            // For example, 1 to 1 and 2 to 4 pass, while 0 to 3 and 3 to 2 are reported.
            if (entry.minLoopCount < 1 || entry.maxLoopCount < entry.minLoopCount)
                Problem("the music clip " + entry.name + " needs 1 <= minLoopCount <= maxLoopCount");
            if (entry.transitionableLoops.empty())
                Problem("the music clip " + entry.name + " leads nowhere, so it would repeat for ever");
            for (const std::string& next : entry.transitionableLoops)
            {
                App::Loop value{};
                if (!AudioNames::TryParse(next, value) || AudioNames::ExToString(value) != next)
                    Problem("the music clip " + entry.name + " leads to the unknown clip " + next);
            }
        }
        for (const App::Loop loop : AudioNames::AllLoops())
            if (!listed.contains(AudioNames::ExToString(loop)))
                Problem("the music table has no entry for " + AudioNames::ExToString(loop));
        if (!listed.contains(_configuration.firstLoop))
            Problem("the music starts with " + _configuration.firstLoop + ", which the table does not hold");
    }

    ContentReport& report;
    Engine::AudioSystem& system;
    Engine::AudioMixer mixer;
};
} // namespace

void AudioContentCheck::Run(ContentReport& _report)
{
    // Decoding needs a device: the running one, or a silent one for the check alone.
    std::unique_ptr<Engine::AudioSystem> own;
    Engine::AudioSystem* system = Engine::AudioSystem::Current();
    if (system == nullptr)
    {
        // Owned by a variable of the whole function, because AudioPass keeps only a reference and
        // needs the device until its Run returns.
        own = std::make_unique<Engine::AudioSystem>();
        own->Open({.steppedClock = true, .silent = true});
        system = own.get();
    }
    AudioPass(_report, *system).Run();
}

} // namespace Brindell::Zintar2::Content
