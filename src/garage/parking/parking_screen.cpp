/*
 * Offers two garage extensions and keeps the displays of spots and balance in step with a
 * purchase. Both price buttons lead to BuyParking, which on success refreshes the balance, the
 * offers and the parking text of the scene's top bar. The spots and cars are not stored here but
 * read from the player's data at each refresh. The current scene decides which bar is updated, and
 * how, and whether the view for selling is shown.
 */
#include "base/number_format.h"
#include "core/audio/audio_manager.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/scene/scenes.h"
#include "garage/dealer/showroom_top_bar.h"
#include "garage/model/car_trade.h"
#include "garage/model/views.h"
#include "menu/bars/main_top_bar.h"

namespace garage {

using core::Player;
using core::SceneNames;

/// Shows how full the garage is, and sells the two larger ones.
class ParkingScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override;
    void Hide() override;

private:
    void OnEnable() override;
    void CheckCurrentLots();
    void BuyParking(const ParkingOffer& offer);
    void OnBuyMediumParkingButtonClicked() { BuyParking(kMediumParking); }
    void OnBuyBigParkingButtonClicked() { BuyParking(kBigParking); }
    void OnSellCarButtonClicked() { engine::scenes::Load(SceneNames::CHANGE_CAR); }

    const float mediumParkingPrice = kMediumParking.price;
    const float bigParkingPrice = kBigParking.price;
    ui::Text mediumPriceText;
    ui::Text bigPriceText;
    ui::Text parkingSpotsText;
    engine::Ref<core::BraskButton> buyMediumParkingButton;
    engine::Ref<core::BraskButton> buyBigParkingButton;
    engine::Ref<core::BraskButton> sellCarButton;
    engine::Object infoTextObj;

    SCENE_FIELDS(mediumPriceText, bigPriceText, parkingSpotsText, buyMediumParkingButton,
                 buyBigParkingButton, sellCarButton, infoTextObj)
};

REGISTER_COMPONENT(ParkingScreen);

namespace {

bool InScene(std::string_view name)
{
    return engine::scenes::CurrentName() == name;
}

void UpdateTopBarParkingLotsText()
{
    // The showroom has a top bar class of its own; in other scenes the main one is used.
    if (InScene(SceneNames::SHOWROOM)) return ShowroomTopBar::Find().UpdateParkingLotsText();
    menu::MainTopBar::Get().UpdateParkingLotsText();
}

}  // namespace

void ParkingScreen::OnEnable()
{
    buyMediumParkingButton->Listen(this, &ParkingScreen::OnBuyMediumParkingButtonClicked);
    buyBigParkingButton->Listen(this, &ParkingScreen::OnBuyBigParkingButtonClicked);
    sellCarButton->Listen(this, &ParkingScreen::OnSellCarButtonClicked);
}

void ParkingScreen::Init()
{
    mediumPriceText.SetText(base::FormatGrouped(mediumParkingPrice));
    bigPriceText.SetText(base::FormatGrouped(bigParkingPrice));
    CheckCurrentLots();
    // Selling leads to CHANGE_CAR, so this view is left out when that scene is already the current
    // one.
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Main, garage::views::ParkingSellCar,
                                     !InScene(SceneNames::CHANGE_CAR));
}

void ParkingScreen::Hide()
{
    ViewComponenet::Hide();
    // Whether the bar's parking button shakes depends on the number of spots, which may have grown
    // while this screen was open.
    if (InScene(SceneNames::CHANGE_CAR)) menu::MainTopBar::Get().CheckLeftTopButtons();
}

// Each offer disappears once the garage has at least as many spots as it grants. With 5 cars in 5
// spots the text reads "5/5" and the info object appears; with 4 cars it is hidden.
void ParkingScreen::CheckCurrentLots()
{
    const int spots = Player().GetProfile().garageSpot;
    const int owned = Player().GetCars().Count();
    buyMediumParkingButton->Self().SetActive(spots < kMediumParking.spots);
    buyBigParkingButton->Self().SetActive(spots < kBigParking.spots);
    parkingSpotsText.SetText(fmt::format("{}/{}", owned, spots));
    infoTextObj.SetActive(owned >= spots);
}

void ParkingScreen::BuyParking(const ParkingOffer& offer)
{
    // Read before the purchase, because the counter below runs from the old balance to the new
    // one.
    const float before = Player().BraskCoinsAmonut();
    // A refused purchase ends here, before this screen refreshes anything or plays its sound.
    if (!core::Allowed(PurchaseParking(offer))) return;

    const auto topBar = core::Views().GetView<core::TopBar>(core::views::Top_Bar);
    if (InScene(SceneNames::CHANGE_CAR)) {
        // The qualified name calls the base version directly, so an override in the actual bar is
        // bypassed.
        topBar->TopBar::Init();
    } else {
        topBar->BraskCoinsCounting().StartCount(before, Player().BraskCoinsAmonut());
    }
    CheckCurrentLots();
    UpdateTopBarParkingLotsText();
    core::Audio().PlaySFX(core::SFXType::ClickNormal);
}

}  // namespace garage
