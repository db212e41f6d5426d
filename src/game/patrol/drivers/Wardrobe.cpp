/*
 * Turns lines of text into palettes and colour groups, and from these chooses a new look for a
 * figure. The constructor checks the groups and lists every face whose skin and hair stand apart.
 * Next then takes a face from NextFace, places its colours, fits the other groups around them and
 * has FactorsFor turn the choice into factors per slot. The random stream and the memory of recent
 * faces both advance with each look, so the order of calls affects the results.
 */
#include "game/patrol/drivers/Wardrobe.h"

#include "base/Log.h"
#include "base/math/Random.h"
#include "base/text/Strings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pw {

namespace {

constexpr float GAMMA = 2.2f; // as the figures were painted

std::optional<Vec3> ParseHex(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Exactly six hex digits pass: "ff8000" gives 1, 0.502 and 0, while "fff" is too short and
    // "ff80zz" stops before its end.
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    constexpr float LEVELS = 255;
    return Vec3(static_cast<float>((value >> 16) & 0xff), static_cast<float>((value >> 8) & 0xff),
                static_cast<float>(value & 0xff)) /
           LEVELS;
}

template <class T>
const T& PickFrom(const std::vector<T>& list, RandomStream& random) {
    // The list must not be empty. The upper bound of Range has to be exclusive, here and in the
    // shuffle, or the index could run past the end.
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <class T>
void ShuffleWith(std::vector<T>& list, RandomStream& random) {
    // Swaps each entry, from the last down, with one at or before it. Including the entry itself
    // lets it stay in place, which keeps every order possible.
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[static_cast<std::size_t>(last)], list[static_cast<std::size_t>(random.Range(0, last + 1))]);
    }
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    for (std::string& word : Strings::Split(line, ' ')) {
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

Vec3 Linear(Vec3 srgb) {
    return glm::pow(srgb, Vec3(GAMMA));
}

} // namespace

Palettes ReadPalettes(const std::vector<std::string>& lines) {
    Palettes palettes;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = Words(line);
        std::vector<Vec3> colours;
        for (std::size_t index = 1; index < words.size(); ++index) {
            if (const std::optional<Vec3> colour = ParseHex(words[index])) {
                colours.push_back(*colour);
            }
        }
        // One bad colour rejects the whole line: "skin ffccaa zz" has three words but one colour,
        // and 1 + 1 is not 3. Blank lines and bare names fail the first test.
        if (words.size() < 2 || colours.size() + 1 != words.size()) {
            Log::Error("the palette \"{}\" is not a name and colours", line);
            continue;
        }
        // A later line with the same name replaces the earlier palette.
        palettes[words[0]] = std::move(colours);
    }
    return palettes;
}

Wardrobe::Wardrobe(const std::vector<std::string>& groups, const Palettes& palettes, const std::string& figureName) {
    for (const std::string& line : groups) {
        const std::vector<std::string> words = Words(line);
        Group group;
        // A usable line has at least three words: palette, own colour and one slot. Without a
        // valid own colour, the slots are not read and the palette lookup is skipped, so the line
        // is rejected below.
        const std::optional<Vec3> own = words.size() > 2 ? ParseHex(words[1]) : std::nullopt;
        for (std::size_t index = 2; own && index < words.size(); ++index) {
            int slot = 0;
            const auto [end, error] =
                std::from_chars(words[index].data(), words[index].data() + words[index].size(), slot);
            if (error == std::errc() && slot > 0 && slot < FigureLook::SLOTS) {
                group.slots.push_back(slot);
            }
        }
        const auto palette = own ? palettes.find(words[0]) : palettes.end();
        // The last test catches a slot that was dropped: four words must yield two slots. The
        // order matters too, as the palette may only be read once it is known to exist.
        if (palette == palettes.end() || palette->second.empty() || group.slots.size() + 2 != words.size()) {
            Log::Error("{}: the look \"{}\" is not a known palette, a colour and slots", figureName, line);
            continue;
        }
        group.palette = words[0];
        group.own = *own;
        // Groups and their palettes are stored in step under the same index. Rejected lines take
        // no index, so m_skin and m_hair count accepted groups only.
        const std::size_t index = m_groups.size();
        if (std::ranges::find(group.slots, SKIN_SLOT) != group.slots.end()) {
            m_skin = index;
        }
        if (std::ranges::find(group.slots, HAIR_SLOT) != group.slots.end()) {
            m_hair = index;
        }
        m_groups.push_back(std::move(group));
        m_groupPalettes.push_back(palette->second);
    }
    // A missing skin or hair group counts as one choice, so the loops still make faces, with index
    // 0 standing for the absent part.
    const auto count = [&](std::optional<std::size_t> group) {
        return group ? static_cast<int>(m_groupPalettes[*group].size()) : 1;
    };
    for (int skin = 0; skin < count(m_skin); ++skin) {
        for (int hair = 0; hair < count(m_hair); ++hair) {
            // Only a figure with both groups can have a clash. If every pair clashes, no face is
            // left and Next returns a plain look.
            const bool isApart = !m_skin || !m_hair ||
                                 glm::distance(m_groupPalettes[*m_skin][static_cast<std::size_t>(skin)],
                                               m_groupPalettes[*m_hair][static_cast<std::size_t>(hair)]) >= MIN_APART;
            if (isApart) {
                m_faces.emplace_back(skin, hair);
            }
        }
    }
}

std::pair<int, int> Wardrobe::NextFace(RandomStream& random) {
    // Any face that is not among the last half of them, and that looks unlike the last few, or fewer where none does.
    const std::size_t kept = std::max(MEMORY, m_faces.size() / 2);
    const auto isFree = [&](const std::pair<int, int>& face, std::size_t memory) {
        for (std::size_t back = 1; back <= m_recent.size(); ++back) {
            const std::pair<int, int>& earlier = m_recent[m_recent.size() - back];
            if ((back <= m_faces.size() / 2 && earlier == face) || (back <= memory && AreAlike(face, earlier))) {
                return false;
            }
        }
        return true;
    };
    std::vector<std::pair<int, int>> free;
    // The body sees a memory of 5 first and 0 last, stopping as soon as some face is free. At 0
    // only the ban on exact repeats remains, so a figure with few faces still gets one.
    for (std::size_t memory = MEMORY + 1; memory-- > 0 && free.empty();) {
        std::ranges::copy_if(m_faces, std::back_inserter(free), [&](const auto& face) { return isFree(face, memory); });
    }
    const std::pair<int, int> face = PickFrom(free.empty() ? m_faces : free, random);
    m_recent.push_back(face);
    if (m_recent.size() > kept) {
        m_recent.erase(m_recent.begin());
    }
    return face;
}

bool Wardrobe::AreAlike(std::pair<int, int> face, std::pair<int, int> other) const {
    // Neighbouring palette entries count as the same skin, so this depends on the palette's order.
    // Where the figure has no skin group, both indices are 0 and the skins match.
    const bool isSkinAlike = std::abs(face.first - other.first) <= 1;
    const bool isHairAlike =
        !m_hair || glm::distance(PaletteOf(*m_hair)[static_cast<std::size_t>(face.second)],
                                 PaletteOf(*m_hair)[static_cast<std::size_t>(other.second)]) < ALIKE_HAIR;
    return isSkinAlike && isHairAlike;
}

bool Wardrobe::AreAlike(int face, int other) const {
    // Undoes the numbering made in Next: with 8 hair colours, face 19 is skin 2 and hair 3. Both
    // numbers must come from this wardrobe; -1 cannot be split into palette indices.
    const int hairs = m_hair ? static_cast<int>(PaletteOf(*m_hair).size()) : 1;
    return AreAlike(std::pair(face / hairs, face % hairs), std::pair(other / hairs, other % hairs));
}

const std::vector<Vec3>& Wardrobe::PaletteOf(std::size_t group) const {
    return m_groupPalettes[group];
}

bool Wardrobe::IsSmallFeature(std::size_t group) const {
    return m_groups[group].palette == EYES || m_groups[group].palette == LIPS;
}

FigureLook Wardrobe::Next(RandomStream& random) {
    FigureLook look;
    // A wardrobe without faces gives factors of 1, no colours and a face of -1.
    if (m_faces.empty()) {
        return look;
    }
    const auto [skin, hair] = NextFace(random);
    look.face = skin * static_cast<int>(m_hair ? PaletteOf(*m_hair).size() : 1) + hair;
    look.colours.assign(m_groups.size(), Vec3(0));
    std::vector<std::size_t> placed;
    // Measures against the colours placed so far, leaving out eyes and lips, so that these never
    // limit the clothes. With nothing to measure against, the distance is the largest float and
    // any colour is accepted.
    const auto nearest = [&](Vec3 colour) {
        float distance = std::numeric_limits<float>::max();
        for (const std::size_t other : placed) {
            if (!IsSmallFeature(other)) {
                distance = std::min(distance, glm::distance(look.colours[other], colour));
            }
        }
        return distance;
    };
    // The face's colours come first, so that the clothes keep apart from them.
    for (const auto& [group, choice] : {std::pair(m_skin, skin), std::pair(m_hair, hair)}) {
        if (group) {
            look.colours[*group] = PaletteOf(*group)[static_cast<std::size_t>(choice)];
            placed.push_back(*group);
        }
    }
    // The groups with the fewest colours to choose from go first, while they have the most room.
    std::vector<std::size_t> rest;
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        if (group != m_skin && group != m_hair) {
            rest.push_back(group);
        }
    }
    // The index breaks ties between palettes of equal size, so the order of placing, and with it
    // the use of the random stream, is the same for each look.
    std::ranges::sort(rest, {}, [&](std::size_t group) { return std::pair(PaletteOf(group).size(), group); });
    for (const std::size_t group : rest) {
        // The first of the palette in a shuffled order that stands apart from all placed so far; failing that, the
        // one that stands furthest from them.
        std::vector<Vec3> candidates = PaletteOf(group);
        ShuffleWith(candidates, random);
        Vec3 best = candidates.front();
        for (const Vec3& candidate : candidates) {
            // Eyes and lips take the first shuffled colour whatever is near it.
            if (IsSmallFeature(group) || nearest(candidate) >= MIN_APART) {
                best = candidate;
                break;
            }
            best = nearest(candidate) > nearest(best) ? candidate : best;
        }
        look.colours[group] = best;
        placed.push_back(group);
    }
    look.factors = FactorsFor(m_groups, look.colours);
    return look;
}

// Each factor is the chosen colour over the figure's own, both in linear light. An own colour of
// 808080, about 0.22 linear, dressed in white gives a factor of about 4.6. Slots that no group
// names keep a factor of 1, and where two groups name the same slot the later one wins. Slots
// index the array directly, so they must be below FigureLook::SLOTS, as the constructor ensures
// for its groups.
FigureLook::Factors FactorsFor(const std::vector<Wardrobe::Group>& groups, const std::vector<Vec3>& colours) {
    FigureLook::Factors factors = FigureLook::Plain();
    constexpr float DARKEST = 1.0f / 255.0f; // keeps a channel that the figure lacks from dividing by nothing
    for (std::size_t group = 0; group < groups.size() && group < colours.size(); ++group) {
        const Vec3 factor = Linear(colours[group]) / glm::max(Linear(groups[group].own), Vec3(Linear(Vec3(DARKEST))));
        for (const int slot : groups[group].slots) {
            factors[static_cast<std::size_t>(slot)] = factor;
        }
    }
    return factors;
}

} // namespace pw
