/*
 * Opens one chat in a window of its own, taken from the chat template set, and does nothing when
 * the set has no such window.
 */
#include "vorn/ui/popups/simple_chat_view.h"

#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/chat/chat_view.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(SimpleChatView);

void SimpleChatView::Show(std::shared_ptr<IChat> chat)
{
    // The view is emptied of its former chat first, because the same window may be shown again
    // with another.
    chatView->Dispose();
    chatView->Init(std::move(chat));
}

}  // namespace vorn

namespace vorn::ChatUtils {

bool HasSimpleChat()
{
    const TemplatePath& window = VornScriptable::Get<ChatTemplates>().SimpleChatView;
    return !window.empty() && engine::Template::Find(window);
}

void ShowSimpleChat(std::shared_ptr<IChat> chat)
{
    if (!chat || !HasSimpleChat()) return;
    const TemplatePath& window = VornScriptable::Get<ChatTemplates>().SimpleChatView;
    UIView::ShowWindow<SimpleChatView>(window)->Show(std::move(chat));
}

}  // namespace vorn::ChatUtils
