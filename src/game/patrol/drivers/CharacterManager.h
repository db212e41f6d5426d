#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

class Template;

/// Hands out the figures in turn, in an order that is shuffled once and again after each round. A new round keeps the
/// latter half of the last one out of its own first half, so a face comes back no sooner than half a round later.
class CharacterManager : public MonoSingleton<CharacterManager> {
public:
    static void Describe(Fields<CharacterManager>& fields);

    std::shared_ptr<Template> GetRandomChar();
    void SetCharacterIDs(std::vector<std::string> ids);

private:
    void Init() override;
    void LoadFigures();
    void ShuffleNextRound();

    std::vector<std::string> m_characters;

    /// Held for the whole run, so that no new car has to wait for a file.
    std::vector<std::shared_ptr<Template>> m_figures;
    std::size_t m_count = 0;
};

} // namespace pw
