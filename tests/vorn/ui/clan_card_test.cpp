/*
 * Checks that a clan's card shows the clan asked for last, even when answers arrive out of order.
 * The tests hold back one reply, ask for something else, let the newer answer draw and then
 * release the old one, which must change nothing. This is done for the card's own loading, for its
 * join buttons and for the search in the clan window.
 */
#include "engine/scene/template.h"
#include "engine/ui/value_controls.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_info_form.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

const engine::TemplateProvider scenes("ClanCardScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// Ann, in no clan, looks at the cards of the open "Night Owls" and of "Moths" and "Bats", which
/// take members by request.
class ClanCard : public support::BackendTest {
protected:
    // Each clan gets its own owner, and ann signs in after the last founding, so that the cards
    // are drawn for somebody outside all three.
    void SetUp() override
    {
        owls = Found("owls", "Night Owls", ClanVisibility::OPEN);
        moths = Found("moths", "Moths", ClanVisibility::BY_REQUEST);
        bats = Found("bats", "Bats", ClanVisibility::BY_REQUEST);
        SignInAs("ann");
        LoadScene("ClanCardScenes/Plain");
    }

    // Leaves the owner signed in, so the caller must sign in whoever is to look at the clan.
    std::string Found(const std::string& owner, const std::string& name, ClanVisibility visibility)
    {
        SignInAs(owner);
        VornCreateClanRequest request{name, "We race late"};
        request.Visibility = visibility;
        return RESULT_OF(VornCreateClanResult, clan.CreateClan(request, done)).ClanID;
    }

    // Settling brings the answers in, and the frames after it let the card draw them. A check made
    // before both would read the old card.
    void Answered()
    {
        Settle();
        RunFrames(2);
    }

    engine::Object Card() const
    {
        return UIView::GetInstance(VornScriptable::Get<PopupTemplates>().ClanInfoForm);
    }
    std::string Name() const
    {
        return Card().Get<engine::Object>("displayName").Get<std::string>("text");
    }
    bool Offers(std::string_view button) const { return Card().Find(button).ActiveSelf(); }

    IClan& clan = VornModule::Get<VornClanModule>();
    std::string owls;
    std::string moths;
    std::string bats;
};

TEST_F(ClanCard, ShowsTheClanAskedForLastHoweverLateTheFirstComes)
{
    // Holds the reply about the Owls alone. The one about the Moths passes it, so the card goes to
    // "Moths" first and the late "Night Owls" must not replace it.
    link->HoldNext("GetClanEntity");
    PopupViewer().ShowClanInfo(owls);
    PopupViewer().ShowClanInfo(moths);
    Answered();
    ASSERT_EQ(Name(), "Moths");
    ReleaseReplies();
    RunFrames(2);
    EXPECT_EQ(Name(), "Moths");
    EXPECT_TRUE(Offers("askToJoin"));
    EXPECT_FALSE(Offers("joinClan"));
}

TEST_F(ClanCard, AnAnswerAboutAClanNoLongerShownDrawsNothing)
{
    // Asked to join the Moths, then shown the Bats: the answer about the Moths leaves the Bats'
    // button alone.
    PopupViewer().ShowClanInfo(moths);
    Answered();
    link->HoldNext("SendClanJoinRequest");
    Tap("askToJoin");
    Settle();
    PopupViewer().ShowClanInfo(bats);
    Answered();
    ReleaseReplies();
    RunFrames(2);
    EXPECT_EQ(Name(), "Bats");
    EXPECT_TRUE(Offers("askToJoin"));
    EXPECT_FALSE(Shows("Request sent to clan. Waiting for accept"));

    // Closed while joining the Owls: nothing comes up afterwards.
    PopupViewer().ShowClanInfo(owls);
    Answered();
    // The join itself is under way when Escape closes the card. Its late answer may neither reopen
    // the card nor bring up the message of success.
    link->HoldNext("JoinToClan");
    Tap("joinClan");
    Settle();
    TapKey("Escape");
    ReleaseReplies();
    RunFrames(2);
    EXPECT_FALSE(Card().ActiveSelf());
    EXPECT_FALSE(Shows("You have successfully join the clan"));
}

TEST_F(ClanCard, TheSearchShowsTheClanLookedForLastHoweverLateTheFirstIsFound)
{
    const engine::Object window =
        UIView::ShowWindow(VornScriptable::Get<ClanTemplates>().WindowLoader);
    Answered();
    Tap("searchClan");
    // Empties the field first, so that the second search is for "Moths" and carries nothing over
    // from the first name.
    const auto search = [&](std::string_view name) {
        window.Find("clanSearch").As<ui::Input>().SetText("");
        Tap("clanSearch");
        Type(name);
        Tap("searchButton");
        Settle();
    };
    // Reads the card inside the clan window, which is a different one from the popup that the
    // other tests look up.
    const auto found = [&] {
        return window.GetComponentInChildren<ClanInfoForm>()
            ->Self()
            .Get<engine::Object>("displayName")
            .Get<std::string>("text");
    };
    link->HoldNext("FindClan");
    search("Night Owls");
    search("Moths");
    RunFrames(2);
    ASSERT_EQ(found(), "Moths");
    ReleaseReplies();
    RunFrames(2);
    EXPECT_EQ(found(), "Moths");
}

}  // namespace
}  // namespace vorn
