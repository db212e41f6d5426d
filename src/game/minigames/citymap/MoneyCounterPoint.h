#pragma once

namespace pw {

class SceneObject;

/// Tells the map's piles where a screen's money counter stands, as a point of the interface camera's view, so that
/// their coins fly to it.
void AnnounceMoneyCounter(const SceneObject& counter, SceneObject& screen);

} // namespace pw
