#pragma once

#include "engine/scene/Component.h"

namespace pw {

class RawImage;

/// The publisher's banner. It shows only when the settings give it somewhere to lead.
class PublishButton : public Component {
public:
    static void Describe(Fields<PublishButton>& fields);

    void OnPublishPressed();

private:
    void OnStart() override;

    /// Authored hidden, because with no texture it would be a white box.
    Ref<RawImage> m_banner;
};

} // namespace pw
