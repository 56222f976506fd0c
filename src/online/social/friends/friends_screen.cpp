/*
 * Drives a tabbed screen on which one section is shown at a time. A tab press moves the highlight,
 * stores the index in currentSelection and passes it, cast to a tab title, to ShowScroll, which
 * clears the sections and displays the first one with that title. Init opens tab 0, and Hide drops
 * the selection again. The request field works apart from the tabs and is sent by its button or by
 * the field's own submit event.
 */
#include <vector>

#include "core/buttons/index_buttons.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/value_controls.h"
#include "online/social/load_failure.h"
#include "services/localization/localization.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/friends/friends_section.h"

namespace online {

/// The player's friends, the requests that wait for an answer and the friends online, under tabs,
/// and a field that sends a request to a profile id.
class FriendsScreen : public core::ViewComponenet {
public:
    void Init() override;
    void Hide() override;

private:
    void OnEnable() override;
    void OnTopButtonClicked(int index);
    void ShowScroll(vorn::FriendsTabTitle type);
    void OnChatSelected(const std::string& profileID);
    void CleanViews();
    void SendFriendRequest();

    ui::Input userIDInputfield;
    engine::Ref<core::BraskButton> adFriendButton;
    std::vector<engine::Ref<vorn::FriendsSection>> views;
    std::vector<engine::Ref<core::BraskButtonChangeColor>> topButtons;
    // Index into topButtons, or -1 while no tab is chosen.
    int currentSelection = -1;

    SCENE_FIELDS(userIDInputfield, adFriendButton, views, topButtons)
};

REGISTER_COMPONENT(FriendsScreen);

void FriendsScreen::OnEnable()
{
    adFriendButton->Listen(this, &FriendsScreen::SendFriendRequest);
    userIDInputfield.OnSubmit().Add({WhileEnabled(), [this] { SendFriendRequest(); }});
}

void FriendsScreen::Init()
{
    userIDInputfield.Set("placeholder", services::Localize("Add friend profile ID..."));
    for (int i = 0; i < std::ssize(topButtons); ++i) {
        topButtons[i]->SetOnClick(i, {this, &FriendsScreen::OnTopButtonClicked});
    }
    for (const auto& view : views) {
        view->SetLoadErrorAction(&ShowLoadFailure);
    }
    OnTopButtonClicked(0);
}

void FriendsScreen::OnTopButtonClicked(int index)
{
    // A second press on the open tab must not clean and load its section again. Init's call for
    // tab 0 passes this test after a Hide because Hide has put -1 back.
    if (index == currentSelection) return;
    if (currentSelection >= 0) topButtons.at(currentSelection)->ChangeTextColor(false);
    topButtons.at(index)->ChangeTextColor(true);
    currentSelection = index;
    // The cast ties the order of topButtons to the values of FriendsTabTitle: button 2 opens the
    // section whose TabTitle() has the value 2. If no section has it, all stay hidden.
    ShowScroll(static_cast<vorn::FriendsTabTitle>(index));
}

void FriendsScreen::ShowScroll(vorn::FriendsTabTitle type)
{
    CleanViews();
    for (const auto& view : views) {
        if (view->TabTitle() != type) continue;
        view->SetChatAction({this, &FriendsScreen::OnChatSelected});
        view->Self().SetActive(true);
        view->Display();
        return;
    }
}

void FriendsScreen::OnChatSelected(const std::string& /*profileID*/)
{
    CleanViews();
}

void FriendsScreen::CleanViews()
{
    for (const auto& view : views) {
        view->Clean();
        view->Hide();
    }
}

void FriendsScreen::SendFriendRequest()
{
    const std::string id = userIDInputfield.GetText();
    if (id.empty()) return;
    vorn::VornModule::Get<vorn::VornFriendsModule>().SendFriendsRequest(
        id, {this, [this](const vorn::VornSendFriendsRequestResult& result) {
                 // A failed request leaves the typed id in the field, so the player can correct it
                 // and send again.
                 if (!result.IsSuccess) return core::ShowToast(result.Error->Message);
                 userIDInputfield.SetText("");
                 core::ShowToast("Freinds request send successfully.");
             }});
}

void FriendsScreen::Hide()
{
    // Without the test, a Hide with no tab chosen would pass -1 to at(), which throws.
    if (currentSelection >= 0) topButtons.at(currentSelection)->ChangeTextColor(false);
    currentSelection = -1;
    CleanViews();
    ViewComponenet::Hide();
}

}  // namespace online
