/*
 * Fetches the levels and their order from the back-end and answers for each level number from the
 * result. SetOrder stores the order type and calls GetLevels; an answer, cached or fresh, reaches
 * GetLevelsSuccessCallback, which rebuilds m_levels and raises LevelsUpdatedEvent. An entry pairs
 * a document with one text per stage, and the getters find it through At, which loops the level
 * number. LevelOrderManager filters the list on that event, so a level's number can change with an
 * answer or a filter.
 */
#include "game/common/levels/LevelDataVeskar.h"

#include "backend/cache/AnswerResources.h"
#include "backend/cache/ResponseObjectHandler.h"
#include "backend/queue/Request.h"
#include "backend/requests/BaseOptions.h"
#include "base/Log.h"
#include "base/text/Strings.h"
#include "core/Ruzevore.h"
#include "game/common/Tuning.h"
#include "game/common/levels/LevelDocuments.h"
#include "settings/GameSettings.h"
#include "settings/rewards/GameplaySettingsGroup.h"

#include <fmt/ranges.h>

namespace pw {
namespace {

/// The first level order of the answer names at least one of the levels that it holds.
bool ReadsAsLevelList(const AnswerResources& answer) {
    // Picks the order out by type, since the helpers may also hold documents that a subclass asked
    // for in AddToSearch.
    const auto isOrder = [](const CachedDocument& helper) { return dynamic_cast<LevelOrder*>(helper.document.get()); };
    const auto order = std::ranges::find_if(answer.helpers, isOrder);
    if (order == answer.helpers.end()) {
        return false;
    }
    // The static_cast is sound because find_if matched on that type. One match is enough: for the
    // order a, b with b as the only hit the answer passes, and GetLevelsSuccessCallback leaves a
    // out.
    return std::ranges::any_of(static_cast<LevelOrder&>(*order->document).orderedLevelIDs, [&](const std::string& id) {
        return std::ranges::any_of(answer.hits, [&](const CachedDocument& hit) {
            return hit.id == id && dynamic_cast<Level*>(hit.document.get());
        });
    });
}

} // namespace

void LevelRequest::GetLevels(const BaseOptions& options, CacheSearchCriteria cacheSearch,
                             std::vector<CacheSearchCriteria> helperCacheSearch, ErrorCallback errorCallback,
                             AnswerCallback successCallback, AnswerCallback cacheCallback) {
    Request request{.endpoint = "dunmarsh/levels",
                    .hitCacheSearch = std::move(cacheSearch),
                    .helperCacheSearch = std::move(helperCacheSearch),
                    .cacheToDisk = true,
                    .isExpectedAnswer = &ReadsAsLevelList};
    options.UpdateArgs(request.requestData.args);
    Ruzevore::Server()->AddRequest(request, options.requestGroupId, std::move(errorCallback),
                                   std::move(successCallback), std::move(cacheCallback), options.cacheTimeOut);
}

// The buffer is read once, so settings that change later do not reach an existing object.
LevelDataVeskar::LevelDataVeskar() : m_loopedLevelBuffer(RemoteSettings().gameplaySettings->repeatLastXLevels) {}

void LevelDataVeskar::SetOrder(OrderType order) {
    // Set before the fetch, because an answer is shaped by the order that holds when it arrives.
    // Entries already in m_levels keep their old shape until then.
    m_order = order;
    GetLevels();
}

void LevelDataVeskar::GetLevels() {
    BaseOptions options;
    options.cacheTimeOut = 5000;
    std::vector helperSearch{CacheSearchCriteria::Of<LevelOrder>()};
    AddToSearch(helperSearch);
    // One handler takes both the server's answer and the cached one, so a single request can
    // rebuild the list more than once. The error callback is left empty, so a failure changes
    // nothing here.
    const AnswerCallback onAnswer{this, &LevelDataVeskar::GetLevelsSuccessCallback};
    LevelRequest::GetLevels(options, CacheSearchCriteria::Of<Level>(), std::move(helperSearch), {}, onAnswer, onAnswer);
}

void LevelDataVeskar::GetLevelsSuccessCallback(const ResponseObjectHandler* objHandler) {
    // A null handler or an answer without an order gives no ids and so ends in the early return
    // below. That is why objHandler can be dereferenced further down without a check.
    const auto order = objHandler ? objHandler->GetHelperObject<LevelOrder>() : nullptr;
    std::vector<std::shared_ptr<Level>> levels;
    for (const std::string& id : order ? order->orderedLevelIDs : std::vector<std::string>()) {
        levels.push_back(objHandler->GetHit<Level>(id));
    }
    // Ids without a level are skipped: the order a, b, c without b becomes a, c, and c plays as
    // level 1.
    std::erase(levels, nullptr);
    if (levels.empty()) {
        Log::Warning("an answer named no levels in order, so the list stays as it was");
        return;
    }
    // Cleared only now that there are levels to replace the old ones, and before GetLevelsSuccess,
    // which appends.
    m_levels.clear();
    m_order == OrderType::OVERRIDE ? OverrideGetLevelsSuccess(levels, *objHandler) : GetLevelsSuccess(levels);
    LevelsUpdatedEvent.Raise();
}

void LevelDataVeskar::GetLevelsSuccess(std::span<const std::shared_ptr<Level>> levels) {
    constexpr std::string_view END_STAGE_TAG = "end_stage";
    std::string chunks;
    for (const std::shared_ptr<Level>& level : levels) {
        if (m_order == OrderType::LEVELS) {
            m_levels.push_back({level, {level->clientID}});
        } else if (m_order == OrderType::LEVELS_WITH_STAGES) {
            m_levels.push_back({level, level->stageIDs});
        } else if (m_order == OrderType::LEVELS_WITH_CHUNKS) {
            // Chunks gather until a level of the end type closes the run. A, B and C with B as the
            // end give one level "A;B;" with B's document; C, having no end after it, is left out.
            chunks += level->clientID + ';';
            if (Strings::ToLower(level->levelType) == END_STAGE_TAG) {
                m_levels.push_back({level, {std::exchange(chunks, {})}});
            }
        }
    }
}

void LevelDataVeskar::SetStartEndChunk(std::string startChunk, std::string endChunk) {
    m_startChunk = std::move(startChunk);
    m_endChunk = std::move(endChunk);
}

std::vector<std::string> LevelDataVeskar::GetScenesInternal(int level, int stage) const {
    // A stage past the end throws, and so does a negative one, which turns into a huge index.
    const std::string& entry = At(level).scenes.at(stage);
    std::vector<std::string> scenes{entry};
    // A stage's text is a single scene name, while other orders may join several. With S and E as
    // start and end chunks, "A;B;" plays as S, A, B, E; Framed drops any empty piece.
    if (m_order != OrderType::LEVELS_WITH_STAGES) {
        const auto chunks = Strings::Split(entry, ';');
        scenes.assign(chunks.begin(), chunks.end());
    }
    return Framed(m_startChunk, std::move(scenes), m_endChunk);
}

std::string LevelDataVeskar::GetUniqueIdInternal(int level, int stage) const {
    // Built from the looped number, so a level past the end shares the id of the entry that it
    // repeats. The stage is not checked.
    return fmt::format("l{}s{}", Looped(level), stage);
}

std::shared_ptr<Level> LevelDataVeskar::GetSeverLevelData(int level, int stage) const {
    if (stage != 0) {
        throw std::out_of_range("only a level's first stage has a document");
    }
    return At(level).document;
}

/// A level that the order names and the filter drops never plays, so it is named: a level added to the content without
/// being made playable would otherwise go missing without a word.
void LevelDataVeskar::ApplyDataFilter(const FilterByClientId& filterFunc) {
    // Dropped entries return only with a later answer, and those behind them move down a number.
    // An entry without stages is kept, because all_of holds for an empty list.
    std::erase_if(m_levels, [&](const Entry& entry) {
        const bool isKept = std::ranges::all_of(entry.scenes, filterFunc);
        if (!isKept) {
            Log::Warning("the level order names \"{}\", which is not a playable level, so it is left out",
                         fmt::join(entry.scenes, ", "));
        }
        return !isKept;
    });
}

std::shared_ptr<Asset> LevelDataVeskar::GetLevelCustomData(int /*level*/) const {
    throw std::logic_error("served levels carry no custom data");
}

} // namespace pw
