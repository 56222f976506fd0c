/*
 * Builds small widget trees from QML text, drives them with simulated taps, holds and elapsed
 * time, and checks what the widgets show or report. Each test fetches the component under test
 * from the tree it has just instantiated. Callbacks write into local variables captured by
 * reference, so those locals must outlive every input that can fire them.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/ui/scroll/base_scroller.h"
#include "vorn/ui/widgets/long_click_trigger.h"
#include "vorn/ui/widgets/purchase_button.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// Answers a request under this prefix with an empty Item, which lets the background test load
// "WidgetScenes/Plain" without a scene of its own.
const engine::TemplateProvider scenes("WidgetScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

using Widgets = support::GameTest;

TEST_F(Widgets, APurchaseButtonShowsItsPriceAndReportsItWhenPressed)
{
    const auto button = Instantiate(R"(import QtQuick; import vorn.widgets
                                       Item { PurchaseButton { objectName: "buy" } })")
                            .GetComponentInChildren<PurchaseButton>();
    // Passes as long as the tap does not throw, since nothing is recorded before Display supplies
    // the callback.
    Tap("buy");  // No action yet.

    std::vector<std::string> presses;
    button->Display(VornPrice{"GM", 25}, [&](const std::string& code, int value) {
        presses.push_back(code + " " + std::to_string(value));
    });
    const engine::Object self = button->Self();
    EXPECT_EQ(self.Find("currencyValue").As<ui::Text>().GetText(), "25");
    EXPECT_EQ(self.Find("currencyIcon").As<ui::Image>().GetSprite(),
              VornScriptable::Get<CurrencyIcons>().GetSprite("GM"));
    Tap("buy");
    button->SetActivity(false);
    // An inactive button can't be tapped at all: the helper throws. Checking the list afterwards
    // also proves that this attempt added no second entry.
    EXPECT_THROW(Tap("buy"), support::PlayError);
    EXPECT_THAT(presses, ElementsAre("GM 25"));
}

TEST_F(Widgets, ALongClickIsReportedOnceForEachLongEnoughHold)
{
    const auto trigger = Instantiate(R"(import QtQuick; import Kit
        Item { PointerArea { objectName: "hold"; width: 200; height: 100
                             Script.type: "LongClickTrigger"; property real longClickSeconds: 0.5 } })")
                             .GetComponentInChildren<LongClickTrigger>();
    int clicks = 0;
    trigger->OnLongClick.Add([&] { ++clicks; });

    // The hold ends at 0.4 s, short of the 0.5 s threshold. Waiting 0.3 s more passes 0.5 s since
    // the press, so a countdown that survived the release would be caught.
    Press("hold");
    RunSeconds(0.4f);
    Release();
    RunSeconds(0.3f);
    EXPECT_EQ(clicks, 0);

    Press("hold");
    RunSeconds(0.6f);
    // Counted while still held, so the report must come at the threshold and not on release. The
    // further second would expose a repeating trigger.
    EXPECT_EQ(clicks, 1);
    RunSeconds(1);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ABaseScrollerMakesOnlyTheRowsItLacksAndReportsEachShownRow)
{
    const auto scroller = Instantiate(R"(import QtQuick; import Kit
        ScrollView { Script.type: "BaseScroller" })")
                              .GetComponent<BaseScroller>();
    const auto row = engine::Template::FromText("import QtQuick; Item { width: 100; height: 40 }");
    std::vector<int> reported;
    scroller->OnSpawn.Add([&](const engine::Object&, int index) { reported.push_back(index); });

    scroller->SpawnItems(row, 2);
    const engine::Object first = scroller->AllItems().front();
    EXPECT_EQ(first.Parent(), scroller->Self().As<ui::ScrollView>().Content())
        << "the rows are laid out by the view's content";
    scroller->Resize(4);
    // SpawnItems reports 0 and 1, then Resize reports all four rows, including the two that
    // already existed.
    EXPECT_THAT(reported, ElementsAre(0, 1, 0, 1, 2, 3));
    EXPECT_EQ(scroller->AllItems().size(), 4u);
    EXPECT_EQ(first, scroller->AllItems().front());
    EXPECT_EQ(first.Parent(), scroller->Self().As<ui::ScrollView>().Content());

    reported.clear();
    // Asking for fewer rows keeps all four copies and deactivates the last three; only the shown
    // row is reported.
    scroller->SpawnItems(row, 1);
    EXPECT_THAT(reported, ElementsAre(0));
    std::vector<bool> shown;
    for (const engine::Object& copy : scroller->AllItems())
        shown.push_back(copy.ActiveSelf());
    EXPECT_THAT(shown, ElementsAre(true, false, false, false));
}

TEST_F(Widgets, ABackgroundIsStretchedOverTheWholeView)
{
    LoadScene("WidgetScenes/Plain");
    // The offset of 30 and scale of 2 differ from the expected 0 and 1, so the fitter has to reset
    // them as well as the size.
    const engine::Object holder = Instantiate(R"(import QtQuick; import Kit
        Item { Picture { Script.type: "SpriteFitter"; x: 30; width: 64; height: 64; scale: 2
                         picture: "Prizes/Coins" } })");
    RunFrames();
    const engine::Object picture = holder.Children().front();
    const engine::Object view = engine::scenes::Root();
    EXPECT_EQ(picture.Get<float>("width"), view.Get<float>("width"));
    EXPECT_EQ(picture.Get<float>("height"), view.Get<float>("height"));
    EXPECT_EQ(picture.Get<float>("x"), 0);
    EXPECT_EQ(picture.Get<float>("scale"), 1);
}

}  // namespace
}  // namespace vorn
