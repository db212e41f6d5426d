/*
 * Builds the screen shared by picture and video stages, and takes it down again however the stage
 * ends. OnStart instantiates the template, lets the subclass place its media, then adds the
 * controls that the base class's timers ask for. Skip, close and failure go through Finish, which
 * saves the heat map and drops the handlers and the screen, before the base class tells the
 * delegate.
 */
#include "ads/xpromo/display/XPromoMediaState.h"

#include "ads/xpromo/XPromoEvents.h"
#include "ads/xpromo/controls/AdButtons.h"
#include "ads/xpromo/controls/BaseTimerCount.h"
#include "ads/xpromo/controls/DurationTimer.h"
#include "base/Log.h"
#include "core/Ruzevore.h"
#include "core/events/CoreEvents.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "kit/touch/TouchCounterRecorder.h"

namespace pw {
namespace {

constexpr std::string_view CONTROLS = "Prefabs/XPromo/";

} // namespace

// Covers a stage that is destroyed without having ended; after Finish the pointer is null and
// nothing is left to do here.
XPromoMediaState::~XPromoMediaState() {
    if (m_videoStateGB) {
        m_videoStateGB->Destroy();
    }
}

void XPromoMediaState::OnStart() {
    XPromoState::OnStart();
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    m_brelvoCanvas = canvas ? &canvas->Object() : nullptr;
    if (!BuildScreen()) {
        // Finish comes first, because PlaceMedia may already have attached handlers and the screen
        // exists. Fail then hands control to the delegate, so nothing follows it.
        Finish();
        Fail();
        return;
    }
    CoreEvents::highPriorityOnApplicationPause.Add(this, &XPromoMediaState::OnMediaPause);
}

bool XPromoMediaState::BuildScreen() {
    m_videoStateGB = Instantiate(std::string(CONTROLS) + std::string(ScreenTemplate()), m_brelvoCanvas.Get());
    m_touchCounterRecorder = m_videoStateGB->GetComponent<TouchCounterRecorder>();
    if (m_touchCounterRecorder) {
        m_touchCounterRecorder->StartHeatMap(false);
    }
    // The media goes in before any control is added, so a file that cannot be shown leaves no
    // count-down running.
    if (!PlaceMedia(*m_videoStateGB)) {
        Log::Warning("the house advert's file {} cannot be shown", m_url);
        return false;
    }
    if (!m_hasCTA) {
        if (const Ref<Button> cta = AddControl("CTA_prefab")->GetComponentInChildren<Button>()) {
            cta->Clicked.Add(this, [this] { OnUrlOpened(m_click_url, false); });
        }
    }
    if (m_skipButtonTimer > 0) {
        m_skipCounterController = AddControl("SkipButton")->GetComponentInChildren<SkipCounterController>();
        m_skipCounterController->SetTotalTime(m_skipButtonTimer);
        m_skipCounterController->StartTimer();
        XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Add(this, &XPromoMediaState::OnSkipped);
    }
    if (m_closeButtonTimer > 0) {
        m_closeCounterController = AddControl("CloseButton")->GetComponentInChildren<CloseCounterController>();
        m_closeCounterController->SetTotalTime(m_closeButtonTimer);
        m_closeCounterController->StartTimer();
        XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Add(this, &XPromoMediaState::OnExit);
    }
    if (m_duration > 0) {
        CreateDurationCounter();
    }
    AddControl("AudioButton");
    const Ref<InfoButtonController> info = AddControl("InfoButton")->GetComponentInChildren<InfoButtonController>();
    if (const Ref<Button> policy = info ? info->GetPolicyClickButton() : nullptr) {
        policy->Clicked.Add(this, &XPromoMediaState::GoToPrivateURL);
    }
    return true;
}

Ref<SceneObject> XPromoMediaState::AddControl(std::string_view resource) {
    return Instantiate(std::string(CONTROLS) + std::string(resource), m_videoStateGB.Get());
}

void XPromoMediaState::OnMediaPause(bool paused) {
    for (BaseTimerCount* timer : {static_cast<BaseTimerCount*>(m_closeCounterController.Get()),
                                  static_cast<BaseTimerCount*>(m_skipCounterController.Get())}) {
        // A control whose time was under a second was never made, so its pointer is null and it is
        // passed over.
        if (timer && paused) {
            timer->EnableTimer(false);
        } else if (timer) {
            timer->StartTimer();
        }
    }
    if (m_durationTimer) {
        paused ? m_durationTimer->EnableTimer(false) : m_durationTimer->StartTimer();
    }
    // OnUrlOpened may have stopped the recorder once its presses were reported; the return to the
    // game resets it.
    if (!paused && m_touchCounterRecorder) {
        m_touchCounterRecorder->ResetHeatMap();
    }
}

void XPromoMediaState::Finish() {
    // The recorder is a component of the screen, so its data must be read before the screen is
    // destroyed below. End later takes it from m_appAdData.
    if (m_touchCounterRecorder) {
        m_appAdData = m_touchCounterRecorder->GetBase64();
    }
    XPromoDisplayDriverEvents::OnDebugShowIDsClickedEvent.RemoveAll(this);
    XPromoDisplayDriverEvents::OnExitButtonPressedEvent.RemoveAll(this);
    XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.RemoveAll(this);
    CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoMediaState::OnMediaPause);
    // Lets a subclass drop its own handlers, such as the video's audio one, while the screen still
    // exists.
    Unsubscribe();
    if (m_videoStateGB) {
        m_videoStateGB->Destroy();
        m_videoStateGB = nullptr;
    }
}

void XPromoMediaState::OnExit() {
    // The order matters: the base call moves m_appAdData into the report, and the delegate may
    // start another stage before it returns.
    Finish();
    XPromoState::OnExit();
}

void XPromoMediaState::OnSkipped() {
    Finish();
    XPromoState::OnSkipped();
}

void XPromoMediaState::OnUrlOpened(const std::string& url, bool isInfo) {
    if (m_touchCounterRecorder) {
        // The data is taken before the base call, which passes m_appAdData to the delegate for a
        // click. For an information link it is stored but not reported.
        m_appAdData = m_touchCounterRecorder->GetBase64();
        m_touchCounterRecorder->StopHeatMap();
    }
    XPromoState::OnUrlOpened(url, isInfo);
}

} // namespace pw
