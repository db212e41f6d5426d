#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace pw {

class Image;

/// Takes the telling colour off a decision's button, when the settings ask for a harder game.
class ButtonColourCoding : public Component {
public:
    static void Describe(Fields<ButtonColourCoding>& fields);

private:
    void OnStart() override;

    Color m_neutralColor;
    Ref<Image> m_image;
};

} // namespace pw
