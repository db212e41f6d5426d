#pragma once

#include "game/patrol/drivers/FigureLook.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pw {

class RandomStream;

/// The colours that the figures may wear, by the palette's name; sRGB, 0 to 1.
using Palettes = std::map<std::string, std::vector<Vec3>, std::less<>>;

/// Reads "name rrggbb rrggbb ...", one palette a line. A malformed line is an error of the asset, and left out.
Palettes ReadPalettes(const std::vector<std::string>& lines);

/// Dresses one figure of the cast anew each time it is given out. Its face, a skin and a hair colour, is drawn from
/// those that it has not worn for half of them and that look unlike the last few; the rest of its colours are drawn
/// each time, kept apart from one another and from the face.
class Wardrobe {
public:
    /// How far apart, in sRGB from 0 to 1, the colours of a look must be, so that no hair takes the shirt's colour.
    static constexpr float MIN_APART = 0.2f;
    /// Palettes whose small features may match anything.
    static constexpr std::string_view EYES = "eyes";
    static constexpr std::string_view LIPS = "lips";
    /// Two faces of a figure look like the same person when their skins are at most a step apart in the palette,
    /// which runs from light to dark, and their hair colours nearer than this.
    static constexpr float ALIKE_HAIR = 0.3f;
    /// How many of a figure's last faces a new one must look unlike, where the figure has faces enough.
    static constexpr std::size_t MEMORY = 5;
    /// The slots of the skin and of the hair, which make the face.
    static constexpr int SKIN_SLOT = 1;
    static constexpr int HAIR_SLOT = 2;

    /// One of the figure's colours, or several that change together: "palette rrggbb slot slot ..." with the colour
    /// that the figure wears.
    struct Group {
        std::string palette;
        Vec3 own{1};
        std::vector<int> slots;
    };

    Wardrobe(const std::vector<std::string>& groups, const Palettes& palettes, const std::string& figureName);

    const std::vector<Group>& Groups() const { return m_groups; }
    /// Every skin and hair pair that this figure can wear, as indices into the two palettes.
    std::size_t FaceCount() const { return m_faces.size(); }
    /// The colours and factors of the next look; its figure is left to the caller. Looks draw from a generator of their
    /// own, so that dressing a driver never changes what the game draws next.
    FigureLook Next(RandomStream& random);
    /// Whether two faces of this figure, as FigureLook::face numbers them, read as the same person.
    bool AreAlike(int face, int other) const;

private:
    std::pair<int, int> NextFace(RandomStream& random);
    bool AreAlike(std::pair<int, int> face, std::pair<int, int> other) const;
    bool IsSmallFeature(std::size_t group) const;
    const std::vector<Vec3>& PaletteOf(std::size_t group) const;

    std::vector<Group> m_groups;
    std::vector<std::vector<Vec3>> m_groupPalettes;
    /// The groups of the skin and of the hair; none where the figure's list lacks one.
    std::optional<std::size_t> m_skin;
    std::optional<std::size_t> m_hair;
    std::vector<std::pair<int, int>> m_faces;
    /// The faces last worn, the latest last.
    std::vector<std::pair<int, int>> m_recent;
};

/// The factors that turn a figure's own colours into the given ones, slot by slot.
FigureLook::Factors FactorsFor(const std::vector<Wardrobe::Group>& groups, const std::vector<Vec3>& colours);

} // namespace pw
