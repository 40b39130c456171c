/*
 * Turns the authored lists into a runtime AudioMixer, groups first, because parents and parameters
 * are looked up by group name.
 */
#include "engine/audio/AudioMixerDefinition.h"

#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Log.h"

#include <map>

namespace Engine
{

AudioMixer AudioMixerDefinition::Build() const
{
    AudioMixer mixer;
    // A parent must be listed before its children: AddGroup logs an unknown parent and returns -1,
    // and the loop goes on without that group.
    for (const GroupEntry& group : groups)
        mixer.AddGroup(group.name, group.parent);
    for (const ParameterEntry& parameter : parameters)
        if (!mixer.ExposeParameter(parameter.name, parameter.group))
            Log::Error("AudioMixerDefinition " + Name() + ": the parameter " + parameter.name +
                       " names the unknown group " + parameter.group);
    for (const SnapshotEntry& snapshot : snapshots)
    {
        std::map<std::string, float> volumes;
        // A group listed twice keeps its last volume.
        for (const VolumeEntry& volume : snapshot.volumes)
            volumes[volume.group] = volume.decibels;
        mixer.AddSnapshot(snapshot.name, volumes);
    }
    // Without snapshots every group stays at 0 dB.
    if (!snapshots.empty())
        mixer.TransitionTo(snapshots.front().name, 0.0f);
    return mixer;
}

void AudioMixerDefinition::Register()
{
    AssetTypeRegistry::Register<AudioMixerDefinition>("AudioMixerDefinition");
}

} // namespace Engine
