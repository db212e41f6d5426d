/*
 * Carries requests and readings between frame-rate tools through static events that the whole
 * program shares. Nothing here remembers whether a collection is running, so two starts in a row,
 * or a stop without a start, are raised just as they are sent.
 */
#pragma once

#include "base/Event.h"

#include <string>

namespace pw {

/// Connects tools that sample the frame rate with those that show or record it.
struct PerformanceEvents {
    static inline StaticEvent<const std::string&> StartPerformanceDataCollectionEvent;
    static inline StaticEvent<> StopPerformanceDataCollectionEvent;
    static inline StaticEvent<bool> ActivateFPSEvent;
    static inline StaticEvent<float> FPSValuesEvent;

    // The name travels by reference, so a listener that needs it later must keep a copy.
    static void SendStartPerformanceDataCollectionEvent(const std::string& fileName) {
        StartPerformanceDataCollectionEvent.Raise(fileName);
    }
    static void SendStopPerformanceDataCollectionEvent() { StopPerformanceDataCollectionEvent.Raise(); }
    static void SendActivateFPSEvent(bool isFPSActivated) { ActivateFPSEvent.Raise(isFPSActivated); }
    static void SendFPSValuesEvent(float fpsValue) { FPSValuesEvent.Raise(fpsValue); }
};

} // namespace pw
