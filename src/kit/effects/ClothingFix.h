#pragma once

#include "engine/scene/Component.h"

namespace pw {

class SkinnedMeshRenderer;

/// Dresses a figure: makes the skinned mesh on its object follow the bones of another that have the same names.
class ClothingFix : public Component {
public:
    static void Describe(Fields<ClothingFix>& fields);

    void Fix();

    Ref<SkinnedMeshRenderer> targetSkin;
};

} // namespace pw
