/*
 * Lets a developer add experience by hand. A button reads its input through ParseInteger, sends
 * the amount to the profile or clan module, and ReportExperience shows the outcome in a popup.
 */
#include "vorn/ui/examples/example_executer.h"

#include <charconv>

#include "engine/scene/scenes.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(ExampleExecuter);

namespace {

IProfile& Profile()
{
    return VornModule::Get<VornProfileModule>();
}

/// Reports the outcome of an experience request.
template <class Result>
auto ReportExperience()
{
    return [](const Result& result) {
        // A failed result must carry an Error, as it is dereferenced here.
        if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
        PopupViewer().ShowSimplePopup({"Success", "You are successful add exp points", {}});
    };
}

}  // namespace

std::optional<int> ExampleExecuter::ParseInteger(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number has to reach the end of the text: "12" gives 12 and "-5" gives -5, while "12a"
    // stops early, " 12" does not start with a digit and a value beyond the range of int sets the
    // error, so these give none.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void ExampleExecuter::OnStart()
{
    playerID.SetLiteral(Profile().ProfileID());
    // The scene may start before the saved sign-in has come back.
    VornModule::Get<VornAuthModule>().OnLoginEvent.Add(
        {this, [this](const auto&) { playerID.SetLiteral(Profile().ProfileID()); }});
}

void ExampleExecuter::BackToLobby()
{
    engine::scenes::Load(lobbyScene);
}

void ExampleExecuter::AddExpPoints()
{
    const auto amount = ParseInteger(expInput.GetText());
    // Text that is not a number ends here, with no request and no popup.
    if (!amount) return;
    Profile().AddExpirienceToProfile(*amount, {this, ReportExperience<VornLevelDataResult>()});
}

void ExampleExecuter::AddClanExpPoints()
{
    const auto amount = ParseInteger(clanExpInput.GetText());
    if (!amount) return;
    VornModule::Get<VornClanModule>().AddExpirienceToClan(
        Profile().ClanID(), *amount, {this, ReportExperience<VornLevelDataResult>()});
}

void ExampleExecuter::AddClanLeaderboardPoint()
{
    // Reads its input as the others do; nothing is sent for it.
    ParseInteger(leaderboardInput.GetText());
}

void ExampleExecuter::AddTimeOffset()
{
    ParseInteger(timeInput.GetText());
}

}  // namespace vorn
