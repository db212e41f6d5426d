#pragma once

#include "core/Brelvo.h"
#include "core/ui/PopUpBase.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "settings/GameSettings.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string_view>

namespace pw {

/// The real first scene on a fake phone, ahead of a main scene that holds only a canvas.
struct BootFixture : testing::Test, Tracked {
    /// The phone is in a country that asks for no consent, unless a test moves it, so that the shipped settings put no
    /// consent pop-up in the way.
    BootFixture() { phone.device.facts.country = "US"; }

    /// Runs the boot steps. What the test installs in Ruzevore from `beforeBoot` stays in place of the real service.
    void Launch(const std::function<void()>& beforeBoot = [] {}) {
        world.reset();
        world.emplace(phone);
        world->WriteAsset("Scenes/MainScene.json", R"({"children": [
            {"name": "MainCanvas", "Canvas": {}, "BrelvoCanvas": {"canvas": ".", "overrideCanvas": true}}]})");
        beforeBoot();
        Scenes::Load("Boot");
        world->Step();
    }

    void FinishLoading() {
        EXPECT_TRUE(world->StepUntil([] { return !World::Find("LoadingScreen"); }));
        world->StepSeconds(0.5f);
    }

    static GameSettings& Settings() { return *Brelvo::GetGameSettings(); }

    static Ref<SceneObject> Showing(std::string_view name) { return Ui::FindShowing(name); }

    /// Goes through the real hit test, and leaves time for the answer to play out.
    void Press(std::string_view name) {
        const Ref<SceneObject> button = Showing(name);
        ASSERT_TRUE(button) << name;
        world->Tap(RectTransform::Of(*button).GetScreenRect().Center());
        world->StepSeconds(0.5f);
    }

    void LeaveAndReturn() {
        world->Get().SendPause(true);
        world->Get().SendPause(false);
        world->StepSeconds(0.5f);
    }

    FakePlatform phone;
    std::optional<TestWorld> world;
};

} // namespace pw
