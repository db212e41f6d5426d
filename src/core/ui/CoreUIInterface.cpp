/*
 * Binds the canvas and the pop-up templates to authored fields, and announces each canvas set from
 * code.
 */
#include "core/ui/CoreUIInterface.h"

#include "core/events/CoreEvents.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"

namespace pw {

PW_REGISTER(CoreUIInterface);

void CoreUIInterface::Describe(Fields<CoreUIInterface>& fields) {
    fields.Add("infoPopUp", &CoreUIInterface::m_infoPopUp);
    fields.Add("forceConnectionPopUp", &CoreUIInterface::m_forceConnectionPopUp);
    fields.Add("idfaPopUp", &CoreUIInterface::m_idfaPopUp);
    fields.Add("brelvoIDFAPopUp", &CoreUIInterface::m_brelvoIDFAPopUp);
    fields.Add("canvas", &CoreUIInterface::m_canvas);
}

void CoreUIInterface::SetCanvas(Ref<Canvas> canvas) {
    m_canvas = canvas;
    // Sent after the new canvas is stored, so a listener that asks for the canvas gets the new
    // one.
    CoreEvents::SendOnCanvasChangedEvent();
}

void CoreUIInterface::SetCanvasToDontDestroy() {
    m_canvas->Object().Parent()->KeepAcrossScenes();
}

} // namespace pw
