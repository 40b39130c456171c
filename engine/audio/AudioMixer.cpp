/*
 * Keeps a tree of volume groups and works out the gain of each from snapshots and overrides.
 * TransitionTo gives the groups a start and a target level, Advance moves the shared transition
 * clock, and GroupDecibels and GroupGain compute the present level from these whenever asked. A
 * parent must be added before its children, and a group before a parameter is exposed on it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

AudioMixer::AudioMixer()
{
    m_groups.push_back(Group{"Master"});
}

float AudioMixer::DecibelsToGain(float _decibels)
{
    // 0 dB gives 1 and -20 dB gives 0.1; at the mute level or below the gain is exactly 0, which
    // lets GroupGain stop early.
    return _decibels <= MUTE_DECIBELS ? 0.0f : std::pow(10.0f, _decibels / 20.0f);
}

int AudioMixer::AddGroup(std::string _name, std::string_view _parent)
{
    const int parent = _parent.empty() ? MASTER : FindGroup(_parent);
    if (parent < 0 || FindGroup(_name) >= 0)
    {
        Log::Error("AudioMixer.AddGroup: cannot add the group " + _name +
                   (parent < 0 ? " under the unknown group " + std::string(_parent) : ": the name is taken"));
        return -1;
    }
    Group group;
    group.name = std::move(_name);
    group.parent = parent;
    m_groups.push_back(std::move(group));
    return GroupCount() - 1;
}

int AudioMixer::FindGroup(std::string_view _name) const
{
    for (int i = 0; i < GroupCount(); ++i)
        if (m_groups[i].name == _name)
            return i;
    return -1;
}

void AudioMixer::AddSnapshot(std::string _name, const std::map<std::string, float>& _groupDecibels)
{
    for (const auto& [group, decibels] : _groupDecibels)
        if (FindGroup(group) < 0)
            Log::Warning("AudioMixer.AddSnapshot: the snapshot " + _name + " names the unknown group " +
                         group);
    // Unknown groups are kept too, and take effect if a group of that name exists by the time of a
    // transition. Of two snapshots with one name, the first added is used.
    m_snapshots.push_back(Snapshot{std::move(_name), _groupDecibels});
}

bool AudioMixer::HasSnapshot(std::string_view _name) const
{
    return std::any_of(m_snapshots.begin(), m_snapshots.end(),
                       [&](const Snapshot& _snapshot) { return _snapshot.name == _name; });
}

bool AudioMixer::TransitionTo(std::string_view _snapshot, float _seconds)
{
    const auto found = std::find_if(m_snapshots.begin(), m_snapshots.end(),
                                    [&](const Snapshot& _candidate) { return _candidate.name == _snapshot; });
    if (found == m_snapshots.end())
        return false;
    // A transition that starts while another runs starts from where that one got to.
    for (Group& group : m_groups)
    {
        // Must come before toDecibels and the clock change, as SnapshotDecibels reads both. Two
        // seconds from -20 to 0 dB, interrupted after 0.5, restart from -15 dB.
        group.fromDecibels = SnapshotDecibels(group);
        const auto volume = found->groupDecibels.find(group.name);
        // A group the snapshot does not name goes to 0 dB rather than keeping its level.
        group.toDecibels = volume != found->groupDecibels.end() ? volume->second : 0.0f;
    }
    m_currentSnapshot = found->name;
    m_transitionElapsed = 0.0;
    // With zero or negative seconds the targets hold at once.
    m_transitionDuration = std::max(0.0, static_cast<double>(_seconds));
    return true;
}

bool AudioMixer::ExposeParameter(std::string _parameter, std::string_view _group)
{
    const int group = FindGroup(_group);
    if (group < 0)
        return false;
    m_parameters[std::move(_parameter)] = group;
    return true;
}

bool AudioMixer::SetFloat(std::string_view _parameter, float _decibels)
{
    const auto found = m_parameters.find(_parameter);
    if (found == m_parameters.end())
        return false;
    // The override hides the snapshot level but does not stop its transition, so after ClearFloat
    // the group is wherever the transition has got to by then.
    m_groups[found->second].overridden = true;
    m_groups[found->second].overrideDecibels = _decibels;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view _parameter)
{
    const auto found = m_parameters.find(_parameter);
    if (found == m_parameters.end())
        return false;
    m_groups[found->second].overridden = false;
    return true;
}

bool AudioMixer::GetFloat(std::string_view _parameter, float& _decibels) const
{
    const auto found = m_parameters.find(_parameter);
    if (found == m_parameters.end())
        return false;
    // The level in force now, whether it comes from an override or a snapshot.
    _decibels = GroupDecibels(found->second);
    return true;
}

void AudioMixer::Advance(double _seconds)
{
    // A negative step counts as zero, and the clock stops at the duration.
    m_transitionElapsed = std::min(m_transitionDuration, m_transitionElapsed + std::max(0.0, _seconds));
}

float AudioMixer::SnapshotDecibels(const Group& _group) const
{
    if (m_transitionDuration <= 0.0 || m_transitionElapsed >= m_transitionDuration)
        return _group.toDecibels;
    // Moved in decibels, which the ear hears as an even fade; silence counts as -80 dB.
    const float progress = static_cast<float>(m_transitionElapsed / m_transitionDuration);
    // Both ends are raised to the mute level, since an infinite one would spoil the interpolation.
    const float from = std::max(_group.fromDecibels, MUTE_DECIBELS);
    const float to = std::max(_group.toDecibels, MUTE_DECIBELS);
    return from + (to - from) * progress;
}

float AudioMixer::GroupDecibels(int _group) const
{
    // An index outside the groups throws.
    const Group& group = m_groups.at(_group);
    return group.overridden ? group.overrideDecibels : SnapshotDecibels(group);
}

float AudioMixer::GroupGain(int _group) const
{
    float gain = 1.0f;
    // Gains multiply up through the parents: -20 dB inside a group at -20 dB gives 0.1 * 0.1 =
    // 0.01. One muted ancestor silences everything below it.
    for (int group = _group; group >= 0 && gain > 0.0f; group = m_groups[group].parent)
        gain *= DecibelsToGain(GroupDecibels(group));
    return gain;
}

} // namespace Engine
