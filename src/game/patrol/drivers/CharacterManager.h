#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

class Template;

/// Hands out the figures in turn, in an order that is shuffled once.
class CharacterManager : public MonoSingleton<CharacterManager> {
public:
    static void Describe(Fields<CharacterManager>& fields);

    std::shared_ptr<Template> GetRandomChar();
    void SetCharacterIDs(std::vector<std::string> ids);

private:
    void Init() override;
    void LoadFigures();

    std::vector<std::string> m_characters;

    /// Held for the whole run, so that no new car has to wait for a file.
    std::vector<std::shared_ptr<Template>> m_figures;
    std::size_t m_count = 0;
};

} // namespace pw
