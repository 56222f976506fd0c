#pragma once

#include <vector>

#include "forge/art/pictures/picture.h"

namespace forge {

/// Every picture that the tables in content/art/ describe.
std::vector<Picture> PictureCatalogue();

}  // namespace forge
