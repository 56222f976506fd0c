/*
 * Draws the scene for a race from the header's list.
 */
#include "core/model/scene_names.h"

#include "base/random.h"

namespace core {

std::string_view SceneNames::GetRandomMap()
{
    return base::RandomElement(kRaceMaps);
}

}  // namespace core
