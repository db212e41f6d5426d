/*
 * Turns the animations of a glTF file into clips whose channels find their nodes by name. Each
 * channel pairs sorted times with values, which are moved into the game's axes on the way. Broken
 * indices and mismatched keys throw through GltfFile.
 */
#include "engine/render/model/GltfClips.h"

#include "engine/render/model/GltfFile.h"

#include <map>

namespace pw {
namespace {

struct ClipTarget {
    NodeClip::Property property;
    Vec4 toGameAxes;
};

// The factors are multiplied in part by part. A position has its x negated, a rotation the y and z
// of its quaternion, and a scale stays as it is.
const std::map<std::string, ClipTarget> CLIP_TARGETS = {
    {"translation", {NodeClip::Property::POSITION, FromGltf::POINT}},
    {"rotation", {NodeClip::Property::ROTATION, FromGltf::ROTATION}},
    {"scale", {NodeClip::Property::SCALE, Vec4(1)}},
};

NodeClip::Channel ReadChannel(const GltfFile& file, const tinygltf::AnimationSampler& sampler, std::string node,
                              const ClipTarget& target) {
    NodeClip::Channel channel{std::move(node), target.property, sampler.interpolation == "STEP",
                              file.Numbers(sampler.input, 1)};
    const std::vector<Vec4> values = file.Vectors(sampler.output);
    // A spline keeps each value between its two tangents.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    file.Check(values.size() == channel.times.size() * stride && std::ranges::is_sorted(channel.times),
               "the keys of an animation do not match its times");
    // Half the stride skips the first tangent: a spline with two keys has six vectors, of which 1
    // and 4 are kept. With a stride of 1 this starts at 0 and keeps all.
    for (std::size_t index = stride / 2; index < values.size(); index += stride) {
        channel.values.push_back(values[index] * target.toGameAxes);
    }
    return channel;
}

} // namespace

std::vector<NodeClip> ReadClips(const GltfFile& file) {
    std::vector<NodeClip> clips;
    for (const tinygltf::Animation& animation : file->animations) {
        NodeClip& clip = clips.emplace_back(NodeClip{animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (const auto target = CLIP_TARGETS.find(channel.target_path); target != CLIP_TARGETS.end()) {
                clip.channels.push_back(ReadChannel(file, file.At(animation.samplers, channel.sampler),
                                                    file.At(file->nodes, channel.target_node).name, target->second));
                // Numbers() refuses an empty accessor and the times are sorted, so back() exists
                // and is the latest. The clip lasts as long as its longest channel.
                clip.length = std::max(clip.length, clip.channels.back().times.back());
            }
        }
    }
    return clips;
}

} // namespace pw
