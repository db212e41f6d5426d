/*
 * Loads a tree of mixer groups and changes their levels while sources play through them. OnLoaded
 * moves the authored groups into the shared vector and links them to their parents by raw pointer,
 * so the vector must not grow or shrink afterwards. TransitionTo and SetFloat then write separate
 * levels into the groups, which count the next time a group is asked for its gain or pitch.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(AudioMixer);

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("groups", &AudioMixer::m_authoredGroups);
    fields.Add("snapshots", &AudioMixer::m_snapshots);
}

std::vector<std::shared_ptr<const AudioMixerGroup>> AudioMixer::GetGroups() const {
    std::vector<std::shared_ptr<const AudioMixerGroup>> groups;
    for (const AudioMixerGroup& group : *m_groups) {
        // The pointer shares ownership of the whole vector while pointing at one element, so a
        // group that is held keeps its parents alive even without the mixer.
        groups.emplace_back(m_groups, &group);
    }
    return groups;
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(*m_groups, name, &AudioMixerGroup::m_name);
    return found != m_groups->end() ? std::shared_ptr<const AudioMixerGroup>(m_groups, &*found) : nullptr;
}

void AudioMixer::TransitionTo(const std::string& snapshot) {
    const auto found = m_snapshots.find(snapshot);
    if (found == m_snapshots.end()) {
        Log::Error("{} has no snapshot \"{}\"", ResourcePath(), snapshot);
        return;
    }
    m_snapshot = snapshot;
    for (AudioMixerGroup& group : *m_groups) {
        const auto level = found->second.find(group.m_name);
        group.m_snapshotVolume = level != found->second.end() ? level->second : 0;
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    // GetFloat also turns away an empty name, which would otherwise match the groups that expose
    // no parameter.
    if (!GetFloat(parameter)) {
        return false;
    }
    for (AudioMixerGroup& group : *m_groups) {
        if (group.m_volumeParameter == parameter) {
            group.m_exposedVolume = value;
        } else if (group.m_pitchParameter == parameter) {
            group.m_exposedPitch = value;
        }
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const AudioMixerGroup& group : *m_groups) {
        if (!parameter.empty() && (group.m_volumeParameter == parameter || group.m_pitchParameter == parameter)) {
            return group.m_volumeParameter == parameter ? group.m_exposedVolume : group.m_exposedPitch;
        }
    }
    return std::nullopt;
}

void AudioMixer::OnLoaded(const DataNode& source) {
    *m_groups = std::move(m_authoredGroups);
    for (auto group = m_groups->begin(); group != m_groups->end(); ++group) {
        // The search ends just before the group itself, so it finds only parents listed earlier
        // and returns the group when there is none. This also rules out cycles, on which GetGain
        // would never end.
        const auto parent = std::ranges::find(m_groups->begin(), group, group->m_parentName, &AudioMixerGroup::m_name);
        if (parent != group) {
            group->m_parent = &*parent;
        } else if (!group->m_parentName.empty()) {
            source.Fail(fmt::format("the parent of \"{}\" must be listed before it", group->m_name));
        }
    }
    for (const auto& [snapshot, levels] : m_snapshots) {
        for (const auto& [name, level] : levels) {
            if (!Lists::Contains(*m_groups, name, &AudioMixerGroup::m_name)) {
                source.Fail(fmt::format(R"(the snapshot "{}" names no group "{}")", snapshot, name));
            }
        }
    }
}

} // namespace pw
