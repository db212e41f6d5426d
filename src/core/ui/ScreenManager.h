#pragma once

#include "core/scene/MonoSingleton.h"
#include "core/ui/Screen.h"

#include <string_view>
#include <vector>

namespace pw {

class Canvas;

/// The stack of screens below the game's root canvas. Only the top one is active, and one that leaves is destroyed.
/// A new screen is a copy of a template, given by its path or its Screen; a path that names none throws.
class ScreenManager : public MonoSingleton<ScreenManager> {
public:
    void SetRootCanvas(Ref<Canvas> canvas) { m_canvas = canvas; }
    Ref<Canvas> GetCanvas() const { return m_canvas; }
    Vec2 GetCanvasRefResolution() const;
    Vec2 GetCanvasResolution() const;

    /// The top screen is the last.
    const std::vector<Ref<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    Ref<Screen> GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back(); }
    /// Valid until unused assets are released.
    static const Screen& GetScreenModel(std::string_view path);

    /// With pushBehind, the new screen is drawn where the one before it was, and not in front of everything.
    Ref<Screen> PushScreen(const Screen& screen, bool pushBehind = false) {
        return Show(screen, GetScreenStackCount(), pushBehind);
    }
    Ref<Screen> ReplaceScreen(const Screen& screen, bool pushBehind = false) {
        return Show(screen, GetScreenStackCount() - 1, pushBehind);
    }
    Ref<Screen> ReplaceAllScreens(const Screen& screen) { return ReplaceScreenAtStackLevel(screen, 0); }
    /// Keeps that many screens below the new one.
    Ref<Screen> ReplaceScreenAtStackLevel(const Screen& screen, int stackLevel) {
        return Show(screen, stackLevel, false);
    }

    Ref<Screen> PushScreen(std::string_view screenDir, bool pushBehind = false) {
        return PushScreen(GetScreenModel(screenDir), pushBehind);
    }
    Ref<Screen> ReplaceScreen(std::string_view screenDir, bool pushBehind = false) {
        return ReplaceScreen(GetScreenModel(screenDir), pushBehind);
    }
    Ref<Screen> ReplaceAllScreens(std::string_view screenDir) { return ReplaceAllScreens(GetScreenModel(screenDir)); }
    Ref<Screen> ReplaceScreenAtStackLevel(std::string_view screenDir, int stackLevel) {
        return ReplaceScreenAtStackLevel(GetScreenModel(screenDir), stackLevel);
    }

    /// Returns the screen that is then on top.
    Ref<Screen> PopScreen();

private:
    Ref<Screen> Show(const Screen& model, int screensToKeep, bool pushBehind);
    void PopDownTo(int size);
    void Swap(Screen* previous, Ref<Screen> next);

    Ref<Canvas> m_canvas;
    std::vector<Ref<Screen>> m_screenStack;
    std::vector<Ref<Screen>> m_screensToDestory;
};

} // namespace pw
