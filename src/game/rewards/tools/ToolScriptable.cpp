/*
 * Registers the tool asset and binds its fields to keys; ToolManager matches toolID against the
 * tuning records and saves it.
 */
#include "game/rewards/tools/ToolScriptable.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

namespace pw {

PW_REGISTER(ToolScriptable);

void ToolScriptable::Describe(Fields<ToolScriptable>& fields) {
    fields.Add("toolID", &ToolScriptable::toolID);
    fields.Add("icon", &ToolScriptable::icon);
    fields.Add("unlockText", &ToolScriptable::unlockText);
    fields.Add("descriptionKey", &ToolScriptable::descriptionKey);
}

} // namespace pw
