#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/patrol/drivers/Wardrobe.h"

namespace pw {

class Template;

/// Hands out the figures in turn, in an order that is shuffled once and again after each round. A new round keeps the
/// latter half of the last one out of its own first half, so a figure comes back no sooner than half a round later;
/// and each time it comes, it is dressed as someone else (see Wardrobe).
class CharacterManager : public MonoSingleton<CharacterManager> {
public:
    static void Describe(Fields<CharacterManager>& fields);

    std::shared_ptr<Template> GetRandomChar();
    /// The next figure of the turn, dressed anew, with its portrait.
    std::shared_ptr<const FigureLook> NextLook();
    /// A figure as it is drawn, for a driver whose asset fixes it; its portrait is made ready to show.
    std::shared_ptr<const FigureLook> PlainLook(const std::shared_ptr<Template>& figure);
    void SetCharacterIDs(std::vector<std::string> ids);
    const Palettes& GetPalettes() const { return m_readPalettes; }

private:
    void Init() override;
    void LoadFigures();
    void ShuffleNextRound();
    Wardrobe& WardrobeOf(const std::shared_ptr<Template>& figure);

    std::vector<std::string> m_characters;
    /// "name rrggbb rrggbb ..." for each palette that the figures' looks name.
    std::vector<std::string> m_palettes;

    /// Held for the whole run, so that no new car has to wait for a file.
    std::vector<std::shared_ptr<Template>> m_figures;
    std::size_t m_count = 0;
    Palettes m_readPalettes;
    std::map<const Template*, Wardrobe> m_wardrobes;
    std::map<const Template*, std::shared_ptr<const FigureLook>> m_plainLooks;
};

} // namespace pw
