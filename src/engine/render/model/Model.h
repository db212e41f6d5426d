#pragma once

#include <memory>
#include <string>

namespace pw {

class Template;

/// Reads a ".glb" file as a template: a root that is named after the file, with the file's nodes below it. Gives none
/// when there is no such file, and throws an AssetError when there is a bad one.
std::shared_ptr<Template> ImportModel(const std::string& path);

} // namespace pw
