/*
 * Checks particles, trails, the shadow volume and the camera's rays by their numbers, without
 * drawing a picture. The effects are built from JSON, run by stepping the world and then read
 * through their particles or the vertices that they submit. Three of the concerns are that effects
 * leave the game's random numbers alone, follow a jump of the world, and keep shadows on whole
 * texels.
 */
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/queue/RenderQueue.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(ParticleSystem, RunsItsCourseWithoutTouchingTheGamesRandomNumbers) {
    TestWorld world;
    // The last line compares the game's next number with the first one of a fresh stream of the
    // same seed, so a single number drawn by the particles would show.
    Random::Seed(7);
    const auto sparks = world.Build(R"({"ParticleSystem": {"loop": false, "burst": 5, "rate": 20, "duration": 0.52}})")
                            ->GetComponent<ParticleSystem>();
    world.StepSeconds(0.8f);
    // The burst gives 5, and 20 a second for 0.52 s gives 10 whole ones more.
    EXPECT_EQ(sparks->Particles().size(), 15u);
    world.StepSeconds(0.8f);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST(ParticleSystem, AnAttractorDrawsItsParticlesWhereverItGoes) {
    TestWorld world;
    const Ref<SceneObject> pile = world.Build(R"({"children": [{"name": "Counter", "position": [0, 10, 0]}],
        "ParticleSystem": {"loop": false, "burst": 20, "speed": [2, 4], "spread": 90, "drag": 1,
                           "lifetime": 30, "attractor": "Counter", "attraction": 30, "attractorRadius": 0.5}})");
    const Ref<ParticleSystem> coins = pile->GetComponent<ParticleSystem>();
    const Ref<SceneObject> counter = pile->Find("Counter");
    world.Step();
    ASSERT_EQ(coins->Particles().size(), 20u);
    for (int frame = 0; frame < 30; ++frame) {
        // The target goes 6 to the right in 30 frames, so particles that kept to its first place
        // would stay near x = 0.
        counter->Move({0.2f, 0, 0});
        world.Step();
    }
    Vec3 middle(0);
    for (const ParticleSystem::Particle& coin : coins->Particles()) {
        // Adds up to the mean position, as each particle is divided by their number first.
        middle += coin.position / static_cast<float>(coins->Particles().size());
        EXPECT_GT(coin.velocity.y, 0) << "on their way up to it";
    }
    EXPECT_GT(middle.x, 0.5f) << "after it as it goes";
    EXPECT_GT(middle.y, 3);
    // The particles live for 30 s but are gone within 10, so it is reaching the attractor that
    // ends them and not their age.
    ASSERT_TRUE(world.StepUntil([&] { return coins->Particles().empty(); }, 10 * 60)) << "each arrived, and went";
}

TEST(Wake, WhatWasLeftBehindMovesWithAShiftOfTheWorld) {
    TestWorld world;
    const Ref<SceneObject> car = world.Build(R"({"position": [0, 0, 3000], "TrailRenderer": {},
        "ParticleSystem": {"burst": 1, "speed": 0}, "children": [{"name": "Eye", "position": [0, 2, -30], "Camera": {}}]})");
    for (int frame = 0; frame < 10; ++frame) {
        // The car advances by 1 in each frame, and in frame 5 the whole world is also set back by
        // 3000. It therefore goes from 3000 to 3005, then to 6, and ends at 10.
        car->Move({0, 0, frame == 5 ? 1 - 3000 : 1});
        world.Step();
    }
    // Let go in the first step at 3001 without a speed of its own, the particle has to be at 1
    // after the shift.
    EXPECT_NEAR(car->GetComponent<ParticleSystem>()->Particles()[0].position.z, 1, 1e-3);
    RenderQueue queue;
    car->GetComponent<TrailRenderer>()->Submit(View(*car->GetComponentInChildren<Camera>(), Quality::WithoutACard()),
                                               queue);
    ASSERT_FALSE(queue.shapeVertices.empty());
    // The trail runs from the oldest point, shifted from 3001 to 1, to where the car is now.
    // Without the shift a strip 3000 long would be drawn.
    EXPECT_NEAR(queue.shapeVertices.front().position.z, 1, 1e-3);
    EXPECT_NEAR(queue.shapeVertices.back().position.z, 10, 1e-3);
}

TEST(ShadowVolume, MovesInWholeTexels) {
    const auto texelOfPost = [](Vec3 center) {
        // Clip space runs from -1 to 1, so multiplying by half of the 1024 texels turns it into
        // texels. The post is a fixed point of the world.
        return Vec2(ShadowVolume(center, 35, Euler(55, 44, 0), 1024).worldToClip * Vec4(3, 1, 20, 1)) * 512.0f;
    };
    const Vec2 moved = texelOfPost({0.37f, 0, 1.234f}) - texelOfPost(Vec3(0));
    EXPECT_GT(glm::length(moved), 1);
    // If the volume moved by a part of a texel, a standing object would fall on the texels
    // differently in each frame and the edge of its shadow would flicker.
    EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.01f);
}

// A smaller scene keeps the texels of the shadow map to its pixels, in whole tiles, and never grows the map.
TEST(ShadowVolume, ItsMapShrinksWithTheScene) {
    const Quality software = Quality::WithoutACard();
    for (const auto [scale, side] : std::initializer_list<std::pair<float, int>>{{1, 1024},
                                                                                 {1.5f, 1024},
                                                                                 {0.75f, 768},
                                                                                 {0.5625f, 576},
                                                                                 {0.6f, 640},
                                                                                 {0.28f, 256},
                                                                                 {0.01f, 256},
                                                                                 {0, 256}}) {
        // The rows fit rounding to the nearest multiple of 64: 0.6 of 1024 is 614.4 and gives 640,
        // while 0.28 is 286.7 and gives 256. Larger scales are held to 1024 and the smallest to
        // 256.
        EXPECT_EQ(software.ShadowMapSizeAt(scale), side) << scale;
    }
    EXPECT_EQ(Quality().ShadowMapSizeAt(1), 2048);
    EXPECT_EQ(Quality().ShadowMapSizeAt(0.5f), 1024);
}

TEST(Camera, ARayThroughAPointsPixelMeetsThePoint) {
    TestWorld world;
    const auto camera = world
                            .Build(R"({"position": [1, 5, -8], "rotation": [20, 15, 5], "tag": "MainCamera",
        "Camera": {"viewportMin": [0.1, 0.2], "viewportMax": [0.9, 0.7]}})")
                            ->GetComponent<Camera>();
    ASSERT_EQ(Camera::Main(), camera);
    // The viewport is a part of the screen and the camera is rolled, so an offset or axis left out
    // of either conversion would show. The two projections are both tried because an orthographic
    // ray starts at a different place for each pixel.
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        const Vec3 point(3, 1, 12);
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(point));
        // Going along the ray as far as the point is from its origin has to end at the point
        // itself.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

} // namespace

} // namespace pw
