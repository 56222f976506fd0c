#pragma once

#include <string>
#include <vector>

namespace engine {

/// Compiles files of content/scenes/ on the QML engine's own thread, so that their first use need
/// not. They go one by one, and so a load that cannot wait is held up by one of them at most.
void CompileAhead(std::vector<std::string> names);

}  // namespace engine
