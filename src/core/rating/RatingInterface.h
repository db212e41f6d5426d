/*
 * Lets a scene component supply the rating pop-up's template through the ratings manager's
 * delegate interface.
 */
#pragma once

#include "core/rating/RatingsManager.h"
#include "engine/scene/Component.h"

#include <memory>

namespace pw {

/// Gives the ratings manager its pop-up.
class RatingInterface : public Component, public RatingsManager::IDelegate {
public:
    static void Describe(Fields<RatingInterface>& fields);

    // Null while no template is assigned, in which case the manager shows nothing.
    std::shared_ptr<Template> GetRatingPrefabObject() const override { return m_prefabRatingPopUp; }

private:
    std::shared_ptr<Template> m_prefabRatingPopUp;
};

} // namespace pw
