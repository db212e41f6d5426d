#pragma once

namespace pw {

class CrossPromotionAmbient;
class SceneObject;

/// The way to adverts for the maker's other games. Each call answers whether it showed one.
class CrossPromotionAccess {
public:
    virtual ~CrossPromotionAccess() = default;

    virtual bool TryShowCrossPromotionAmbient(SceneObject& /*container*/) { return false; }
    virtual bool TryShowCrossPromotionAmbient(CrossPromotionAmbient& /*ambient*/) { return false; }
    virtual bool TryShowCrossPromotionBootInterstitial() { return false; }
};

} // namespace pw
