/*
 * Registers the material type and lists its fields by name.
 */
#include "engine/render/Material.h"

#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"

namespace pw {

PW_REGISTER(Material);

// Every member that Material itself declares is listed, each under its own name; a new one needs a
// line here to be among the described fields.
void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color);
    fields.Add("texture", &Material::texture);
    fields.Add("roughness", &Material::roughness);
    fields.Add("metal", &Material::metal);
    fields.Add("emission", &Material::emission);
    fields.Add("unlit", &Material::unlit);
    fields.Add("nightly", &Material::nightly);
    fields.Add("blend", &Material::blend);
    fields.Add("doubleSided", &Material::doubleSided);
    fields.Add("fog", &Material::fog);
}

} // namespace pw
