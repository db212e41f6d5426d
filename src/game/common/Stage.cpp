/*
 * Binds the five private timelines of a story step to the keys under which scene data fills them;
 * other code reads them through the accessors.
 */
#include "game/common/Stage.h"

#include "engine/fields/Fields.h"
#include "engine/timeline/TimelinePlayer.h"

namespace pw {

void Stage::Describe(Fields<Stage>& fields) {
    fields.Add("idleTimeline", &Stage::m_idleTimeline);
    fields.Add("passTimeline", &Stage::m_passTimeline);
    fields.Add("failTimeline", &Stage::m_failTimeline);
    fields.Add("taserTimeline", &Stage::m_taserTimeline);
    fields.Add("taserEndTimeline", &Stage::m_taserEndTimeline);
}

} // namespace pw
