#pragma once

#include "base/Event.h"
#include "core/ui/PopUpBase.h"
#include "game/rewards/features/prizebox/PrizeManager.h"

namespace pw {

class Image;
class PrizeBoxCell;
class PrizeBoxKeyCell;
class Sprite;

/// Nine chests and three keys, with three more for each of two videos. Which chest is picked makes no difference: the
/// prizes come in a fixed order. They are paid when it closes.
class PopUpPrizeBox : public PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr int NUMBER_OF_CELLS = PrizeManager::NUMBER_OF_PRIZES;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr int MAX_CELLS_CAN_UNLOCK = NUMBER_OF_CELLS;
    static constexpr int MAX_REWARD_VIDEOS = 2;
    /// The value of the chest that holds the cosmetic.
    static constexpr int COSMETIC = -1;

    /// Whether a cosmetic was won, and how many coins.
    static inline StaticEvent<bool, std::int64_t> PopUpClosed;

    static void Describe(Fields<PopUpPrizeBox>& fields);
    static bool IsShowing() { return *s_isShowing; }

    void Config(const PrizeManager::Prizes& unlocks);
    void OnMoreKeysPressed();
    /// Collects the prizes, once.
    void OnClosePrizePopUpPressed();
    bool AllowHardBackButtonPress() const override { return false; }

    // For the chests, in the order in which one that opens calls them.
    bool CanOpenMore() const { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK && !IsClosing(); }
    int GetNextUnlockValue();
    void SetUnlockID(std::string clientID) { m_clientIDOfUnlock = std::move(clientID); }
    void AddToPrizeMoney(int coins) { m_prizeMoney += coins; }
    /// Uses up a key.
    void OpenBox();
    void OpenAnimFinished() { --m_cellsWaitingToOpenFinish; }

private:
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr float CLOSE_DELAY = 2.0f;

    void OnDestroy() override;

    Routine WiggleChests();
    Routine OfferMoreKeys();
    Routine CollectSoon();
    Wait ChestsHaveOpened() const;
    void RefillKeys();

    static inline Static<bool> s_isShowing;

    std::shared_ptr<Template> m_cell;
    std::shared_ptr<Template> m_key;
    Ref<SceneObject> m_cellGrid;
    Ref<SceneObject> m_keyGrid;
    Ref<SceneObject> m_moreKeys;
    Ref<UIAnimator> m_moreKeysAnim;
    Ref<SceneObject> m_closeButton;
    Ref<Image> m_bestUnlock;
    std::shared_ptr<Sprite> m_bestFallback;

    PrizeManager::Prizes m_unlocks{};
    std::vector<Ref<PrizeBoxCell>> m_cells;
    std::vector<Ref<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    std::int64_t m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    RoutineHandle m_closeDelay;
    bool m_forceCosmeticApplied = false;
};

} // namespace pw
