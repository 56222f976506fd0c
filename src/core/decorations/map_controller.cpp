#include "engine/scene/component.h"

namespace core {

/// Marks the root of a map; it has no behaviour.
class MapController : public engine::Component {};

REGISTER_COMPONENT(MapController);

}  // namespace core
