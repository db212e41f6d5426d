/*
 * Checks how a figure is recoloured and how its looks are drawn. A slot number is carried in the
 * alpha of each vertex or portrait pixel; dressing reads it, multiplies the colour by that slot's
 * factor and makes the alpha full again. Two tests feed hand-made vertices and pixels to the
 * dressing functions, and a third loads eighteen figures to see that their models and portraits
 * carry the skin and hair slots. The last draws long runs of looks from the character manager
 * under fixed seeds, then checks the gaps between repeated faces, the colours against their
 * palettes, and the finished portraits.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/resources/Template.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace pw {
namespace {

/// The alpha that a model gives a colour of this slot.
std::uint16_t ModelAlpha(int slot) {
    constexpr int STEPS = 4095;
    // Slot 0 gives full alpha, and a higher slot lies a small step lower. With a full colour of
    // 65535, slot 14 gives 4081 * 65535 / 4095 = 65310. The product comes first because (4095 -
    // slot) / 4095 in integers would be 0 for any slot from 1 up.
    return static_cast<std::uint16_t>((STEPS - slot) * Mesh::FULL_COLOR / STEPS);
}

const CharacterController& ControllerOf(const Template& figure) {
    return *figure.Root().GetComponent<CharacterController>();
}

TEST(Looks, DressAModelSlotBySlotAndGiveItsAlphaBack) {
    Mesh plain;
    const std::vector<std::pair<int, glm::u16vec3>> vertices = {
        {0, {40000, 30000, 20000}}, {1, {40000, 30000, 20000}}, {2, {60000, 60000, 60000}}, {14, {1000, 2000, 3000}}};
    for (const auto& [slot, color] : vertices) {
        plain.vertices.push_back({Vec3(0), Vec3(0, 1, 0), glm::u16vec4(color, ModelAlpha(slot))});
    }
    // Starts from factors that change nothing, so slot 0, which is given no factor below, must
    // keep its colour.
    FigureLook::Factors factors = FigureLook::Plain();
    factors[1] = Vec3(0.5f, 2, 1);
    // Doubling 60000 gives 120000, which does not fit in 16 bits. The result must stop at 0xffff;
    // a plain cast would wrap it to 54464.
    factors[2] = Vec3(2);
    factors[14] = Vec3(3);
    EXPECT_EQ(SlotOfModelAlpha(Mesh::FULL_COLOR), 0);
    EXPECT_EQ(SlotOfModelAlpha(ModelAlpha(14)), 14);

    const std::shared_ptr<const Mesh> dressed = DressMesh(plain, factors);
    // Alpha is full in all four results: once the factor is applied, the slot mark must not be
    // left behind as transparency.
    const std::vector<glm::u16vec4> expected = {{40000, 30000, 20000, 0xffff},
                                                {20000, 60000, 20000, 0xffff},
                                                {0xffff, 0xffff, 0xffff, 0xffff},
                                                {3000, 6000, 9000, 0xffff}};
    // Stops here on a wrong size, since the loop below indexes both lists by the same number.
    ASSERT_EQ(dressed->vertices.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(dressed->vertices[index].color, expected[index]) << "vertex " << index;
    }
}

// A portrait has only 8 bits of alpha, so its mark is 255 minus the slot: 254 is slot 1 and 252 is
// slot 3. An alpha of 240 counts as real partial cover, so that pixel keeps both its colour and
// its alpha.
TEST(Looks, DressAPortraitWhereTheFigureCoversItWhole) {
    // Pixels: unchanged slot 0, slot 1, slot 3, partly covered, and empty.
    const std::vector<std::uint8_t> plain = {200, 100, 50,  255, 200, 100, 50, 254, 10, 20,
                                             30,  252, 200, 100, 50,  240, 0,  0,   0,  0};
    auto texture = std::make_shared<Texture>(glm::ivec2(5, 1), Texture::Format::RGBA);
    std::ranges::copy(plain, texture->EditPixels().begin());
    FigureLook::Factors factors = FigureLook::Plain();
    factors[1] = Vec3(0.25f, 1, 4);
    // A factor of zero blackens the colour only; the pixel must still come out with an alpha of
    // 255.
    factors[3] = Vec3(0);
    factors[11] = Vec3(0); // a slot that these pixels do not carry

    const std::shared_ptr<Sprite> dressed = DressMugShot(Sprite(texture), factors);
    const std::span<const std::uint8_t> pixels = dressed->GetTexture()->Pixels();
    // The factors scale the light, which by the curve of 2.2 a quarter of takes 200 to 107, and four times 50 to 94.
    const std::vector<std::uint8_t> expected = {200, 100, 50,  255, 107, 100, 94, 255, 0, 0,
                                                0,   255, 200, 100, 50,  240, 0,  0,   0, 0};
    EXPECT_THAT(std::vector(pixels.begin(), pixels.end()), testing::ElementsAreArray(expected));
}

TEST(Looks, EveryDriverFigureMarksItsSkinAndHairInItsModelAndPortrait) {
    TestGame game;
    const std::vector<std::string> cast = {"Grandmother", "Director", "Trucker",     "Student", "Chef",   "Professor",
                                           "Painter",     "Farmer",   "Builder",     "Drummer", "Jogger", "Banker",
                                           "DiscJockey",  "Florist",  "Grandfather", "Skier",   "Gamer",  "Coach"};
    for (const std::string& name : cast) {
        const auto figure = Resources::Load<Template>("Characters/" + name);
        const auto body = figure->Root().Find("Body")->GetComponent<SkinnedMeshRenderer>();
        std::set<int> modelSlots;
        // Only the first level of the geometry is searched for slots.
        for (const Mesh::Vertex& vertex : body->GetGeometry()->levels.front()->vertices) {
            modelSlots.insert(SlotOfModelAlpha(vertex.color.a));
        }
        std::set<int> portraitSlots;
        const std::span<const std::uint8_t> pixels = ControllerOf(*figure).MugShot()->GetTexture()->Pixels();
        // Alpha is the fourth byte of an RGBA pixel, hence the start at 3 and the stride of 4.
        for (std::size_t at = 3; at < pixels.size(); at += 4) {
            // Values from 241 to 255 are marks for slots 14 down to 0. Lower ones are soft edges
            // or empty pixels and say nothing about a slot.
            if (pixels[at] > 240) {
                portraitSlots.insert(255 - pixels[at]);
            }
        }
        for (const int slot : {Wardrobe::SKIN_SLOT, Wardrobe::HAIR_SLOT}) {
            EXPECT_TRUE(modelSlots.contains(slot)) << name << " lacks slot " << slot << " in its model";
            EXPECT_TRUE(portraitSlots.contains(slot)) << name << " lacks slot " << slot << " in its portrait";
        }
        EXPECT_FALSE(ControllerOf(*figure).Looks().empty()) << name;
    }
}

/// For each look, how many looks back its figure last wore a face that reads as the same person; none for the first.
std::vector<std::size_t> GapsToAlike(const std::vector<std::shared_ptr<const FigureLook>>& looks,
                                     const std::function<bool(const FigureLook&, const FigureLook&)>& areAlike) {
    std::vector<std::size_t> gaps;
    for (std::size_t index = 0; index < looks.size(); ++index) {
        // Walks backwards from the look just before and stops at the first match, so a look adds
        // at most its nearest gap. Faces A, B, A, A of one figure give 2 and then 1. Since `back`
        // never exceeds `index`, the unsigned subtraction below cannot wrap, and the first look
        // has nothing to compare.
        for (std::size_t back = 1; back <= index; ++back) {
            const FigureLook& earlier = *looks[index - back];
            // Faces are compared only within one figure, and the figure test comes first, so
            // `areAlike` is never handed looks of two different figures.
            if (earlier.figure == looks[index]->figure && areAlike(earlier, *looks[index])) {
                gaps.push_back(back);
                break;
            }
        }
    }
    return gaps;
}

TEST(Looks, NoFaceComesBackSoonAndEveryLookIsValid) {
    TestGame game;
    CharacterManager& figures = *CharacterManager::Instance();
    const Palettes& palettes = figures.GetPalettes();
    for (const std::uint64_t seed : {1, 5, 9}) {
        // Fixes the random sequence before the draws, so that a failure can be repeated from the
        // seed in its message. The manager itself is the same one for all three seeds.
        Random::Seed(seed);
        std::vector<std::shared_ptr<const FigureLook>> looks;
        for (int draw = 0; draw < 900; ++draw) {
            looks.push_back(figures.NextLook());
        }
        std::map<const Template*, Wardrobe> wardrobes;
        for (const std::shared_ptr<const FigureLook>& look : looks) {
            // `try_emplace` builds a wardrobe only for a figure not yet in the map, so 900 looks
            // cost one wardrobe per figure. The raw pointers used as keys stay valid while `looks`
            // holds the figures.
            wardrobes.try_emplace(look->figure.get(), ControllerOf(*look->figure).Looks(), palettes, "");
        }
        const std::vector<std::size_t> same =
            GapsToAlike(looks, [](const FigureLook& one, const FigureLook& other) { return one.face == other.face; });
        const std::vector<std::size_t> alike = GapsToAlike(looks, [&](const FigureLook& one, const FigureLook& other) {
            return wardrobes.at(one.figure.get()).AreAlike(one.face, other.face);
        });
        // Without a single repeat there would be no smallest gap to take, and the spacing would go
        // untested.
        ASSERT_FALSE(same.empty());
        // A gap counts the step to the earlier look itself, so more than 100 means at least 100
        // other looks between two showings of a face. For faces that merely read alike, at least
        // 45 must lie between.
        EXPECT_GT(std::ranges::min(same), 100U) << "seed " << seed << ": the same face";
        EXPECT_GT(std::ranges::min(alike), 45U) << "seed " << seed << ": a face that reads as the same person";
        for (const std::shared_ptr<const FigureLook>& look : looks) {
            const CharacterController& controller = ControllerOf(*look->figure);
            const Wardrobe wardrobe(controller.Looks(), palettes, look->figure->ResourcePath());
            const std::vector<Wardrobe::Group>& groups = wardrobe.Groups();
            // Colours and groups run in parallel: `colours[group]` is the colour of
            // `groups[group]`. The sizes must agree before the loop indexes both.
            ASSERT_EQ(look->colours.size(), groups.size());
            ASSERT_GE(wardrobe.FaceCount(), 12U) << look->figure->ResourcePath();
            std::set<int> dressedSlots;
            for (std::size_t group = 0; group < groups.size(); ++group) {
                const std::vector<Vec3>& palette = palettes.at(groups[group].palette);
                // The comparison is exact, so a colour has to be one of the palette's own entries
                // and not a blend or a rounded copy.
                EXPECT_TRUE(std::ranges::find(palette, look->colours[group]) != palette.end())
                    << look->figure->ResourcePath() << ": a colour outside the palette " << groups[group].palette;
                dressedSlots.insert(groups[group].slots.begin(), groups[group].slots.end());
                // Eyes and lips are excused from the distance rule, whichever side of the pair
                // they are on.
                const bool isSmall = groups[group].palette == Wardrobe::EYES || groups[group].palette == Wardrobe::LIPS;
                // Looking only at earlier groups tests a pair once and never sets a group against
                // itself.
                for (std::size_t other = 0; other < group && !isSmall; ++other) {
                    const bool isOtherSmall =
                        groups[other].palette == Wardrobe::EYES || groups[other].palette == Wardrobe::LIPS;
                    EXPECT_TRUE(isOtherSmall ||
                                glm::distance(look->colours[group], look->colours[other]) >= Wardrobe::MIN_APART)
                        << look->figure->ResourcePath() << ": " << groups[group].palette << " beside "
                        << groups[other].palette;
                }
            }
            for (int slot = 0; slot < FigureLook::SLOTS; ++slot) {
                // A slot that no group dresses must keep a factor of one, or dressing would tint
                // parts of the figure that the wardrobe does not list.
                if (!dressedSlots.contains(slot)) {
                    EXPECT_EQ(look->factors[static_cast<std::size_t>(slot)], Vec3(1)) << "slot " << slot;
                }
            }
            EXPECT_GT(look->id, 0U);
        }
        for (std::size_t index = 0; index < 20; ++index) {
            const FigureLook& look = *looks[index];
            const std::shared_ptr<Sprite> portrait = figures.MugShotOf(look);
            ASSERT_TRUE(portrait);
            // Compares pointers, not pixels: a second request for the same look must hand back the
            // very same sprite.
            EXPECT_EQ(figures.MugShotOf(look), portrait) << "the card's portrait should be made once";
            EXPECT_EQ(portrait->GetTexture()->Size(), ControllerOf(*look.figure).MugShot()->GetTexture()->Size());
            const std::span<const std::uint8_t> pixels = portrait->GetTexture()->Pixels();
            for (std::size_t at = 3; at < pixels.size(); at += 4) {
                // An alpha from 241 to 254 could only be a mark that dressing failed to turn back
                // into full cover.
                ASSERT_TRUE(pixels[at] == 255 || pixels[at] <= 240) << "a slot left in the portrait's alpha";
            }
        }
    }
}

} // namespace
} // namespace pw
