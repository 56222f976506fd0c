#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/object.h"

/// One scene is loaded at a time, from content/scenes/NAME.qml.
namespace engine::scenes {

/// Covers the game with the loading screen and blocks input at once; the scene is replaced on a
/// later frame, with the time scale back at 1. A request made while another waits is ignored.
void Load(std::string_view name);
/// Replaces the scene at the start of the next frame, with no loading screen.
void LoadUncovered(std::string_view name);

bool Exists(std::string_view name);
const std::string& CurrentName();
Object Root();
/// From a request until the new scene is uncovered.
bool IsLoading();

/// The parent for objects that outlive scenes. It is drawn in front of the scene.
Object PersistentRoot();

/// The new scene's start steps have run.
base::Event<>& Loaded();
/// The loading screen has gone; raised straight after Loaded if there was none.
base::Event<>& Revealed();

}  // namespace engine::scenes
