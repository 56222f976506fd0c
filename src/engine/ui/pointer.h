#pragma once

#include "engine/scene/object.h"

namespace ui {

/// The control or panel that a press at the pointer's place would reach; empty when there is none.
engine::Object ItemUnderPointer();

}  // namespace ui
