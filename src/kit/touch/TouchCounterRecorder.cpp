#include "kit/touch/TouchCounterRecorder.h"

#include "base/encoding/Base64.h"
#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"

namespace pw {

PW_REGISTER(TouchCounterRecorder);

void TouchCounterRecorder::Describe(Fields<TouchCounterRecorder>& fields) {
    fields.Add("recordGridSize", &TouchCounterRecorder::m_recordGridSize);
    fields.Add("enableDebug", &TouchCounterRecorder::m_enableDebug);
    fields.Add("cellColor", &TouchCounterRecorder::m_cellColor);
    fields.Add("fontSizeFactor", &TouchCounterRecorder::m_fontSizeFactor);
}

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    ResetHeatMap();
}

void TouchCounterRecorder::ResetHeatMap() {
    ClearGrid();
    m_startedHeatMap = true;
}

void TouchCounterRecorder::ClearGrid() {
    auto& [columns, rows] = m_recordGridSize;
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    m_gridCounterData.assign(static_cast<std::size_t>(columns) * rows, 0);
}

std::string TouchCounterRecorder::GetBase64() const {
    return Base64::Encode(m_gridCounterData);
}

void TouchCounterRecorder::OnUpdate() {
    if (const Pointer& pointer = Input::GetPointer(); m_startedHeatMap && !m_isHTML && pointer.wentDown) {
        RecordMousePress(pointer.position.x, pointer.position.y);
    }
}

void TouchCounterRecorder::RecordMousePress(float x, float y) {
    UpdateCounter(x, Display::Height() - y);
}

void TouchCounterRecorder::UpdateCounter(float x, float y) {
    const auto [columns, rows] = m_recordGridSize;
    const Rect grid{Vec2(0), Vec2(columns, rows)};
    const Vec2 cell = Vec2(x, y) * grid.Size() / Display::Size();
    if (!m_gridCounterData.empty() && grid.Contains(cell)) {
        ++m_gridCounterData.at(static_cast<int>(cell.y) * columns + static_cast<int>(cell.x));
    }
}

} // namespace pw
