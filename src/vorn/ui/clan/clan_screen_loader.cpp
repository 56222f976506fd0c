/*
 * Switches the clan window between its general screen and the sub-screens, kept in a map by their
 * ClanScreen value. The general screen's OnLoadScreen opens one through LoadScreen, and a
 * sub-screen's OnBack leads to StartScreen, which also runs when the window is enabled.
 */
#include "vorn/ui/clan/clan_screen_loader.h"

#include "vorn/ui/clan/clan_general.h"

namespace vorn {

REGISTER_COMPONENT(IClanScreen);
REGISTER_COMPONENT(ClanScreenLoader);

void ClanScreenLoader::OnCreate()
{
    Screens = {{ClanScreen::CREATE_CLAN, createScreen},
               {ClanScreen::SEARCH_CLAN, searchScreen},
               {ClanScreen::INVATIONS, invitationsScreen},
               {ClanScreen::REQUESTS, requestsScreen},
               {ClanScreen::CLAN_META, metaScreen},
               {ClanScreen::MEMBERS, membersScreen},
               {ClanScreen::CHAT, chatScreen},
               {ClanScreen::INVENTORY, inventoryScreen},
               {ClanScreen::TASKS, tasksScreen}};
    for (const auto& [type, screen] : Screens)
        screen->OnBack = {this, &ClanScreenLoader::StartScreen};
}

void ClanScreenLoader::OnEnable()
{
    generalScreen->OnLoadScreen.Add(
        {WhileEnabled(), [this](ClanScreen screen) { LoadScreen(screen); }});
    StartScreen();
}

void ClanScreenLoader::StartScreen()
{
    // LoadScreen hides just the general screen, so the sub-screen left open is closed here.
    for (const auto& [type, screen] : Screens)
        screen->Hide();
    generalScreen->Self().SetActive(true);
    generalScreen->Refresh();
}

void ClanScreenLoader::LoadScreen(ClanScreen screen)
{
    generalScreen->Self().SetActive(false);
    // Needs an entry for the value: at throws on one that OnCreate did not map.
    Screens.at(screen)->Show();
}

}  // namespace vorn
