/*
 * Loads the cast as templates and deals them out in rounds, giving each appearance a look from
 * that figure's wardrobe. The order of the names seeds the dressing, so it must be settled before
 * LoadFigures runs. Looks carry rising ids, by which the small portrait cache finds them.
 * Wardrobes and plain looks are made on first use and kept per template.
 */
#include "game/patrol/drivers/CharacterManager.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"
#include "game/patrol/drivers/CharacterController.h"
#include "kit/helpers/ListExtensions.h"

namespace pw {

PW_REGISTER(CharacterManager);

namespace {

/// A hash of the figures' names in their order (FNV-1a, the same on every machine).
std::uint64_t OrderSeed(const std::vector<std::string>& names) {
    constexpr std::uint64_t BASIS = 0xcbf29ce484222325;
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t hash = BASIS;
    for (const std::string& name : names) {
        // The line break marks where a name ends: "ab", "c" and "a", "bc" would otherwise feed the
        // same letters to the hash.
        for (const char letter : name + '\n') {
            // Whether plain char is signed varies by platform; the cast keeps letters above 127
            // from setting the upper bits on some machines only.
            hash = (hash ^ static_cast<unsigned char>(letter)) * PRIME;
        }
    }
    return hash;
}

} // namespace

void CharacterManager::Describe(Fields<CharacterManager>& fields) {
    fields.Add("characters", &CharacterManager::m_characters);
    fields.Add("palettes", &CharacterManager::m_palettes);
}

void CharacterManager::Init() {
    // Shuffling comes first because LoadFigures takes both the dealing order and the dressing seed
    // from the list.
    ListExtensions::Shuffle(m_characters);
    LoadFigures();
}

void CharacterManager::SetCharacterIDs(std::vector<std::string> ids) {
    // The given order is kept, with no shuffle before the first round.
    m_characters = std::move(ids);
    LoadFigures();
}

void CharacterManager::LoadFigures() {
    constexpr std::string_view CHARACTER_PATH = "Characters/";
    m_figures.clear();
    // Wardrobes are keyed by raw template pointers, so they go together with the figures that keep
    // those templates alive.
    m_wardrobes.clear();
    m_dressing = RandomStream(OrderSeed(m_characters));
    m_readPalettes = ReadPalettes(m_palettes);
    for (const std::string& id : m_characters) {
        m_figures.push_back(Resources::Load<Template>(std::string(CHARACTER_PATH) + id));
    }
}

std::shared_ptr<Template> CharacterManager::GetRandomChar() {
    if (m_figures.empty()) {
        return nullptr;
    }
    // The count moves before it is used. With four figures the calls give slots 1, 2 and 3; then
    // the list is reshuffled and slot 0 opens the next round. The remainder also brings the count
    // back into range after a shorter list is loaded.
    m_count = (m_count + 1) % m_figures.size();
    if (m_count == 0) {
        ShuffleNextRound();
    }
    return m_figures[m_count];
}

std::shared_ptr<const FigureLook> CharacterManager::NextLook() {
    std::shared_ptr<Template> figure = GetRandomChar();
    if (!figure) {
        return nullptr;
    }
    // Every draw advances the shared dressing stream, so an extra call changes all the looks that
    // follow.
    auto look = std::make_shared<FigureLook>(WardrobeOf(figure).Next(m_dressing));
    look->figure = figure;
    look->id = ++m_lastLookId;
    return look;
}

std::shared_ptr<const FigureLook> CharacterManager::PlainLook(const std::shared_ptr<Template>& figure) {
    // The lookup inserts an empty entry for a new figure, filled in below. The stored look holds
    // the figure itself, so the template behind the key stays alive.
    std::shared_ptr<const FigureLook>& known = m_plainLooks[figure.get()];
    if (!known) {
        auto look = std::make_shared<FigureLook>();
        look->figure = figure;
        look->id = ++m_lastLookId;
        known = std::move(look);
    }
    return known;
}

std::shared_ptr<Sprite> CharacterManager::MugShotOf(const FigureLook& look) {
    constexpr std::size_t KEPT = 2; // the card's driver, and the one before while it leaves
    // Searches by look id, not by figure, since the same figure can return in other colours.
    const auto known =
        std::ranges::find(m_mugShots, look.id, &std::pair<std::uint64_t, std::shared_ptr<Sprite>>::first);
    if (known != m_mugShots.end()) {
        return known->second;
    }
    const auto* controller = look.figure ? look.figure->Root().GetComponent<CharacterController>().Get() : nullptr;
    if (!controller || !controller->MugShot()) {
        return nullptr;
    }
    std::shared_ptr<Sprite> dressed = DressMugShot(*controller->MugShot(), look.factors);
    m_mugShots.emplace_back(look.id, dressed);
    if (m_mugShots.size() > KEPT) {
        // Drops the oldest entry: after looks 5 and 6, adding 7 removes 5. A caller still holding
        // that portrait keeps it alive through its own pointer.
        m_mugShots.erase(m_mugShots.begin());
    }
    return dressed;
}

Wardrobe& CharacterManager::WardrobeOf(const std::shared_ptr<Template>& figure) {
    auto found = m_wardrobes.find(figure.get());
    if (found == m_wardrobes.end()) {
        const auto* controller = figure->Root().GetComponent<CharacterController>().Get();
        // A figure without a controller gets a wardrobe with no looks. Map entries don't move when
        // others are added, so the returned reference holds until the figures are reloaded.
        found = m_wardrobes
                    .try_emplace(figure.get(), controller ? controller->Looks() : std::vector<std::string>{},
                                 m_readPalettes, figure->ResourcePath())
                    .first;
    }
    return found->second;
}

void CharacterManager::ShuffleNextRound() {
    // Each half is shuffled within itself: the faces that closed the last round come only in the latter half of
    // this one, after all those that opened it.
    const auto half = static_cast<std::ptrdiff_t>(m_figures.size() / 2);
    // An odd count puts the extra figure in the latter half: five split into slots 0 to 1 and 2 to
    // 4.
    std::vector<std::shared_ptr<Template>> early(m_figures.begin(), m_figures.begin() + half);
    std::vector<std::shared_ptr<Template>> late(m_figures.begin() + half, m_figures.end());
    ListExtensions::Shuffle(early);
    ListExtensions::Shuffle(late);
    m_figures = std::move(early);
    m_figures.insert(m_figures.end(), late.begin(), late.end());
}

} // namespace pw
