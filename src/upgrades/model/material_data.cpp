/*
 * Looks up the body material table by its asset name.
 */
#include "upgrades/model/material_data.h"

#include "engine/scene/assets.h"

namespace upgrades {

const MaterialData& MaterialData::Get()
{
    return engine::LoadAsset<MaterialData>("MaterialData");
}

}  // namespace upgrades
