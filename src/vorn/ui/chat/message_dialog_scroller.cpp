#include "vorn/ui/chat/message_dialog_scroller.h"

namespace vorn {

REGISTER_COMPONENT(MessageDialogScroller);

}  // namespace vorn
