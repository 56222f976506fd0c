#include "core/model/scene_names.h"

#include <array>

#include "base/random.h"

namespace core {

std::string_view SceneNames::GetRandomMap()
{
    constexpr std::array kMaps = {CITY_NIGHT, DESERT_SCENE, AIRPORT_SCENE, PORT_SCENE};
    return base::RandomElement(kMaps);
}

}  // namespace core
