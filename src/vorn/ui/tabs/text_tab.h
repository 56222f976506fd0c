#pragma once

#include <string>

#include "vorn/ui/tabs/base_tab.h"

namespace vorn {

/// A tab for a section named by text, such as a category of the catalog.
class TextTab : public BaseTab<std::string> {};

}  // namespace vorn
