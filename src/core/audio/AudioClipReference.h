#pragma once

#include "engine/fields/Described.h"

#include <memory>

namespace pw {

class AudioClip;
class DataNode;
struct ReadScope;

/// A sound and how loudly to play it; one without a clip plays nothing. A file can give just the clip's path.
struct AudioClipReference {
    static void Describe(Fields<AudioClipReference>& fields);

    std::shared_ptr<AudioClip> audioClip;
    float volume = 1;
};

void ReadValue(AudioClipReference& reference, const DataNode& node, const ReadScope& scope);

} // namespace pw
