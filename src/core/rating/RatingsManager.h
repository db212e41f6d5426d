#pragma once

#include "base/Ref.h"

#include <memory>

namespace pw {

class Template;

/// Decides when to ask for a rating, which it does at most once for each install.
class RatingsManager : public Tracked {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<Template> GetRatingPrefabObject() const = 0;
    };

    void Initialise(Ref<IDelegate> del) { m_delegate = del; }
    void TryShowRatingsPopUp();

private:
    Ref<IDelegate> m_delegate;
};

} // namespace pw
