#pragma once

#include "ads/providers/MAXFullScreenProvider.h"

namespace pw {

/// The mediation adapter's interstitials.
class MAXInterstitialsProvider : public MAXFullScreenProvider {
public:
    MAXInterstitialsProvider();
};

} // namespace pw
