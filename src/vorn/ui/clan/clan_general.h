#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/clan/results.h"
#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class ClanAvatarDrawer;
class IClan;
class IProfile;

/// The clan's name, and its crest where the template has one, on the button that opens its
/// settings.
class ClanMetaIcon : public engine::Component {
public:
    void Init(const ClanEntity& clanEntity);

private:
    ui::Text displayName;
    engine::Ref<ClanAvatarDrawer> avatar;

    SCENE_FIELDS(displayName)
    OPTIONAL_SCENE_FIELDS(avatar)
};

/// The clan window's start: outside a clan it offers founding one, inside it the clan's screens,
/// leaving and disbanding. Search and invitations are there in both states. The backend, not this
/// screen, decides which of these the player's role allows.
class ClanGeneral : public engine::Component {
public:
    base::Event<ClanScreen> OnLoadScreen;

    /// Reads which clan the player is in, waiting meanwhile, then shows the screen for it. What
    /// was known at sign-in may be out of date: the player may have joined or left elsewhere.
    void Refresh();
    void Load(bool existInClan);

    void ShowCreateClan() { OnLoadScreen(ClanScreen::CREATE_CLAN); }
    void ShowSearchClan() { OnLoadScreen(ClanScreen::SEARCH_CLAN); }
    void ShowInvations() { OnLoadScreen(ClanScreen::INVATIONS); }
    void ShowRequests() { OnLoadScreen(ClanScreen::REQUESTS); }
    void ShowClanMeta() { OnLoadScreen(ClanScreen::CLAN_META); }
    void ShowClanMembers() { OnLoadScreen(ClanScreen::MEMBERS); }
    void ShowChat() { OnLoadScreen(ClanScreen::CHAT); }
    void ShowInventory() { OnLoadScreen(ClanScreen::INVENTORY); }
    void ShowTasks() { OnLoadScreen(ClanScreen::TASKS); }
    void LeaveClanHandler();
    void DisbandClanHandler();

private:
    void OnBound() override;
    void OnOwnClan(const VornGetClanEntityResult& result);

    engine::Object leaveIcon;
    engine::Object createIcon;
    engine::Object requestsIcon;
    engine::Object clanMeta;
    engine::Object members;
    engine::Object disband;
    engine::Object chat;
    engine::Object inventory;
    engine::Object tasks;
    ui::LoadArea card;
    IClan* Clan = nullptr;
    IProfile* Profile = nullptr;

    SCENE_FIELDS(leaveIcon, createIcon, requestsIcon, clanMeta, members, disband, chat, inventory,
                 tasks, card)
    SCENE_OPERATIONS(ShowCreateClan, ShowSearchClan, ShowInvations, ShowRequests, ShowClanMeta,
                     ShowClanMembers, ShowChat, ShowInventory, ShowTasks, LeaveClanHandler,
                     DisbandClanHandler)
};

}  // namespace vorn
