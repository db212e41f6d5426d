#pragma once

#include "core/ui/PopUpBase.h"

#include <string_view>

namespace pw {

class Text;

/// Explains the tracking permission, ahead of a platform's own request for it.
class BVIDFAPopUp : public PopUpBase {
public:
    static void Describe(Fields<BVIDFAPopUp>& fields);

    /// Tells analytics which of its two placements this is.
    void Init(bool placement);
    void OnDeclinePressed() { Answer("reject"); }
    void OnAcceptPressed() { Answer("accept"); }
    void SoftPopupClosed() { Close(); }

private:
    void OnStart() override;
    void Answer(std::string_view closeType);

    Ref<SceneObject> m_declineButton;
    Ref<SceneObject> m_fakeDeclineButton;
    Ref<Text> m_titleText;
    Ref<Text> m_descriptionText;
    Ref<Text> m_declineText;
    Ref<Text> m_declineFakeText;
    Ref<Text> m_acceptText;
};

} // namespace pw
