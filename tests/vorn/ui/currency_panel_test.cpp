/*
 * Checks how currency balances are drawn and kept up to date, from a single item or slot up to the
 * whole lobby panel. The item tests feed balances in directly and let game time run, while the
 * panel tests sign a player in and go through the backend. Between them, the selection test calls
 * a plain function that needs no scene.
 */
#include <gmock/gmock.h>

#include "base/clock.h"
#include "engine/scene/template.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/currency/currency_panel.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

// Builds a balance with a maximum of 10 whose refill falls the given number of seconds from now.
// The moment is absolute, so build it right before it is displayed or the countdown starts short.
VornCurrency Fuel(int value, int secondsToRefill)
{
    VornCurrency fuel{.Code = "EN", .Value = value, .Rechargeable = true, .MaxRecharge = 10};
    fuel.RechargeTime = base::UtcNow() + base::FromSeconds(secondsToRefill);
    return fuel;
}

class CurrencyItemTest : public support::GameTest {
protected:
    void SetUp() override
    {
        // The scene comes first because the item is then created under the root canvas.
        LoadScene("VornSignIn");
        item = engine::Template::Load(VornScriptable::Get<CurrencyTemplates>().CurrencyItem)
                   .Instantiate<CurrencyItem>(UIView::RootCanvas());
    }

    std::string Value() const { return item->Self().Find("valueTitle").Get<std::string>("text"); }
    engine::Object Timer() const { return item->Self().Find("timerItem"); }
    std::string TimerText() const { return Timer().Get<std::string>("text"); }

    engine::Ref<CurrencyItem> item;
};

TEST_F(CurrencyItemTest, AFullRechargeableBalanceShowsItsMaximumAndNoTimer)
{
    // The refill time is still 120 seconds ahead, so it is the full balance of 10 out of 10 that
    // hides the timer.
    item->Display(Fuel(10, 120));
    RunFrames();
    EXPECT_EQ(Value(), "10/10");
    EXPECT_FALSE(Timer().ActiveSelf());
}

TEST_F(CurrencyItemTest, ARefillCountsDownEachSecondAndHidesAtZero)
{
    item->Display(Fuel(7, 59));
    RunFrames();
    EXPECT_EQ(Value(), "7/10");
    EXPECT_TRUE(Timer().ActiveSelf());
    EXPECT_EQ(TimerText(), "00:59");
    RunSeconds(1);
    EXPECT_EQ(TimerText(), "00:58");
    // Sixty seconds have now passed for a refill of 59, so the text must stop at zero instead of
    // going negative. The value stays at 7, as the countdown itself adds nothing to the balance.
    RunSeconds(59);
    EXPECT_FALSE(Timer().ActiveSelf());
    EXPECT_EQ(TimerText(), "00:00");
    EXPECT_EQ(Value(), "7/10");
}

TEST_F(CurrencyItemTest, HoursAreLeftOutOfTheCountdown)
{
    // 3725 seconds are one hour, two minutes and five seconds, and only the last two parts are
    // shown.
    item->Display(Fuel(1, 3725));
    RunFrames();
    EXPECT_EQ(TimerText(), "02:05");
}

TEST_F(CurrencyItemTest, AnUpdateOfAnotherCurrencyChangesNothing)
{
    // A balance made without a maximum shows as a bare number, not as "value/maximum".
    item->Display(VornCurrency::Create("CR", 1000));
    item->UpdateCurrency(VornCurrency::Create("GM", 5));
    EXPECT_EQ(Value(), "1000");
    item->UpdateCurrency(VornCurrency::Create("CR", 1250));
    EXPECT_EQ(Value(), "1250");
}

TEST_F(CurrencyItemTest, ASlotShowsAnAmountAndFollowsOnlyItsOwnCurrency)
{
    const auto slot = engine::Template::Load(VornScriptable::Get<CurrencyTemplates>().CurrencySlot)
                          .Instantiate<CurrencySlot>(UIView::RootCanvas());
    slot->Display(VornCurrency::Create("GM", 25));
    slot->UpdateCurrency(VornCurrency::Create("CR", 900));
    EXPECT_EQ(slot->Self().Find("valueTitle").Get<std::string>("text"), "25");
    EXPECT_EQ(slot->Self().Find("iconImage").Get<std::string>("picture"), "Currency/Brask_Coins");
    slot->UpdateCurrency(VornCurrency::Create("GM", 30));
    EXPECT_EQ(slot->Self().Find("valueTitle").Get<std::string>("text"), "30");
}

TEST(SelectCurrencies, KeepsTheMapsOrderAndOnlyTheListedCodesWhenSelected)
{
    CurrencyMap all;
    // The order is deliberately not alphabetical, so a result of CR, GM, EN shows that the map
    // keeps the order of insertion.
    for (const char* code : {"CR", "GM", "EN"})
        all[code] = VornCurrency::Create(code, 1);
    const auto codes = [](const std::vector<VornCurrency>& shown) {
        std::vector<std::string> found;
        for (const auto& currency : shown)
            found.push_back(currency.Code);
        return found;
    };
    // With ALL the list of codes is ignored, so naming GM alone still gives all three.
    EXPECT_THAT(codes(SelectCurrencies(all, CurrencyDisplayOptions::ALL, {"GM"})),
                testing::ElementsAre("CR", "GM", "EN"));
    EXPECT_THAT(codes(SelectCurrencies(all, CurrencyDisplayOptions::SELECTED, {"EN", "CR"})),
                testing::ElementsAre("CR", "EN"));
    // An empty selection gives nothing; it does not fall back to the whole map.
    EXPECT_THAT(SelectCurrencies(all, CurrencyDisplayOptions::SELECTED, {}), testing::IsEmpty());
}

/// The lobby's panel, for a signed-in player.
class CurrencyPanelTest : public support::BackendTest {};

TEST_F(CurrencyPanelTest, ShowsEveryBalanceAndFollowsItsChanges)
{
    SignInAsStaff();  // Who may grant currency.
    LoadScene("VornLobby");
    Settle();
    const auto items = UIView::GetInstance(VornScriptable::Get<CurrencyTemplates>().CurrencyPanel)
                           .GetComponentsInChildren<CurrencyItem>();
    ASSERT_EQ(items.size(), 3u);
    const auto credits =
        std::ranges::find_if(items, [](const auto& item) { return item->Currency().Code == "CR"; });
    ASSERT_NE(credits, items.end());
    // The starting balance is read rather than assumed, so the test holds whatever the account
    // begins with.
    const int before = (*credits)->Currency().Value;

    SUCCEEDS(VornModule::Get<VornCurrencyModule>().AddCurrencyToProfile("CR", 40, done));
    // The same item is read again without reloading the lobby, so the grant must have reached it
    // through the change notice.
    EXPECT_EQ((*credits)->Currency().Value, before + 40);
    EXPECT_TRUE(Shows(std::to_string(before + 40)));
}

/// The clan's panel makes no call for a player outside any clan.
TEST_F(CurrencyPanelTest, AClanPanelOfAPlayerWithoutAClanStaysEmpty)
{
    SignInAs("nell");
    LoadScene("VornSignIn");
    // Calls sent before the panel exists are counted first, so that only those made by the panel
    // could change the number.
    const int before = static_cast<int>(link->Sent("GetClanVirtualCurrency").size());
    const engine::Object panel = Instantiate(R"(import QtQuick; import "vorn/currency"
        ClanCurrencyPanel {})");
    Settle();
    EXPECT_EQ(static_cast<int>(link->Sent("GetClanVirtualCurrency").size()), before);
    EXPECT_THAT(panel.GetComponentsInChildren<CurrencyItem>(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
