#pragma once

#include <map>
#include <string_view>

namespace pw {

/// Hands any bytes to one reader of outside data, as the game would. It throws when a promise of that reader is broken.
using FuzzTarget = void (*)(std::string_view bytes);

/// By name. Each has a folder of that name in inputs/, with its seeds and whatever once broke it.
const std::map<std::string_view, FuzzTarget>& FuzzTargets();

} // namespace pw
