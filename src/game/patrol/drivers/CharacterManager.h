#pragma once

#include "base/math/Random.h"
#include "core/scene/MonoSingleton.h"
#include "game/patrol/drivers/Wardrobe.h"

namespace pw {

class Sprite;
class Template;

/// Hands out the figures in turn, in an order that is shuffled once and again after each round. A new round keeps the
/// latter half of the last one out of its own first half, so a figure comes back no sooner than half a round later;
/// and each time it comes, it is dressed as someone else (see Wardrobe).
class CharacterManager : public MonoSingleton<CharacterManager> {
public:
    static void Describe(Fields<CharacterManager>& fields);

    std::shared_ptr<Template> GetRandomChar();
    /// The next figure of the turn, dressed anew.
    std::shared_ptr<const FigureLook> NextLook();
    /// A figure as it is drawn, for a driver whose asset fixes it.
    std::shared_ptr<const FigureLook> PlainLook(const std::shared_ptr<Template>& figure);
    /// The card's portrait in the look's colours. Only the last few are kept, since a portrait's pixels cost a
    /// quarter of a megabyte and the card shows one driver at a time.
    std::shared_ptr<Sprite> MugShotOf(const FigureLook& look);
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
    std::uint64_t m_lastLookId = 0;
    /// Seeded by the order of the figures, which the game's draws set, so that the same game dresses alike.
    RandomStream m_dressing;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Sprite>>> m_mugShots;
};

} // namespace pw
