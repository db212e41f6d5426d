#include "game/patrol/drivers/CharacterManager.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "kit/helpers/ListExtensions.h"

namespace pw {

PW_REGISTER(CharacterManager);

void CharacterManager::Describe(Fields<CharacterManager>& fields) {
    fields.Add("characters", &CharacterManager::m_characters);
}

void CharacterManager::Init() {
    ListExtensions::Shuffle(m_characters);
    LoadFigures();
}

void CharacterManager::SetCharacterIDs(std::vector<std::string> ids) {
    m_characters = std::move(ids);
    LoadFigures();
}

void CharacterManager::LoadFigures() {
    constexpr std::string_view CHARACTER_PATH = "Characters/";
    m_figures.clear();
    for (const std::string& id : m_characters) {
        m_figures.push_back(Resources::Load<Template>(std::string(CHARACTER_PATH) + id));
    }
}

std::shared_ptr<Template> CharacterManager::GetRandomChar() {
    if (m_figures.empty()) {
        return nullptr;
    }
    m_count = (m_count + 1) % m_figures.size();
    if (m_count == 0) {
        ShuffleNextRound();
    }
    return m_figures[m_count];
}

void CharacterManager::ShuffleNextRound() {
    // Each half is shuffled within itself: the faces that closed the last round come only in the latter half of
    // this one, after all those that opened it.
    const auto half = static_cast<std::ptrdiff_t>(m_figures.size() / 2);
    std::vector<std::shared_ptr<Template>> early(m_figures.begin(), m_figures.begin() + half);
    std::vector<std::shared_ptr<Template>> late(m_figures.begin() + half, m_figures.end());
    ListExtensions::Shuffle(early);
    ListExtensions::Shuffle(late);
    m_figures = std::move(early);
    m_figures.insert(m_figures.end(), late.begin(), late.end());
}

} // namespace pw
