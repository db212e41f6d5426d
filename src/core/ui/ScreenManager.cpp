/*
 * Makes every change to the stack in the same order: the screens that leave go to a waiting list,
 * the old top is switched off, the next one is switched on, and the waiting ones are destroyed.
 * Pushes and replacements differ only in how many screens they tell Show to keep.
 */
#include "core/ui/ScreenManager.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace pw {

PW_REGISTER(ScreenManager);

Vec2 ScreenManager::GetCanvasRefResolution() const {
    return Canvas::REFERENCE_SIZE;
}

Vec2 ScreenManager::GetCanvasResolution() const {
    return m_canvas->GetSize();
}

const Screen& ScreenManager::GetScreenModel(std::string_view path) {
    const auto source = Resources::Load<Template>(path);
    const Ref<Screen> model = source ? source->Root().GetComponent<Screen>() : nullptr;
    if (!model) {
        throw std::runtime_error(std::string(path) + " is not a screen");
    }
    return *model;
}

Ref<Screen> ScreenManager::Show(const Screen& model, int screensToKeep, bool pushBehind) {
    const Ref<Screen> screen = Instantiate<Screen>(model.Object(), m_canvas->Object());
    // Taken before PopDownTo, which may remove it from the stack, as Swap still has to switch it
    // off.
    const Ref<Screen> previous = GetCurrentScreen();
    if (pushBehind && previous) {
        screen->Object().SetSiblingIndex(previous->Object().SiblingIndex());
    }
    // With 3 screens on the stack, a push keeps 3 and removes none, a replacement keeps 2, and a
    // stack level of 0 removes them all.
    PopDownTo(screensToKeep);
    m_screenStack.push_back(screen);
    Swap(previous, screen);
    return screen;
}

Ref<Screen> ScreenManager::PopScreen() {
    const Ref<Screen> previous = GetCurrentScreen();
    PopDownTo(GetScreenStackCount() - 1);
    const Ref<Screen> next = GetCurrentScreen();
    Swap(previous, next);
    return next;
}

void ScreenManager::PopDownTo(int size) {
    // Popping an empty stack asks for a size of -1, which is raised to 0. A size above the count
    // removes nothing.
    while (GetScreenStackCount() > std::max(size, 0)) {
        m_screensToDestory.push_back(m_screenStack.back());
        m_screenStack.pop_back();
    }
}

void ScreenManager::Swap(Screen* previous, Ref<Screen> next) {
    if (previous) {
        previous->Object().SetActive(false);
    }
    if (next) {
        next->Object().SetActive(true);
    }
    // The waiting list is emptied first, so a screen change made during this loop queues its
    // screens in a new one.
    for (const Ref<Screen>& screen : std::exchange(m_screensToDestory, {})) {
        if (screen) {
            screen->Object().Destroy();
        }
    }
}

} // namespace pw
