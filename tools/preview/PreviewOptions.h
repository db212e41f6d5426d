#pragma once

#include "base/math/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw {

/// Where the preview's own camera stands. What is left out is chosen so that the subject fills the picture.
struct Framing {
    std::optional<Vec3> eye;
    std::optional<Vec3> target;
    std::optional<Vec2> orbit; // degrees round from the front towards the right side, and above the horizon
    std::optional<float> fieldOfView;
    std::optional<float> zoom;
    std::string focus;

    bool IsGiven() const { return eye || target || orbit || fieldOfView || zoom || !focus.empty(); }
};

/// What one picture shows.
struct Subject {
    std::string resource;
    std::string state;
    float time = 0;
    std::string lighting;
};

/// The command line. The sheet has a picture for each resource, state, time and lighting.
struct PreviewOptions {
    std::vector<std::string> resources;
    std::vector<std::string> states;
    std::vector<float> times;
    std::vector<std::string> lightings;
    std::vector<std::string> extras;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string clips;
    std::string timeline;
    std::filesystem::path output;
    std::optional<glm::ivec2> size;
    int columns = 0;
    Framing framing;
    bool isBare = false;
    bool isLive = false;
    /// Of the picture's width and height, for the 3D scene of a live picture.
    float sceneScale = 1;
};

} // namespace pw
