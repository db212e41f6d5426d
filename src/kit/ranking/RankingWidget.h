#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace pw {

class LayoutGroup;
class Template;

/// The whole leaderboard, as it stands when the widget starts.
class RankingWidget : public Component {
public:
    static void Describe(Fields<RankingWidget>& fields);

private:
    void OnStart() override;

    std::shared_ptr<Template> m_cellModel;
    Ref<LayoutGroup> m_layout;
};

} // namespace pw
