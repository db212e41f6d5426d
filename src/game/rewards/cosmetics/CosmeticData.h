#pragma once

#include "engine/resources/Asset.h"

namespace pw {

class Sprite;
class Template;

/// A cosmetic that rewards can hand out.
struct CosmeticData : Asset {
    static void Describe(Fields<CosmeticData>& fields);

    std::string clientID;
    std::string localKey; // of its name
    std::shared_ptr<Template> gameObject;
    std::shared_ptr<Sprite> displayImage;
    std::shared_ptr<Sprite> buttonImage; // optional
};

/// One of this game's cosmetics.
struct ProjectCosmeticData : CosmeticData {
    static void Describe(Fields<ProjectCosmeticData>& fields);

    std::shared_ptr<Sprite> icon;
    bool vip = false;
};

} // namespace pw
