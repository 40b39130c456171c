// The authored mixer: its groups, its exposed parameters and its snapshots, as a content record
// (class "AudioMixerDefinition"). Build gives the runtime mixer, moved to the first snapshot.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"
#include "engine/audio/AudioMixer.h"

#include <string>
#include <vector>

namespace Engine
{

// Entries refer to groups by name, not by index, and nothing here checks the names; they are
// resolved only when Build runs.
class AudioMixerDefinition : public Asset
{
  public:
    struct GroupEntry
    {
        std::string name;
        std::string parent; // empty: under Master
        void Transfer(AssetFields& _fields)
        {
            _fields.Field("name", name);
            _fields.Field("parent", parent);
        }
    };
    struct ParameterEntry
    {
        std::string name;
        std::string group;
        void Transfer(AssetFields& _fields)
        {
            _fields.Field("name", name);
            _fields.Field("group", group);
        }
    };
    struct VolumeEntry
    {
        std::string group;
        // 0 dB leaves the level as it is, the same as not listing the group; -80 dB or less
        // silences it.
        float decibels = 0.0f;
        void Transfer(AssetFields& _fields)
        {
            _fields.Field("group", group);
            _fields.Field("decibels", decibels);
        }
    };
    struct SnapshotEntry
    {
        std::string name;
        std::vector<VolumeEntry> volumes;
        void Transfer(AssetFields& _fields)
        {
            _fields.Field("name", name);
            _fields.Field("volumes", volumes);
        }
    };

    std::vector<GroupEntry> groups;
    std::vector<ParameterEntry> parameters;
    // The first entry is the mixer's starting state, so reordering the list changes the levels
    // heard before any transition.
    std::vector<SnapshotEntry> snapshots;

    void Transfer(AssetFields& _fields)
    {
        _fields.Field("groups", groups);
        _fields.Field("parameters", parameters);
        _fields.Field("snapshots", snapshots);
    }

    // Returns a separate mixer and leaves the record unchanged. Giving it to AudioSystem::SetMixer
    // replaces the whole running mixer, including overrides and transitions under way.
    AudioMixer Build() const;
    static void Register();
};

} // namespace Engine
