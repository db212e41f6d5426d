/*
 * Turns the levels of a group into one gain and one pitch factor, multiplying up through the
 * parents on each call, so a change to a parent reaches the groups below it without any update.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/fields/Fields.h"

namespace pw {
namespace {

float DecibelsToGain(float decibels) {
    // -20 gives 0.1 and 0 gives 1; the formula would still give 0.0001 at -80, so that is cut to a
    // true 0.
    return decibels <= AudioMixerGroup::SILENT ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

void AudioMixerGroup::Describe(Fields<AudioMixerGroup>& fields) {
    fields.Add("name", &AudioMixerGroup::m_name);
    fields.Add("parentName", &AudioMixerGroup::m_parentName);
    fields.Add("volume", &AudioMixerGroup::m_volume);
    fields.Add("volumeParameter", &AudioMixerGroup::m_volumeParameter);
    fields.Add("pitchParameter", &AudioMixerGroup::m_pitchParameter);
}

float AudioMixerGroup::GetGain() const {
    const float own = DecibelsToGain(m_volume) * DecibelsToGain(m_snapshotVolume) * DecibelsToGain(m_exposedVolume);
    return m_parent ? own * m_parent->GetGain() : own;
}

float AudioMixerGroup::GetPitch() const {
    return m_parent ? m_exposedPitch * m_parent->GetPitch() : m_exposedPitch;
}

} // namespace pw
