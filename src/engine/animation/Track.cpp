/*
 * Turns animation data into keyframes and samples them. Read parses a track from a data node, and
 * From converts a channel of a model's clip; both give each key the easing that leads up to it.
 * Sample finds the two keys around a time and passes the eased fraction to Blend, which also
 * serves for fades between poses. Sample relies on keys that are sorted and not empty, which Read
 * enforces.
 */
#include "engine/animation/Track.h"

#include "engine/fields/Fields.h"

#include <glm/gtx/easing.hpp>

namespace pw {
namespace {

float Linear(float t) {
    return t;
}

// A constant 0 holds the previous key's value until the next key's time, when Sample moves on to
// that key.
float Stepped(float /*t*/) {
    return 0;
}

// The back and elastic curves leave the range 0 to 1, which is why Blend interpolates without
// clamping. The lambdas capture nothing, so they convert to plain function pointers.
constexpr std::pair<std::string_view, Track::Easing> EASINGS[] = {
    {"linear", Linear},
    {"step", Stepped},
    {"in", [](float t) { return glm::quadraticEaseIn(t); }},
    {"out", [](float t) { return glm::cubicEaseOut(t); }},
    {"inOut", [](float t) { return glm::sineEaseInOut(t); }},
    {"inBack", [](float t) { return glm::backEaseIn(t); }},
    {"outBack", [](float t) { return glm::backEaseOut(t); }},
    {"outElastic", [](float t) { return glm::elasticEaseOut(t); }},
    {"outBounce", [](float t) { return glm::bounceEaseOut(t); }},
};

constexpr std::pair<std::string_view, Track::Property> OBJECT_PROPERTIES[] = {
    {"position", Track::Property::POSITION},
    {"rotation", Track::Property::EULER_ANGLES},
    {"scale", Track::Property::SCALE},
    {"active", Track::Property::ACTIVE},
};

Track::Easing ReadEasing(const DataNode& node) {
    for (const auto& [name, easing] : EASINGS) {
        if (name == node.AsText()) {
            return easing;
        }
    }
    node.Fail("unknown easing");
}

Track::Key ReadKey(const DataNode& node) {
    const std::span<const DataNode> parts = node.Items();
    if (parts.size() != 2 && parts.size() != 3) {
        node.Fail("a key is a time, a value and perhaps an easing");
    }
    Track::Key key{parts[0].AsFloat(), Vec4(0), parts.size() == 3 ? ReadEasing(parts[2]) : Linear};
    const DataNode& value = parts[1];
    if (value.Is(DataNode::Kind::BOOL)) {
        key.value.x = value.AsBool() ? 1 : 0;
        // A switch has nothing between off and on, so this replaces even an easing that the key
        // names.
        key.easing = Stepped;
    } else if (value.Is(DataNode::Kind::TEXT)) {
        Color color;
        ReadValue(color, value, {});
        key.value = color.ToVec4();
    } else if (value.Is(DataNode::Kind::NUMBER)) {
        // The number fills all four places, so whichever axis the track picks finds it there.
        key.value = Vec4(value.AsFloat());
    } else if (value.Items().size() > 4) {
        value.Fail("a value has four numbers at most");
    } else {
        // Places that a shorter list does not reach stay 0.
        int index = 0;
        for (const DataNode& number : value.Items()) {
            key.value[index++] = number.AsFloat();
        }
    }
    return key;
}

// Splits a name such as "+position.x": the plus sets isRelative, the last letter gives axis 0, and
// "position" remains to be looked up. Other names are split at the first dot into component and
// field.
void ReadProperty(Track& track, std::string_view text, const DataNode& node) {
    track.isRelative = text.starts_with('+');
    text.remove_prefix(track.isRelative ? 1 : 0);
    if (text.size() > 2 && text[text.size() - 2] == '.') {
        const std::size_t letter = std::string_view("xyzwrgba").find(text.back());
        if (letter == std::string_view::npos) {
            node.Fail("unknown axis");
        }
        // The colour letters follow the four axis letters, so r, at index 4, becomes axis 0, and
        // a, at 7, becomes axis 3.
        track.axis = static_cast<int>(letter % 4);
        text.remove_suffix(2);
    }
    for (const auto& [name, property] : OBJECT_PROPERTIES) {
        if (name == text) {
            track.property = property;
            return;
        }
    }
    // Without a dot, npos + 1 wraps to 0 and both parts become the whole text, so a misspelt
    // object property ends in the failure below unless a type bears that name.
    const std::size_t dot = text.find('.');
    track.component = text.substr(0, dot);
    track.field = text.substr(dot + 1);
    track.property = track.field == "enabled" ? Track::Property::ENABLED : Track::Property::FIELD;
    // Only the part before '#' names the type; the whole key is kept for finding the component.
    const TypeInfo* type = TypeInfo::Find(track.component.substr(0, track.component.find('#')));
    const FieldInfo* field = type ? type->Members().FindField(track.field) : nullptr;
    if (!type || (track.property == Track::Property::FIELD && (!field || field->Width() == 0))) {
        node.Fail("this is not a property that can be animated");
    }
}

} // namespace

Track Track::Read(const DataNode& node) {
    Track track;
    const std::string_view name = node.Key();
    const std::size_t colon = name.find(':');
    track.object = colon == std::string_view::npos ? "" : name.substr(0, colon);
    // Without a colon, npos + 1 is 0, so the whole name is the property and the object stays
    // empty.
    ReadProperty(track, name.substr(colon + 1), node);
    std::ranges::transform(node.Items(), std::back_inserter(track.keys), ReadKey);
    // Equal times are allowed and make a jump: at that very time, Sample already gives the last of
    // those keys.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
        node.Fail("a track needs keys, in order of time");
    }
    return track;
}

Track Track::From(const NodeClip::Channel& channel) {
    // Indexed by the number of NodeClip::Property, so the order here must match that enum.
    static constexpr std::array PROPERTIES{Property::POSITION, Property::ROTATION, Property::SCALE};
    Track track{.object = channel.node, .property = PROPERTIES[static_cast<int>(channel.property)]};
    for (std::size_t index = 0; index < channel.times.size(); ++index) {
        track.keys.push_back({channel.times[index], channel.values[index], channel.isStepped ? Stepped : Linear});
    }
    return track;
}

Vec4 Track::Sample(float time) const {
    // The next key is strictly later than the time and the previous one is not, so their times
    // differ and the fraction is well defined. Linear keys of 0 at time 0 and 10 at time 2 give
    // 2.5 at time 0.5; with "in" the fraction 0.25 is squared, giving 0.625.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? next->value : keys.back().value;
    }
    const Key& previous = *std::prev(next);
    return Blend(previous.value, next->value, next->easing(InverseLerp(previous.time, next->time, time)));
}

Vec4 Track::Blend(Vec4 from, Vec4 to, float t) const {
    if (property == Property::ROTATION) {
        // A quaternion and its negative are the same rotation, so flipping one when the dot
        // product is negative takes the shorter way round. Euler angles skip this, so keys from 0
        // to 720 make two full turns.
        return Normalized(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, t));
    }
    return LerpUnclamped(from, to, t);
}

} // namespace pw
