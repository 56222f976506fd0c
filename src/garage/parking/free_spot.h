#pragma once

namespace garage {

/// Whether the garage has room for one more car. If not, the error sound and a toast say so.
bool RequireFreeSpot();

}  // namespace garage
