/*
 * Builds one tab for each chat title and binds the view to the room of the chosen tab. A tab
 * passes its text to SelectChat, which turns it back into a title, lets go of the old room and
 * binds the new one. The window keeps that room in activeChat, so OnEnable can bind it again.
 */
#include "vorn/ui/chat/global_chat_window.h"

#include "base/text.h"
#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/vorn_module.h"
#include "vorn/ui/chat/chat_view.h"
#include "vorn/ui/tabs/text_tab.h"

namespace vorn {

REGISTER_COMPONENT(GlobalChatWindow);

void GlobalChatWindow::OnCreate()
{
    vornChat = &VornModule::Get<VornChatModule>();
    const engine::Template tabTemplate =
        engine::Template::Load(VornScriptable::Get<CommonTemplates>().BaseTab);
    engine::Ref<TextTab> first;
    for (const ChatTitle title : vornChat->GetChatTitles()) {
        const auto tab = tabTemplate.Instantiate<TextTab>(titlesRoot);
        tab->Toggle().SetGroup(categoryGroup);
        tab->Self().Set("objectName", std::string(base::EnumName(title)) + "Tab");
        tab->SetTabObject(std::string(base::EnumName(title)));
        tab->SetSelectAction({this, [this](const std::string& text) { SelectChat(text); }});
        if (!first) first = tab;
    }
    // Switched on after the loop, when the tabs have their group and select action. With no
    // titles, nothing is selected.
    if (first) first->Toggle().SetOn(true);
}

void GlobalChatWindow::OnEnable()
{
    // Hiding the window unbound the view and stopped the room; binding it again reloads it.
    if (activeChat) chatUI->Init(activeChat);
}

void GlobalChatWindow::SelectChat(const std::string& title)
{
    const auto chosen = base::EnumFromName<ChatTitle>(base::ToUpper(title));
    // An unknown name leaves the present room bound.
    if (!chosen) return;
    selectedChat = chosen;
    // The view lets go before its room is disposed and replaced.
    chatUI->Dispose();
    if (activeChat) activeChat->Dispose();
    activeChat = vornChat->GetOrCreateChat(*chosen);
    chatUI->Init(activeChat);
}

}  // namespace vorn
