/*
 * Passes the service's interstitial notices on as the shared events of AdsProviderBase, and has
 * the base class load the next advert once one has closed or failed to show.
 */
#include "ads/providers/MAXInterstitialsProvider.h"

#include "ads/providers/AdsProviderBase.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"

namespace pw {

MAXInterstitialsProvider::MAXInterstitialsProvider()
    : MAXFullScreenProvider(AdFormat::INTERSTITIAL, Platform::Get().deployment.interstitialUnit) {
    Notices().loaded.Add(this, AdsProviderBase::OnInterstitialAdReady);
    Notices().loadFailed.Add(this,
                             [](const AdError& error) { AdsProviderBase::OnInterstitialAdLoadFailed(error.message); });
    // The one displayed notice stands for both the start and the success of the show.
    Notices().displayed.Add(this, AdsProviderBase::OnInterstitialAdStarted);
    Notices().displayed.Add(this, AdsProviderBase::OnInterstitialAdShowSucceeded);
    Notices().clicked.Add(this, AdsProviderBase::OnInterstitialAdClicked);
    // LoadNext comes last, here and on close, because it blanks the record: a listener that asks
    // for the pending ID during the event still gets that of the ended advert.
    Notices().displayFailed.Add(this, [this](const AdError& error) {
        AdsProviderBase::OnInterstitialAdShowFailed(error.message);
        LoadNext();
    });
    Notices().hidden.Add(this, [this](const AdInfo& adInfo) {
        AdsProviderBase::OnInterstitialAdFinished(adInfo.adUnitIdentifier);
        LoadNext();
    });
}

} // namespace pw
