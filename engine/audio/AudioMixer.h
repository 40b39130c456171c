// The mixer: a tree of groups under "Master", each with a volume in decibels; snapshots that give every
// group a volume and are moved between over a time; exposed parameters that name a group's volume and,
// while set, override what the snapshots say. -80 dB or less is silence.
// Not locked: AudioSystem owns the one that plays and guards it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class AudioMixer
{
  public:
    static constexpr float MUTE_DECIBELS = -80.0f;
    static constexpr int MASTER = 0;

    AudioMixer();

    static float DecibelsToGain(float _decibels);

    // A new group under _parent (Master when empty); its index, or -1 (logged) when the name is taken or
    // the parent unknown.
    int AddGroup(std::string _name, std::string_view _parent = {});
    // The group's index, or -1.
    int FindGroup(std::string_view _name) const;
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    const std::string& GroupName(int _group) const { return m_groups.at(_group).name; }

    // Volumes by group name; a group the snapshot does not name stays at 0 dB in it.
    void AddSnapshot(std::string _name, const std::map<std::string, float>& _groupDecibels);
    bool HasSnapshot(std::string_view _name) const;
    // Starts moving every group toward the snapshot's volumes over _seconds (at once for 0). False, and
    // nothing changes, when there is no such snapshot.
    bool TransitionTo(std::string_view _snapshot, float _seconds);
    // The snapshot last transitioned to (empty before the first).
    const std::string& CurrentSnapshot() const { return m_currentSnapshot; }

    // The parameter names the volume of the group; false when the group is unknown.
    bool ExposeParameter(std::string _parameter, std::string_view _group);
    // Overrides the group's volume until ClearFloat; false for an unknown parameter.
    bool SetFloat(std::string_view _parameter, float _decibels);
    // Gives the group back to the snapshots.
    bool ClearFloat(std::string_view _parameter);
    // The volume in force for the parameter's group.
    bool GetFloat(std::string_view _parameter, float& _decibels) const;

    // Moves transitions on.
    void Advance(double _seconds);
    // The group's own volume in force (its override, else the snapshots' blend).
    float GroupDecibels(int _group) const;
    // The linear gain a voice in the group gets: its volume and every parent's.
    float GroupGain(int _group) const;

  private:
    struct Group
    {
        std::string name;
        int parent = -1;
        float fromDecibels = 0.0f;
        float toDecibels = 0.0f;
        bool overridden = false;
        float overrideDecibels = 0.0f;
    };
    struct Snapshot
    {
        std::string name;
        std::map<std::string, float> groupDecibels;
    };

    float SnapshotDecibels(const Group& _group) const;
    const Group* ParameterGroup(std::string_view _parameter) const;

    std::vector<Group> m_groups;
    std::vector<Snapshot> m_snapshots;
    std::map<std::string, int, std::less<>> m_parameters;
    std::string m_currentSnapshot;
    double m_transitionElapsed = 0.0;
    double m_transitionDuration = 0.0;
};

} // namespace Engine
