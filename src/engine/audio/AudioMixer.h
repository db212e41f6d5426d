#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/resources/Asset.h"

#include <map>
#include <optional>
#include <vector>

namespace pw {

/// Nested groups that sources play through, with named snapshots of their levels and parameters that code can set.
class AudioMixer : public Asset {
public:
    static void Describe(Fields<AudioMixer>& fields);

    /// In the order of the file.
    std::vector<std::shared_ptr<const AudioMixerGroup>> GetGroups() const;
    std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view name) const;

    /// Takes effect at once; groups that the snapshot does not name go back to 0 dB. An unknown name is an error.
    void TransitionTo(const std::string& snapshot);
    /// Empty until the first transition.
    const std::string& GetSnapshot() const { return m_snapshot; }

    /// A volume parameter is in decibels, and a pitch parameter is a factor. False when there is none of that name.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    using Levels = std::map<std::string, float>; // decibels by group

    void OnLoaded(const DataNode& source) override;

    // Shared with the sources, each of which holds one group and needs those above it.
    std::shared_ptr<std::vector<AudioMixerGroup>> m_groups = std::make_shared<std::vector<AudioMixerGroup>>();
    std::vector<AudioMixerGroup> m_authoredGroups;
    std::map<std::string, Levels> m_snapshots;
    std::string m_snapshot;
};

} // namespace pw
