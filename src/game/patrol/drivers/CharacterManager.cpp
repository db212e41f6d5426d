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
    return m_figures.empty() ? nullptr : m_figures[++m_count % m_figures.size()];
}

} // namespace pw
