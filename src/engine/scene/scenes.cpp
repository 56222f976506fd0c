/*
 * Forwards scene requests and queries to the one Stage and keeps no state here; only Exists looks
 * at the content files instead, so it also answers for scenes that were never loaded.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/component.h"
#include "engine/scene/detail/stage.h"

namespace engine {

using detail::Stage;

Object StageRoot()
{
    return Stage::Get().root;
}

namespace scenes {

void Load(std::string_view name)
{
    Stage::Get().Request(name, true);
}

void LoadUncovered(std::string_view name)
{
    Stage::Get().Request(name, false);
}

bool Exists(std::string_view name)
{
    return base::FindContent(fmt::format("scenes/{}.qml", name)).has_value();
}

// Returns a reference, so copy the name to keep it across a scene change.
const std::string& CurrentName()
{
    return Stage::Get().sceneName;
}

Object Root()
{
    return Stage::Get().scene;
}

bool IsLoading()
{
    return Stage::Get().IsLoading();
}

Object PersistentRoot()
{
    return Stage::Get().persistentLayer;
}

base::Event<>& Loaded()
{
    return Stage::Get().loaded;
}

base::Event<>& Revealed()
{
    return Stage::Get().revealed;
}

}  // namespace scenes
}  // namespace engine
