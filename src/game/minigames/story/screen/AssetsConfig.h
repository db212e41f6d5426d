#pragma once

#include "base/Statics.h"
#include "engine/resources/Asset.h"
#include "game/common/levels/PoliceStoryLevelData.h"

namespace pw {

class Template;

/// Which button template draws each look of a story's decision buttons. One asset under "Config" serves the game.
struct AssetsConfig : Asset {
    struct ChoicePanelType {
        static void Describe(Fields<ChoicePanelType>& fields);

        Decision::ButtonTypes buttonTypes = Decision::ButtonTypes::BLUE;
        std::shared_ptr<Template> button;
    };

    static void Describe(Fields<AssetsConfig>& fields);

    /// Loads the first asset under "Config" on first use; none when there is none.
    static std::shared_ptr<AssetsConfig> Instance();

    /// None when no entry has that look.
    std::shared_ptr<Template> GetChoiceButtonModel(Decision::ButtonTypes type) const;

    std::vector<ChoicePanelType> choicePanels;

private:
    static inline Static<std::shared_ptr<AssetsConfig>> m_instance;
};

} // namespace pw
