#pragma once

#include "core/scene/BaseBehaviour.h"

namespace pw {

// Components that mark an object for an authoring tool, and do nothing in the game.
class MatchBoxCollider : public Component {};
class AutomatedLightingHelper : public Component {};
class CameraDebugPageCreator : public Component {};
class CrashReportTester : public Component {};
class AndroidAdIcon : public BaseBehaviour {};

} // namespace pw
