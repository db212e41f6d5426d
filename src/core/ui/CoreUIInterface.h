#pragma once

#include "core/ui/CoreUI.h"
#include "engine/scene/Component.h"

#include <memory>

namespace pw {

/// Gives the kit its canvas and the templates of its own pop-ups.
class CoreUIInterface : public Component, public CoreUI::IDelegate {
public:
    static void Describe(Fields<CoreUIInterface>& fields);

    std::shared_ptr<Template> GetInfoPopUp() const override { return m_infoPopUp; }
    std::shared_ptr<Template> GetForceConnectionPopUp() const override { return m_forceConnectionPopUp; }
    std::shared_ptr<Template> GetIDFAPopUp() const override { return m_idfaPopUp; }
    std::shared_ptr<Template> GetBrelvoIDFAPopUp() const override { return m_brelvoIDFAPopUp; }
    Ref<Canvas> GetCanvas() const override { return m_canvas; }
    void SetCanvas(Ref<Canvas> canvas) override;
    /// Keeps the canvas's parent, which is a root.
    void SetCanvasToDontDestroy() override;

private:
    std::shared_ptr<Template> m_infoPopUp;
    std::shared_ptr<Template> m_forceConnectionPopUp;
    std::shared_ptr<Template> m_idfaPopUp;
    std::shared_ptr<Template> m_brelvoIDFAPopUp;
    Ref<Canvas> m_canvas;
};

} // namespace pw
