#pragma once

#include "preview/PreviewOptions.h"

namespace pw {

class SceneObject;

SceneObject& FindOrThrow(SceneObject& root, const std::string& name);

/// Replaces the world's cameras with one that shows the subject. In a studio the background is plain.
void AimCamera(SceneObject& subject, const Framing& framing, bool isInStudio);

} // namespace pw
