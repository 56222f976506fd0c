#pragma once

#include <string>

namespace vorn {

/// A random identifier in the standard text form of a version 4 GUID.
std::string NewGuid();

}  // namespace vorn
