#include "kit/scene/KillMePlease.h"

#include "core/scene/CoroutineHelper.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(KillMePlease);

void KillMePlease::Describe(Fields<KillMePlease>& fields) {
    fields.Add("onAwake", &KillMePlease::m_onAwake);
    fields.Add("killTime", &KillMePlease::m_killTime);
}

void KillMePlease::OnCreate() {
    if (m_onAwake) {
        CoroutineHelper::Run(Expire()); // on the host, so that hiding the object does not reprieve it
    }
}

void KillMePlease::OnStart() {
    if (!m_onAwake) {
        CoroutineHelper::Run(Expire());
    }
}

Routine KillMePlease::Expire() {
    if (m_killTime > 0) {
        co_await Seconds(m_killTime);
    }
    Object().Destroy();
}

} // namespace pw
