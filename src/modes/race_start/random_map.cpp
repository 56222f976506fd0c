/*
 * Asks SceneNames for a random map and loads that scene.
 */
#include "modes/race_start/random_map.h"

#include "core/model/scene_names.h"
#include "engine/scene/scenes.h"

namespace modes {

void LoadRandomMap()
{
    engine::scenes::Load(core::SceneNames::GetRandomMap());
}

}  // namespace modes
