/*
 * Prices the car on show for this player and starts its purchase. Opening the popup resets the
 * discount, and each switch of it recalculates the prices through `AsingBuyButton`. The buy
 * handler reads the amount back from `buyPrice`, so that holder is part of the transaction and not
 * just display. After the checks, the amount is handed to the `ShowroomManager` and its cinematic
 * begins.
 */
#include "cars/model/checks/check.h"
#include "core/audio/audio_manager.h"
#include "core/buttons/buy_buttons.h"
#include "core/buttons/state_buttons.h"
#include "core/model/currency.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "core/popups/base_brask_popup.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_view_helper.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/model/free_spot.h"

namespace garage {

using core::Player;

/// Works out what the car on show costs this player, and buys it.
class BuyCar : public core::BaseBraskPopup {
public:
    using BaseBraskPopup::Hide;

    void Init() override;
    void Hide() override;

private:
    void OnEnable() override;
    void AsignPopup();
    void ApplyDiscount(bool applied);
    void AsingBuyButton(bool withDiscount);
    void OnApplyDiscountButtonClicked();
    void OnBuyButtonClicked();

    ui::Image carImage;
    ui::Text carNameText;
    engine::Ref<core::HolderPrice> buyPrice;     ///< What is paid.
    engine::Ref<core::HolderPrice> preiumPrice;  ///< The other price, for comparison.
    engine::Ref<core::BuyButton> buyButton;
    engine::Ref<core::ToggleButton> applyDiscount;
    bool discountApplied = false;

    SCENE_FIELDS(carImage, carNameText, buyPrice, preiumPrice, buyButton, applyDiscount)
};

REGISTER_COMPONENT(BuyCar);

namespace {

// The comparison is a view of its own outside this popup, so `Init` and `Hide` have to switch it
// along with the popup.
void ShowComparison(bool show)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Popup, "VipPrice", show);
}

}  // namespace

void BuyCar::OnEnable()
{
    BaseBraskPopup::OnEnable();
    buyButton->Listen(this, &BuyCar::OnBuyButtonClicked);
    applyDiscount->Listen(this, &BuyCar::OnApplyDiscountButtonClicked);
}

// Undoes what an earlier visit left behind: a disabled buy button and a discount that was still
// applied. During the tutorial, the discount toggle and the price comparison stay hidden.
void BuyCar::Init()
{
    const bool tutorialComplete = Player().GetProfile().tutorialComplete;
    buyButton->MakeInteractable(true);
    applyDiscount->Self().SetActive(tutorialComplete);
    ShowComparison(tutorialComplete);
    ApplyDiscount(false);
    AsignPopup();
}

void BuyCar::AsignPopup()
{
    const ShowroomManager& showroom = ShowroomManager::Required();
    carImage.SetSprite(showroom.GetCarSprite());
    carNameText.SetText(showroom.GetCarName());
}

void BuyCar::Hide()
{
    BaseBraskPopup::Hide();
    ShowComparison(false);
}

// Keeps the flag, the toggle's look and the prices in step. Change the discount through here
// rather than by setting `discountApplied`.
void BuyCar::ApplyDiscount(bool applied)
{
    discountApplied = applied;
    applyDiscount->SwitchState(applied);
    AsingBuyButton(applied);
}

void BuyCar::AsingBuyButton(bool withDiscount)
{
    const BuyCarData terms = ShowroomManager::Required().BuyCarData();
    // The price depends on the player's team and on the discount, and comes with both a normal and
    // a VIP figure.
    const CarPrice price = CarPrice::Of(terms.price, Player().GetProfile().team, withDiscount);
    const bool coins = terms.buyType == core::BuyType::Coins;
    const bool tutorialComplete = Player().GetProfile().tutorialComplete;
    // During the tutorial even a VIP player is shown and charged the normal price.
    const bool vip = tutorialComplete && Player().isVip;
    buyButton->SetData(terms.buyType, vip ? price.vip : price.normal);
    // Outside the tutorial both holders are filled, and VIP status swaps them: `buyPrice` gets the
    // figure this player pays and `preiumPrice` the other one.
    if (!tutorialComplete) return buyPrice->SetData(coins, price.normal, "");

    (vip ? preiumPrice : buyPrice)->SetData(coins, price.normal, "Normal price");
    (vip ? buyPrice : preiumPrice)->SetData(coins, price.vip, "Vip price");
}

void BuyCar::OnApplyDiscountButtonClicked()
{
    if (Player().GetProfile().inventory.carDiscount <= 0) {
        return core::ShowToast(core::InGameNotificationType::CarDiscount);
    }
    // Only flips the choice. The discount is not taken from the inventory until the purchase goes
    // ahead.
    ApplyDiscount(!discountApplied);
}

void BuyCar::OnBuyButtonClicked()
{
    const auto [coins, amount] = buyPrice->GetData();
    const core::BuyType currency = coins ? core::BuyType::Coins : core::BuyType::Brask_Coins;
    // The currency is checked first, and a failure there skips the check for a free spot. Either
    // refusal returns before anything is changed.
    if (!core::Allowed(cars::Check::RequireCurrency(currency, amount)) ||
        !core::Allowed(RequireFreeSpot())) {
        return;
    }

    // Prevents a second purchase while the first is under way. `Init` enables the button again.
    buyButton->MakeInteractable(false);
    if (discountApplied) --Player().GetProfile().inventory.carDiscount;
    ShowroomManager& showroom = ShowroomManager::Required();
    // The price must be in place before the cinematic starts, as this method passes it on in no
    // other way.
    showroom.price = amount;
    showroom.Cinematic(true);
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
}

}  // namespace garage
