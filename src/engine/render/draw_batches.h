#pragma once

#include <cstdint>

namespace engine {

/// How often a software renderer has been handed a batch of draws before the end of their pass.
std::int64_t DrawBatchesHandedOver();

}  // namespace engine
