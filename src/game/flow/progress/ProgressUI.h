#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class Text;

/// The top bar: the level's number, the day and the two progress bars. The bar is cut into as many segments as it
/// takes let-gos to fill, so that each one visibly fills one, and a count beside it says how many are full.
class ProgressUI : public Component {
public:
    static void Describe(Fields<ProgressUI>& fields);

    /// How many let-gos fill the bar on that level (counted from 0), within reason.
    static int SegmentCount(int level);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LayOutSegments();

    std::string m_localisationLevelKey = "ProgressBar.Level";
    Ref<Image> m_preProgressBar;
    Ref<Image> m_progressBar;
    Ref<Text> m_currentLevelOnScreen;
    Ref<Text> m_dayOfWeek;
    /// A row whose only child, a cell with a divider at its right, is copied until there is one for each segment.
    Ref<SceneObject> m_segments;
    Ref<Text> m_count;
    std::string m_countKey = "ProgressBar.Count";

    int m_segmentCount = 1;
    int m_shownCount = -1;
};

} // namespace pw
