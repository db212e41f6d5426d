#pragma once

#include "engine/scene/Layer.h"

#include <string_view>

namespace pw {

/// The tags of objects, beyond PLAYER and MAIN_CAMERA, which are the engine's own.
namespace Tags {
inline constexpr std::string_view UNTAGGED = "Untagged";
inline constexpr std::string_view RESPAWN = "Respawn";
inline constexpr std::string_view FINISH = "Finish";
inline constexpr std::string_view EDITOR_ONLY = "EditorOnly";
inline constexpr std::string_view GAME_CONTROLLER = "GameController";
inline constexpr std::string_view FX_TEMPORAIRE = "FxTemporaire";
inline constexpr std::string_view AICAR = "AICar";
inline constexpr std::string_view END_OF_LEVEL = "EndOfLevel";
inline constexpr std::string_view STOP_AREA = "StopArea";
inline constexpr std::string_view HOOK = "Hook";
inline constexpr std::string_view JOYSTICK = "Joystick";
inline constexpr std::string_view RELEASE_BUTTON = "ReleaseButton";
inline constexpr std::string_view CRANE_UP_BUTTON = "CraneUpButton";
inline constexpr std::string_view LEVER = "Lever";
inline constexpr std::string_view SLOW_AREA = "SlowArea";
} // namespace Tags

} // namespace pw
