/*
 * Reads a clip reference from data, either as a bare text or as a node with both fields.
 */
#include "core/audio/AudioClipReference.h"

#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"

namespace pw {

void AudioClipReference::Describe(Fields<AudioClipReference>& fields) {
    fields.Add("audioClip", &AudioClipReference::audioClip);
    fields.Add("volume", &AudioClipReference::volume);
}

void ReadValue(AudioClipReference& reference, const DataNode& node, const ReadScope& scope) {
    // Text fills the clip alone and leaves the volume as it was, which is 1 in a fresh reference.
    if (node.Is(DataNode::Kind::TEXT)) {
        ReadValue(reference.audioClip, node, scope);
    } else {
        FieldsOf<AudioClipReference>().Read(&reference, node, scope);
    }
}

} // namespace pw
