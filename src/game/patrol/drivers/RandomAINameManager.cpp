/*
 * Hands out names in turn from two tables built from one asset. Each table is the shared names
 * followed by its own, and ShuffleList mixes the two separately. A single cursor serves both, so
 * taking a name from one table also moves the place in the other.
 */
#include "game/patrol/drivers/RandomAINameManager.h"

#include "base/Statics.h"
#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "kit/helpers/ListExtensions.h"

namespace pw {

/// The names as authored, with those that both tables hold written once.
struct DisplayNames : Asset {
    static void Describe(Fields<DisplayNames>& fields) {
        fields.Add("shared", &DisplayNames::shared);
        fields.Add("international", &DisplayNames::international);
        fields.Add("restricted", &DisplayNames::restricted);
    }

    std::vector<std::string> shared;
    std::vector<std::string> international;
    std::vector<std::string> restricted;
};

PW_REGISTER(DisplayNames);

namespace {

struct NameTables {
    NameTables() {
        // If the asset fails to load, both tables stay empty and every name handed out is an empty
        // string.
        if (const auto names = Resources::Load<DisplayNames>("Configs/DisplayNames")) {
            nameList = nameListRestricted = names->shared;
            std::ranges::copy(names->international, std::back_inserter(nameList));
            std::ranges::copy(names->restricted, std::back_inserter(nameListRestricted));
        }
    }

    std::string TakeFrom(const std::vector<std::string>& table) {
        if (table.empty()) {
            return {};
        }
        // The longer table can leave the cursor past the end of the shorter one.
        const std::size_t index = currentIndex % table.size();
        currentIndex = (index + 1) % table.size();
        return table[index];
    }

    std::vector<std::string> nameList;
    std::vector<std::string> nameListRestricted;
    std::size_t currentIndex = 0;
};

Static<NameTables> s_nameTables;

} // namespace

void RandomAINameManager::ShuffleList(int newSeed) {
    // A seed of 0 or less shuffles with the generator as it stands. The cursor is not reset, so
    // names continue from the same position in the new order.
    if (newSeed > 0) {
        Random::Seed(newSeed);
    }
    ListExtensions::Shuffle(s_nameTables->nameList);
    ListExtensions::Shuffle(s_nameTables->nameListRestricted);
}

std::string RandomAINameManager::GetRandomName() {
    return s_nameTables->TakeFrom(s_nameTables->nameList);
}

std::string RandomAINameManager::GetRandomNameRestricted() {
    return s_nameTables->TakeFrom(s_nameTables->nameListRestricted);
}

} // namespace pw
