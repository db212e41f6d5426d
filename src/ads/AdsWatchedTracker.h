#pragma once

namespace pw {

/// Counts the provider's adverts that this install has watched, and reports every fifth to the device's own analytics.
namespace AdsWatchedTracker {

void AdWatchedEvent();

} // namespace AdsWatchedTracker

} // namespace pw
