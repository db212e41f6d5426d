#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Narrows the camera on its object to the shape of a portrait phone, between bands.
class CameraAutoFit : public Component {
private:
    void OnStart() override;
};

} // namespace pw
