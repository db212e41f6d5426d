#pragma once

#include "engine/fields/Described.h"

#include <string>

namespace pw {

/// A bus of a mixer. Its own level, the snapshot's, an exposed parameter and those of the groups above all multiply.
class AudioMixerGroup {
public:
    /// At this many decibels a level is silence.
    static constexpr float SILENT = -80;

    static void Describe(Fields<AudioMixerGroup>& fields);

    const std::string& Name() const { return m_name; }
    float GetGain() const;
    float GetPitch() const;

private:
    friend class AudioMixer;

    std::string m_name;
    std::string m_parentName;
    float m_volume = 0; // decibels, as are the other two volumes
    std::string m_volumeParameter;
    std::string m_pitchParameter;

    const AudioMixerGroup* m_parent = nullptr;
    float m_snapshotVolume = 0;
    float m_exposedVolume = 0;
    float m_exposedPitch = 1;
};

} // namespace pw
