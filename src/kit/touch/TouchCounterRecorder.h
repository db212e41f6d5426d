#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace pw {

/// Counts presses in each cell of a coarse grid over the screen, to report where players touch an advert.
class TouchCounterRecorder : public Component {
public:
    static void Describe(Fields<TouchCounterRecorder>& fields);

    /// A web page keeps its presses to itself, so for one they have to be passed to UpdateCounter.
    void StartHeatMap(bool isHTML);
    void ResetHeatMap();
    void StopHeatMap() { m_startedHeatMap = false; }
    /// A byte for each cell, row by row from the top left. A count wraps after 255.
    std::string GetBase64() const;

    /// In pixels from the bottom left.
    void RecordMousePress(float x, float y);
    /// In pixels from the top left. A place off the screen is ignored.
    void UpdateCounter(float x, float y);

    void OnFieldsChanged() override { ClearGrid(); }

private:
    void OnUpdate() override;
    void ClearGrid();

    std::array<int, 2> m_recordGridSize{5, 10}; // columns, rows
    bool m_enableDebug = true;                  // this and the next two are for an editor's view of the grid
    Color m_cellColor;
    float m_fontSizeFactor = 0.5f;

    std::string m_gridCounterData;
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};

} // namespace pw
