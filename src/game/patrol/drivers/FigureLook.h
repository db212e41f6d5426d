#pragma once

#include "base/math/Math.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pw {

class Sprite;
class Template;
struct Mesh;

/// How one driver is dressed: a figure of the cast, and the colours it wears in place of its own. The figure's models
/// and portrait say, for each colour, which of the figure's colours it was made from (its slot), so that a look can
/// scale each slot's colours without touching the shading painted into them.
struct FigureLook {
    /// Slot 0 holds the colours that no look changes, such as the whites of the eyes.
    static constexpr int SLOTS = 15;
    using Factors = std::array<Vec3, SLOTS>;

    /// A factor of 1 for every slot.
    static Factors Plain();

    std::shared_ptr<Template> figure;
    /// Linear factors for each slot; 1 keeps a colour as the figure wears it.
    Factors factors = Plain();
    /// Tells looks apart for as long as the game runs; 0 for none.
    std::uint64_t id = 0;
    /// The pair of skin and hair of the figure's list that this look wears: on the same figure, the same pair reads
    /// as the same person, whatever the clothes. -1 for a figure that a driver's asset fixes.
    int face = -1;
    /// For each group of colours of the figure's list, the sRGB colour chosen, as 0 to 1.
    std::vector<Vec3> colours;
};

/// The slot that a colour's alpha carries, in a model: counted down from full in the finest steps that a model stores.
int SlotOfModelAlpha(std::uint16_t alpha);
/// A copy of a figure's mesh in the look's colours, with full alpha again.
std::shared_ptr<const Mesh> DressMesh(const Mesh& plain, const FigureLook::Factors& factors);
/// A copy of a figure's portrait in the look's colours. A pixel that the figure covers whole carries its slot as 255
/// less its alpha, and is made opaque; one that it covers in part keeps its colour and alpha.
std::shared_ptr<Sprite> DressMugShot(const Sprite& plain, const FigureLook::Factors& factors);

} // namespace pw
