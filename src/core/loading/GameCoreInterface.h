#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace pw {

class Template;

/// Gives the load gate its screen.
class GameCoreInterface : public Component {
public:
    static void Describe(Fields<GameCoreInterface>& fields);

    const std::shared_ptr<Template>& LoadScreen() const { return m_loadScreen; }

private:
    std::shared_ptr<Template> m_loadScreen;
};

} // namespace pw
