#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "support/ErrorWatch.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace pw {

/// A whole world without a window, which sees the game's assets and any that the test writes.
class TestWorld : public ErrorWatch {
public:
    /// On a new phone.
    TestWorld();
    /// On a phone that the test keeps, so as to launch a second world on what the first has saved.
    explicit TestWorld(FakePlatform& phone);

    World& Get() { return m_world; }
    FakePlatform& Phone() { return m_phone; }

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// False when the condition is still not met after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    /// Presses in one frame and releases in the next.
    void Tap(Vec2 position);

    /// The name has its extension, and hides an asset of the game that is called the same.
    void WriteAsset(std::string_view name, std::string_view bytes) const;
    /// Instantiates a template that is written in place.
    Ref<SceneObject> Build(std::string_view json, SceneObject* parent = nullptr) const;

    /// A component on a new object of its own.
    template <class T>
    Ref<T> Add() const {
        return SceneObject::Create("Test")->AddComponent<T>();
    }

private:
    void Launch();

    std::unique_ptr<FakePlatform> m_ownPhone;
    FakePlatform& m_phone;
    TempFolder m_assets;
    World m_world;
};

} // namespace pw
