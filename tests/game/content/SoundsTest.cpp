#include "core/audio/AudioSoundList.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/DataNode.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(Sounds, EveryClipDecodesAndCanBeHeard) {
    constexpr int AUDIBLE = 1000; // of 32767
    const TestWorld world;
    const std::vector<std::string> paths = Resources::List("", ".ogg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto clip = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_TRUE(std::ranges::any_of(clip->Decode(), [](int sample) { return std::abs(sample) > AUDIBLE; })) << path;
    }
}

// Whatever the game plays by name is a field of the list, and a field that is left out plays nothing, without an error.
TEST(Sounds, TheSoundListLeavesNoSoundOut) {
    const TestWorld world;
    ASSERT_TRUE(Resources::Load<AudioSoundList>("Audio/SoundList"));
    const DataNode file = DataNode::Parse(Resources::Read("Audio/SoundList", ".json").value(), "SoundList");
    for (const auto& field : FieldsOf<AudioSoundList>().fields) {
        const DataNode* sound = file.Find(field->Name());
        EXPECT_TRUE(sound && !sound->IsNull()) << field->Name();
    }
}

} // namespace
} // namespace pw
