/*
 * Builds the path of a part's picture for a stage and returns it if the picture exists; otherwise
 * logs the lack and returns an empty string.
 */
#include "upgrades/parts/image_stages.h"

#include "base/log.h"
#include "engine/scene/pictures.h"

namespace upgrades {
namespace {

std::string PathOf(cars::PartType partType, int stage)
{
    return fmt::format("Parts/{}/{}", partType, stage);
}

}  // namespace

std::string ImageStages::GetSprite(cars::PartType partType, int stage)
{
    if (std::string path = PathOf(partType, stage); engine::FindPicture(path)) return path;

    // Stage 0 stands for the whole part: its picture decides whether the log names the one stage
    // or the part.
    if (engine::FindPicture(PathOf(partType, 0))) {
        base::log::Info("<color=red>Eroare: </color>Nu exista poze pentru {} pentru stage {}",
                        partType, stage);
    } else {
        base::log::Info("<color=red>Eroare: </color>Nu exista poze pentru {}", partType);
    }
    return "";
}

}  // namespace upgrades
