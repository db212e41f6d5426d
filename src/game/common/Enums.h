#pragma once

namespace pw {

/// The kind of a stage, and of its scene.
enum class MinigameType { PATROL, INTERROGATION, CHASE, POLICE_STORY, VIP, CITY_MAP };

/// What the officer decides to do with a driver.
enum class PlayerChoice { LET_GO, FINE, ARREST, PA, RAM, BRIBE, CHASE, NONE };

/// How serious a line of a driver's record is.
enum class CrimeType { GOOD, NEUTRAL, BAD };

/// The tone of the first, second and third call through the loudspeaker.
enum class PAInstructionSeverity { POLITE, FIRM, THREATENING };

enum class ToolType { RAM, PA, ARREST, FINE };

} // namespace pw
