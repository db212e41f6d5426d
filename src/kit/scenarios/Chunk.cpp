/*
 * Registers two components and exposes a chunk's end, its guide-line settings and the action that
 * destroys its object.
 */
#include "kit/scenarios/Chunk.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Chunk);
PW_REGISTER(ScenarioManager);

void Chunk::Describe(Fields<Chunk>& fields) {
    fields.Add("endPoint", &Chunk::m_endPoint);
    fields.Add("endPointForward", &Chunk::m_endPointForward);
    fields.Add("helperLinesOffset", &Chunk::m_helperLinesOffset);
    fields.Add("drawGizmos", &Chunk::m_drawGizmos);
    fields.Action("HandleCleanChunks", &Chunk::HandleCleanChunks);
}

} // namespace pw
