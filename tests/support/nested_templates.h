#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace support {

/// The `property Component` values of the objects in a tree that carry components.
std::vector<engine::Template> TemplatesOfComponents(const engine::Object& root);

}  // namespace support
