#include "base/number_format.h"
#include "cars/checks/check.h"
#include "core/audio/audio_manager.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/scene/scenes.h"
#include "garage/dealer/showroom_top_bar.h"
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
    static constexpr int kMediumSpots = 5;
    static constexpr int kBigSpots = 7;

    void OnEnable() override;
    void CheckCurrentLots();
    void BuyParking(int spots);
    void OnBuyMediumParkingButtonClicked() { BuyParking(kMediumSpots); }
    void OnBuyBigParkingButtonClicked() { BuyParking(kBigSpots); }
    void OnSellCarButtonClicked() { engine::scenes::Load(SceneNames::CHANGE_CAR); }

    float mediumParkingPrice = 0;  ///< Duzir Eridi.
    float bigParkingPrice = 0;     ///< Duzir Eridi.
    ui::Text mediumPriceText;
    ui::Text bigPriceText;
    ui::Text parkingSpotsText;
    engine::Ref<core::BraskButton> buyMediumParkingButton;
    engine::Ref<core::BraskButton> buyBigParkingButton;
    engine::Ref<core::BraskButton> sellCarButton;
    engine::Object infoTextObj;

    SCENE_FIELDS(mediumParkingPrice, bigParkingPrice, mediumPriceText, bigPriceText,
                 parkingSpotsText, buyMediumParkingButton, buyBigParkingButton, sellCarButton,
                 infoTextObj)
};

REGISTER_COMPONENT(ParkingScreen);

namespace {

constexpr int kBonusGasTickets = 3;

bool InScene(std::string_view name)
{
    return engine::scenes::CurrentName() == name;
}

void UpdateTopBarParkingLotsText()
{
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
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Main,
                                     core::ViewNameType::ParkingSellCar,
                                     !InScene(SceneNames::CHANGE_CAR));
}

void ParkingScreen::Hide()
{
    ViewComponenet::Hide();
    if (InScene(SceneNames::CHANGE_CAR)) menu::MainTopBar::Get().CheckLeftTopButtons();
}

void ParkingScreen::CheckCurrentLots()
{
    const int spots = Player().GetProfile().garageSpot;
    const int owned = Player().GetCars().Count();
    buyMediumParkingButton->Self().SetActive(spots < kMediumSpots);
    buyBigParkingButton->Self().SetActive(spots < kBigSpots);
    parkingSpotsText.SetText(fmt::format("{}/{}", owned, spots));
    infoTextObj.SetActive(owned >= spots);
}

void ParkingScreen::BuyParking(int spots)
{
    const bool medium = spots == kMediumSpots;
    const float price = medium ? mediumParkingPrice : bigParkingPrice;
    if (!cars::Check::RequireCurrency(core::BuyType::Brask_Coins, price)) return;

    const float before = Player().BraskCoinsAmonut();
    Player().AdParkingLots(spots, price,
                           medium ? core::FuellType::Normal : core::FuellType::Premium,
                           kBonusGasTickets);
    Player().Save({"Profile"});

    const auto topBar = core::Views().GetView<core::TopBar>(core::ViewNameType::Top_Bar);
    if (InScene(SceneNames::CHANGE_CAR)) {
        topBar->TopBar::Init();
    } else {
        topBar->BraskCoinsCounting().StartCount(before, Player().BraskCoinsAmonut());
    }
    CheckCurrentLots();
    UpdateTopBarParkingLotsText();
    core::Audio().PlaySFX(core::SFXType::ClickNormal);
}

}  // namespace garage
