// The standard material.
#include "engine/render/material.h"

namespace eng {

const Material& Material::standard() {
  static const Material material;
  return material;
}

}  // namespace eng
