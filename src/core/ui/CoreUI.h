#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <memory>
#include <string>

namespace pw {

class Canvas;
class Template;

/// The kit's canvas, and its information pop-up. Without a delegate there is neither.
class CoreUI {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<Template> GetInfoPopUp() const = 0;
        virtual std::shared_ptr<Template> GetForceConnectionPopUp() const = 0;
        virtual Ref<Canvas> GetCanvas() const = 0;
        virtual void SetCanvas(Ref<Canvas> canvas) = 0;
        virtual void SetCanvasToDontDestroy() = 0;
        virtual std::shared_ptr<Template> GetIDFAPopUp() const = 0;
        virtual std::shared_ptr<Template> GetBrelvoIDFAPopUp() const = 0;
    };

    explicit CoreUI(Ref<IDelegate> del) : m_delegate(del) {}

    /// An empty text leaves the pop-up's own, which speaks of the connection.
    void ShowInfoPopUp(Callback<> closedCallback, const std::string& overrideBodyText);
    Ref<Canvas> GetCanvas() const { return m_delegate ? m_delegate->GetCanvas() : nullptr; }
    void SetCanvas(Ref<Canvas> canvas) { m_delegate->SetCanvas(canvas); }
    void SetCanvasDontDestroy() { m_delegate->SetCanvasToDontDestroy(); }

private:
    Ref<IDelegate> m_delegate;
};

} // namespace pw
