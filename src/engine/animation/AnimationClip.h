#pragma once

#include "engine/resources/Asset.h"

namespace pw {

/// One animation known by name: a clip of a model, or a state of a controller. Its path is where it comes from and then
/// its name, as in "Models/People/Clips/Character-Walk" or "Animators/Door/Open". An animator plays it as the state of
/// the same name, so that code and content can swap one clip for another by naming a different asset.
class AnimationClip : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);
    /// None when neither a model nor a controller lies at the path's folder; throws when the one there lacks the name.
    static std::shared_ptr<Asset> Import(const std::string& path);
    /// A clip that is only a name, for a state that an animator is given by name.
    static std::shared_ptr<AnimationClip> Named(std::string name, float length = 0);

    /// The name of the state that plays it; this hides the asset's own name, which is the same for a clip from a file.
    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; } // seconds

private:
    std::string m_name;
    float m_length = 0;
};

} // namespace pw
