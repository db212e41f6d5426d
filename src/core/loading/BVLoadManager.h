#pragma once

#include "base/Ref.h"

#include <vector>

namespace pw {

class GameCoreInterface;
class SceneObject;

/// The load gate: it keeps the loading screen up until the last of its members has left.
class BVLoadManager : public Tracked {
public:
    /// Without either of these there is no screen, but members are still counted.
    void Initialise(const GameCoreInterface* gameCoreInterface, SceneObject* canvas);

    void AddObject(const Tracked* object);
    void UnregisterObject(const Tracked* object);

private:
    void CheckIfAllObjectsDone();

    std::vector<Lifetime> m_objectsRegistered;
    Ref<SceneObject> m_loadScreen;
};

} // namespace pw
