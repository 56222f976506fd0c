/*
 * Shows the player's clan and sends changes to its name, description, avatar and openness. Show
 * loads the full information and Display keeps it in ClanInfo, from which the edits start. A new
 * name, description or openness appears at once and is taken back if the backend refuses, while a
 * new avatar is drawn only after success. ClanInfo itself changes on success alone, so it holds
 * the value to return to.
 */
#include "vorn/ui/clan/clan_meta_screen.h"

#include <algorithm>

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/clan/clan_avatar_drawer.h"
#include "vorn/ui/clan/clan_avatar_selector.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanMetaScreen);

// Measures how far CurrentExp has come from PrevLevelExp to NextLevelExp. With 150 between 100 and
// 300 that is 50 of 200, or 0.25.
float LevelFill(const LevelInfo& level)
{
    const int width = level.NextLevelExp - level.PrevLevelExp;
    // Equal bounds would divide by zero, and reversed ones would turn the sign around.
    if (width <= 0) return 1;
    // The cast comes before the division to keep the fraction. Experience outside the level is
    // clamped: 350 in the example above would give 1.25 and becomes 1.
    return std::clamp(static_cast<float>(level.CurrentExp - level.PrevLevelExp) / width, 0.0f,
                      1.0f);
}

void ClanMetaScreen::OnCreate()
{
    Clan = &VornModule::Get<VornClanModule>();
    Profile = &VornModule::Get<VornProfileModule>();
    // The code here sets the toggle with SetOnWithoutNotify, so loading a clan doesn't send its
    // visibility back as a change.
    isOpen.OnValueChanged().Add({this, &ClanMetaScreen::OnOpenChanged});
}

void ClanMetaScreen::Show()
{
    IClanScreen::Show();
    infoPanel.SetActive(false);
    // Also closes an avatar edit that was left open on an earlier visit.
    editAvatarPanel.SetActive(false);
    // Only the newest load is drawn, and none once the screen has gone.
    Clan->GetClanFullInformation(
        Profile->ClanID(),
        infoArea.Read(Requests(), [this](const VornGetClanFullInfoResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowLoadError(infoArea, result.Error);
            infoArea.Shown();
            infoPanel.SetActive(true);
            Display(result.Info);
        }));
}

void ClanMetaScreen::Display(const ClanFullInfo& info)
{
    ClanInfo = info;
    displayName.SetLiteral(info.DisplayName);
    description.SetLiteral(info.Description);
    members.SetLiteral(std::to_string(info.MembersCount));
    isOpen.SetOnWithoutNotify(info.Visibility == ClanVisibility::OPEN);
    // A clan without level info is drawn from a default LevelInfo, which replaces the numbers of
    // an earlier load.
    DisplayLevel(info.LevelInfo.value_or(LevelInfo{}));
    avatar->Load(info.ClanID, info.AvatarInfo);
}

void ClanMetaScreen::DisplayLevel(const LevelInfo& levelInfo)
{
    level.SetLiteral(std::to_string(levelInfo.CurrentLevel));
    // The text gives the totals, while the bar starts at PrevLevelExp: 150 between 100 and 300
    // reads "150/300" beside a bar that is a quarter full.
    expirience.SetLiteral(std::to_string(levelInfo.CurrentExp) + "/" +
                          std::to_string(levelInfo.NextLevelExp));
    expSlider.SetValueWithoutNotify(LevelFill(levelInfo));
}

void ClanMetaScreen::EditDisplayNameHandler()
{
    PopupViewer().ShowEditTextPopup(
        {"Edit Name",
         ClanInfo.DisplayName,
         {this, [this](const std::string& name) {
              // Shown before the backend answers; ClanInfo still holds the old name, which the
              // failure branch below puts back.
              displayName.SetLiteral(name);
              // Captures its own copy of the name, because the reference belongs to the popup's
              // callback and the answer comes later.
              Clan->UpdateClanDisplayName(name, {this, [this, name](const VornBaseResult& result) {
                                                     if (result.IsSuccess) {
                                                         ClanInfo.DisplayName = name;
                                                         return;
                                                     }
                                                     displayName.SetLiteral(ClanInfo.DisplayName);
                                                     PopupViewer().ShowFabError(*result.Error);
                                                 }});
          }}});
}

void ClanMetaScreen::EditDescriptionHandler()
{
    PopupViewer().ShowEditTextPopup(
        {"Edit Description",
         ClanInfo.Description,
         {this, [this](const std::string& text) {
              // Works as the name does: shown first, stored on success, restored from ClanInfo on
              // failure.
              description.SetLiteral(text);
              Clan->UpdateClanDescription(text, {this, [this, text](const VornBaseResult& result) {
                                                     if (result.IsSuccess) {
                                                         ClanInfo.Description = text;
                                                         return;
                                                     }
                                                     description.SetLiteral(ClanInfo.Description);
                                                     PopupViewer().ShowFabError(*result.Error);
                                                 }});
          }}});
}

void ClanMetaScreen::EditAvatarHandler()
{
    infoPanel.SetActive(false);
    editAvatarPanel.SetActive(true);
    // Starts from the last accepted avatar each time the panel opens, not from a choice that was
    // cancelled.
    avatarSelector->Load(ClanInfo.AvatarInfo);
}

// Only swaps the panels and sends nothing, which is why saving can use it too.
void ClanMetaScreen::CancelAvatarHandler()
{
    infoPanel.SetActive(true);
    editAvatarPanel.SetActive(false);
}

void ClanMetaScreen::SaveAvatarHandler()
{
    CancelAvatarHandler();
    // Held by value, so the avatar drawn and stored on success is the one that was sent, whatever
    // the selector holds by then.
    const ClanAvatarInfo chosen = avatarSelector->GetAvatarInfo();
    Clan->UpdateClanAvatar(chosen, ShowingErrors<VornBaseResult>(this, [this, chosen](const auto&) {
                               avatar->Load(ClanInfo.ClanID, chosen);
                               ClanInfo.AvatarInfo = chosen;
                           }));
}

// Runs after the toggle has moved, so the new state is already on screen while the request is
// under way.
void ClanMetaScreen::OnOpenChanged(bool on)
{
    // Off always sends BY_REQUEST, though Display shows the toggle off for whatever visibility is
    // not OPEN.
    const ClanVisibility visibility = on ? ClanVisibility::OPEN : ClanVisibility::BY_REQUEST;
    Clan->UpdateClanVisibility(visibility,
                               {this, [this, on, visibility](const VornBaseResult& result) {
                                    if (result.IsSuccess) {
                                        ClanInfo.Visibility = visibility;
                                        return;
                                    }
                                    // A notifying call would come back into this method and send a
                                    // second update with the opposite value.
                                    isOpen.SetOnWithoutNotify(!on);
                                    PopupViewer().ShowFabError(*result.Error);
                                }});
}

}  // namespace vorn
