#pragma once

#include "engine/ui/animation.h"

namespace engine {

/// A cut scene is a Clip: its Cues raise the signals, and the Shots that name it take the camera.
using Timeline = ui::Feedback;

}  // namespace engine
