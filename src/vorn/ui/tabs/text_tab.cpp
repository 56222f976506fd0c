#include "vorn/ui/tabs/text_tab.h"

namespace vorn {

REGISTER_COMPONENT(TextTab);

}  // namespace vorn
