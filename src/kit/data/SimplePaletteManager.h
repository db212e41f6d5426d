#pragma once

#include "core/scene/MonoSingleton.h"
#include "engine/resources/Asset.h"

#include <vector>

namespace pw {

/// The base of a game's own palettes.
struct SimplePaletteScriptable : Asset {};

/// Gives each level the next palette of a cycle.
class SimplePaletteManager : public MonoSingleton<SimplePaletteManager> {
public:
    static void Describe(Fields<SimplePaletteManager>& fields);

    /// None when there are no palettes.
    virtual std::shared_ptr<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

protected:
    std::vector<std::shared_ptr<SimplePaletteScriptable>> m_palettes;
};

} // namespace pw
