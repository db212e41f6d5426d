#pragma once

#include "base/Statics.h"
#include "core/scene/BaseBehaviour.h"

#include <memory>
#include <string_view>

namespace pw {

class Template;
class UIAnimator;
struct PlayerPopupSchema;

/// The base of every pop-up: a template that is put in front on the kit's canvas, counted while it is open, and
/// closed through its "Outro" state when it has one. A subclass that overrides OnDestroy calls this one.
class PopUpBase : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_INTRO = "Intro";
    static constexpr std::string_view ANIM_OUTRO = "Outro";

    static void Describe(Fields<PopUpBase>& fields);

    /// None when there is no canvas, or when the template's root has no T.
    template <class T>
    static Ref<T> ShowPopup(std::string_view templatePath, Callback<> closedCallback = {}) {
        return InitialisePopup<T>(CreateCopy(templatePath), std::move(closedCallback));
    }

    template <class T>
    static Ref<T> ShowPopup(const std::shared_ptr<Template>& templateObject, Callback<> closedCallback = {}) {
        return InitialisePopup<T>(CreateCopy(templateObject), std::move(closedCallback));
    }

    /// Opens an object that exists already.
    template <class T>
    static Ref<T> InitialisePopup(Ref<SceneObject> model, Callback<> closedCallback = {}) {
        const Ref<T> popUp = PlaceInFront(model) ? model->GetComponent<T>() : nullptr;
        if (PopUpBase* base = popUp.Get()) {
            base->InitialiseBase(std::move(closedCallback));
        }
        return popUp;
    }

    static bool IsTherePopupActive() { return NumPopupsActive() > 0; }
    static int NumPopupsActive() { return *s_popupsActive; }

    /// Only the first call does anything.
    void Close();
    /// For close buttons.
    void OnClosedPopUpPressed();
    virtual bool AllowHardBackButtonPress() const { return true; }

protected:
    void OnDestroy() override;
    /// The back key, when this is the only pop-up open and it allows the key. A pop-up whose caller waits for an
    /// answer gives one here, or ignores the key, as a bare close would leave the caller waiting.
    virtual void OnHardBackPressed() { Close(); }

    bool IsClosing() const { return m_isClosing; }
    /// Opens the analytics event that tells how the player left this pop-up.
    void CreateSchema();
    /// None unless one was created.
    std::shared_ptr<PlayerPopupSchema> GetSchema() const;
    void SetCloseType(std::string_view closeType);

    Ref<UIAnimator> m_uiAnimator;

private:
    static Ref<SceneObject> CreateCopy(std::string_view templatePath);
    static Ref<SceneObject> CreateCopy(const std::shared_ptr<Template>& templateObject);
    static bool PlaceInFront(SceneObject* model);

    void InitialiseBase(Callback<> closedCallback);
    void HandleBackPressed();
    void FinishClosing();

    static inline Static<int> s_popupsActive;

    Callback<> m_closedcallback;
    int m_analyticSchemaKey = -1;
    bool m_isCounted = false;
    bool m_isClosing = false;
};

} // namespace pw
