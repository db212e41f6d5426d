#pragma once

#include "engine/fields/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace pw {

/// Builds the detached tree that a template or scene file describes. Throws an AssetError at the first mistake.
std::unique_ptr<SceneObject> ReadTree(const DataNode& file, std::string rootName);

} // namespace pw
