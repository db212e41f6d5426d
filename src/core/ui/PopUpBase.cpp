/*
 * Opens, counts and closes pop-ups. ShowPopup copies a template under the kit's canvas,
 * PlaceInFront makes it the last sibling, and InitialiseBase stores the callback, raises the
 * shared count and starts listening for the back key. Close plays the outro if it can, and ends in
 * FinishClosing, which destroys the object and calls the callback. The count falls only in
 * OnDestroy, so a pop-up that is destroyed without Close is still counted out.
 */
#include "core/ui/PopUpBase.h"

#include "core/Ruzevore.h"
#include "core/analytics/PlayerSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/ui/BackKey.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace pw {
namespace {

SceneObject* KitCanvasObject() {
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    return canvas ? &canvas->Object() : nullptr;
}

} // namespace

PW_REGISTER(PopUpBase);

void PopUpBase::Describe(Fields<PopUpBase>& fields) {
    fields.Action("Close", &PopUpBase::Close);
    fields.Action("OnClosedPopUpPressed", &PopUpBase::OnClosedPopUpPressed);
}

Ref<SceneObject> PopUpBase::CreateCopy(std::string_view templatePath) {
    return Instantiate(templatePath, KitCanvasObject());
}

Ref<SceneObject> PopUpBase::CreateCopy(const std::shared_ptr<Template>& templateObject) {
    return Instantiate(templateObject, KitCanvasObject());
}

bool PopUpBase::PlaceInFront(SceneObject* model) {
    SceneObject* canvas = KitCanvasObject();
    if (!canvas || !model) {
        return false;
    }
    model->SetParent(canvas, Keep::LOCAL_POSE);
    model->SetAsLastSibling();
    return true;
}

void PopUpBase::InitialiseBase(Callback<> closedCallback) {
    CoreEvents::SendPopupShownEvent(*this);
    m_closedcallback = std::move(closedCallback);
    m_uiAnimator = GetComponent<UIAnimator>();
    // OnDestroy lowers the count only if this is set, so a copy that was never initialised can't
    // take away another pop-up's place in it.
    m_isCounted = true;
    UIEvents::SendPopUpShownEvent(++*s_popupsActive);
    CoreEvents::SystemBackPressed.Add(this, &PopUpBase::HandleBackPressed);
    BackKey::Watch();
}

void PopUpBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (m_isCounted) {
        CoreEvents::SendPopupClosedEvent(*this);
        UIEvents::SendPopUpShownEvent(--*s_popupsActive);
    }
}

void PopUpBase::Close() {
    // Later calls stop here, so a second press during the outro neither restarts it nor runs the
    // callback again.
    if (std::exchange(m_isClosing, true)) {
        return;
    }
    Ruzevore::Audio()->PlayButtonNegative();
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation(ANIM_OUTRO, {this, &PopUpBase::FinishClosing})) {
        FinishClosing();
    }
    if (GetSchema()) {
        Ruzevore::Analytics()->CloseEventWithKey<PlayerPopupSchema>(
            std::exchange(m_analyticSchemaKey, AnalyticsAccess::NO_KEY));
    }
}

void PopUpBase::FinishClosing() {
    Object().Destroy();
    m_closedcallback.CallOnce();
}

void PopUpBase::OnClosedPopUpPressed() {
    // A close type that was set earlier is kept. This has to come before Close, which closes the
    // analytics event.
    if (const auto schema = GetSchema(); schema && !schema->HasSetCloseType()) {
        schema->SetCloseType("Close");
    }
    Close();
}

void PopUpBase::HandleBackPressed() {
    // Each open pop-up hears the key. With two open the count is 2 and neither answers, so one
    // press can't close both.
    if (NumPopupsActive() == 1 && AllowHardBackButtonPress()) {
        OnHardBackPressed();
    }
}

void PopUpBase::CreateSchema() {
    // A key below 0 means that no event was opened yet, so a repeated call keeps the first event.
    if (m_analyticSchemaKey < 0) {
        m_analyticSchemaKey = Ruzevore::Analytics()->AddEventWithKey(PlayerPopupSchema(Type().Name()));
    }
}

std::shared_ptr<PlayerPopupSchema> PopUpBase::GetSchema() const {
    if (m_analyticSchemaKey < 0) {
        return nullptr;
    }
    // A flush may have sent the first event, in which case this is a new and nameless one.
    auto schema = Ruzevore::Analytics()->GetOrJoinEventWithKey<PlayerPopupSchema>(m_analyticSchemaKey);
    schema->SetPopupType(Type().Name());
    return schema;
}

void PopUpBase::SetCloseType(std::string_view closeType) {
    if (const auto schema = GetSchema()) {
        schema->SetCloseType(closeType);
    }
}

} // namespace pw
