/*
 * Opens the package's popups by asking UIView for the window of a configured template and handing
 * the request to the component on it. Most popups appear at once, while the player and clan cards
 * are loaded first and appear when the answer arrives. PopupViewer keeps no state of its own; what
 * outlives a call here is the pair of static request scopes that let a newer card request replace
 * an older one.
 */
#include "vorn/ui/popups/popup_viewer.h"

#include "base/request_scope.h"
#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/common/error.h"
#include "vorn/core/records/rewards/reward.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/chat/pickers.h"
#include "vorn/ui/clan/clan_info_form.h"
#include "vorn/ui/popups/message_popup.h"
#include "vorn/ui/popups/popups.h"
#include "vorn/ui/profile/user_info.h"
#include "vorn/ui/profile/user_info_form.h"
#include "vorn/ui/widgets/reward_drawer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

const PopupTemplates& Templates()
{
    return VornScriptable::Get<PopupTemplates>();
}

/// A card shows the subject asked for last: the loads asked for before it come too late.
base::RequestScope& PlayerCardLoads()
{
    // Static because PopupViewer objects are made on the spot and gone before an answer comes; a
    // scope inside one could not link two requests.
    static base::RequestScope loads;
    return loads;
}

// Separate from the player's scope, so asking for clan B while clan A loads gives up A but leaves
// a player card that is still loading alone.
base::RequestScope& ClanCardLoads()
{
    static base::RequestScope loads;
    return loads;
}

}  // namespace

// The request is taken by value and moved on into Setup, so a caller passing a temporary pays for
// no copy of its strings and callback.
void PopupViewer::ShowSimplePopup(PopupRequest request) const
{
    UIView::ShowWindow<SimplePopup>(Templates().SimplePopup)->Setup(std::move(request));
}

void PopupViewer::ShowYesNoPopup(YesOrNoPopupRequest request) const
{
    UIView::ShowWindow<YesNoPopup>(Templates().YesNoPopup)->Setup(std::move(request));
}

void PopupViewer::ShowEditTextPopup(EditTextPopupRequest request) const
{
    UIView::ShowWindow<EditTextPopup>(Templates().EditTextPopup)->Setup(std::move(request));
}

void PopupViewer::ShowChangeRolePopup(ChangeRolePopupRequest request) const
{
    UIView::ShowWindow<ChangeRolePopup>(Templates().ChangeRolePopup)->Setup(std::move(request));
}

// Uses the same template as ShowSimplePopup, so an error takes over a simple popup that is on
// screen, and SetupError drops that popup's OK action with its text.
void PopupViewer::ShowFabError(const VornError& error) const
{
    UIView::ShowWindow<SimplePopup>(Templates().SimplePopup)->SetupError(error.Message);
}

void PopupViewer::ShowLoadError(const ui::LoadArea& area,
                                const std::optional<VornError>& error) const
{
    // The area is marked as failed even when no error came with the failure; only the popup
    // depends on there being one.
    area.Failed();
    if (error) ShowFabError(*error);
}

void PopupViewer::ShowLoadError(const LoadErrorAction& told, const ui::LoadArea& area,
                                const std::optional<VornError>& error) const
{
    // A given callback replaces the default entirely, so marking the area as failed is then its
    // own task.
    if (told) return told(area, error);
    ShowLoadError(area, error);
}

void PopupViewer::ShowLoadingPopup() const
{
    UIView::ShowWindow(Templates().LoadingPopup);
}

void PopupViewer::HideLoadingPopup() const
{
    UIView::HideWindow(Templates().LoadingPopup);
}

void PopupViewer::ShowRewardPopup(const RewardObject& reward) const
{
    // The drawer is looked up among the window's children and used without a check, so the reward
    // template must contain a RewardDrawer.
    UIView::ShowWindow(Templates().RewardPopup)
        .GetComponentInChildren<RewardDrawer>()
        ->Display(reward);
}

void PopupViewer::ShowItemPopup(const std::string& itemID, const std::string& title,
                                base::Callback<> onOk) const
{
    UIView::ShowWindow<ItemPopup>(Templates().ItemPopup)->Setup(itemID, title, std::move(onOk));
}

void PopupViewer::ShowMessagePopup(const ChatMessage& message,
                                   base::Callback<const ChatMessage&> onModify) const
{
    UIView::ShowWindow<MessagePopup>(Templates().MessagePopup)->Show(message, std::move(onModify));
}

void PopupViewer::ShowStickersPopup(base::Callback<const ChatSticker&> onSelect) const
{
    UIView::ShowWindow<SelectStickerPopup>(Templates().StickersPopup)->Show(std::move(onSelect));
}

void PopupViewer::ShowItemsPopup(base::Callback<const VornInventoryItem&> onSelect) const
{
    UIView::ShowWindow<SelectItemPopup>(Templates().ItemsPopup)->Show(std::move(onSelect));
}

void PopupViewer::ShowUserInfo(const std::string& profileID) const
{
    // Within the game, its own card stands for the package's.
    if (AvatarDrawer::OpenGameCard(profileID)) return;
    // The window opens only on success; a failure shows the error popup instead of an empty card.
    // The handler captures nothing, so it may run after this PopupViewer is gone.
    UserInfo::Load(
        profileID,
        {.LoadAvatar = true, .LoadClan = true, .LoadLevel = true, .LoadOnlineStatus = true},
        PlayerCardLoads().Next([](const VornGetProfileResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            UIView::ShowWindow<UserInfoForm>(Templates().UserInfoForm)->Display(result);
        }));
}

bool PopupViewer::HasClanInfo()
{
    const TemplatePath& form = Templates().ClanInfoForm;
    // Needs both a configured path and a template that can be found under it; an empty path skips
    // the lookup.
    return !form.empty() && engine::Template::Find(form);
}

void PopupViewer::ShowClanInfo(const std::string& clanID) const
{
    // Tested before the load, so no clan is requested when there is no form to show it in.
    if (clanID.empty() || !HasClanInfo()) return;
    VornModule::Get<VornClanModule>().GetClanEntity(
        clanID, VornClanConstraints::Full(),
        ClanCardLoads().Next([](const VornGetClanEntityResult& result) {
            // A clan that cannot be read is left unshown, as the clan windows' search does.
            if (!result.IsSuccess || !result.ClanEntity) return;
            UIView::ShowWindow<ClanInfoForm>(Templates().ClanInfoForm)->Display(*result.ClanEntity);
        }));
}

}  // namespace vorn
