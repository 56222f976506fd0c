/*
 * Sells a locked design category, as a popup with a callback or as a plain screen with an event.
 * In both, SetData looks up the texts, works out the price and then shows the view. A tap on the
 * buy button goes through a fixed order: payment, unlock and save, hiding, and last the word to
 * whoever is waiting. The popup leaves the payment to the scene's TryPay, while the screen checks
 * the currency itself and then pays through the top bar.
 */
#include "upgrades/paint/unlock_design.h"

#include <map>

#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/cards/top_bar.h"
#include "core/model/cars.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "upgrades/customisation/customisation_scene.h"

namespace upgrades {
namespace {

using cars::DesignType;

/// What is said about a locked category: the popup's question and pitch, and the screen's question.
struct Offer {
    std::string_view question;
    std::string_view info;
    std::string_view plainQuestion;
};

// The views point at string literals, which last as long as the program. Body has no row, and at()
// throws for a missing one, so Body must already be unlocked when its tile is tapped, and any
// category put on sale needs an entry.
const std::map<DesignType, Offer> kOffers = {
    {DesignType::Brakes,
     {"Are you sure you want to unlock Brakes Design?",
      "  Purchasing the 'Brakes Design' upgrade grants you the exciting ability to customize the "
      "color of your brake calipers.\n\n  Transform your car's aesthetics and make a statement on "
      "the road!",
      "Unlock brakes design for current car?"}},
    {DesignType::GlassWindow,
     {"Are you sure you want to unlock Window Design?",
      "  Acquiring the 'Windows Design' enhancement empowers you to personalize the tint on your "
      "car windows.\n\n  Elevate your vehicle's style while enjoying added privacy and comfort.",
      "Unlock wind scren design for current car?"}},
    {DesignType::NOS,
     {"Are you sure you want to unlock Nitro Color?",
      "  Unlock the 'Nitro Color' upgrade to revolutionize your nitro experience.\n\n  With this "
      "enhancement, you can customize the color of your nitro exhaust flames, adding an extra "
      "dimension of flair to your high-speed adventures",
      "Unlock nitro for current car?"}},
    {DesignType::PlateNumber,
     {"Are you sure you want to unlock Plate Number?",
      "Get the 'Plate Number' upgrade and give your car a personal touch.\n\n  Customize your "
      "plate number to reflect your style and make your vehicle truly your own.",
      "Unlock plate number for current car?"}},
    {DesignType::Wheels,
     {"Are you sure you want to unlock Wheels?",
      "Upgrade to 'Wheels Color' and open up a world of customization for your wheels.\n\n  "
      "Transform the look of your car by choosing the perfect color to match your style and make a "
      "statement on the road!",
      "Unlock wheels design for current car?"}},
    {DesignType::Trim,
     {"Are you sure you want to unlock Trim?",
      "Enhance your car's aesthetics with the 'Trims Colors' upgrade.\n\n  This feature allows you "
      "to personalize the colors of your car trims, giving your vehicle a distinctive and "
      "eye-catching appearance that stands out from the rest.",
      "Unlock trim design for current car?"}},
    {DesignType::LightTrail,
     {"Are you sure you want to unlock LightTrail?",
      "Elevate your car's visual impact with the 'Light Trails' upgrade.\n\n  This exclusive "
      "feature enables you to customize the colors of your taillight trails, adding a mesmerizing "
      "and unique touch to your vehicle's presence on the road.",
      "Unlock light trails design for current car?"}},
    {DesignType::Lights,
     {"Are you sure you want to unlock Lights?",
      "  The 'Lights' upgrade fits a projector under your door mirror.\n\n  Choose the emblem that "
      "it throws onto the floor of your garage.",
      "Unlock lights design for current car?"}},
    {DesignType::Neon,
     {"Are you sure you want to unlock Neon?",
      "  The 'Neon' upgrade fits glowing tubes under your car, to show off in your garage.\n\n  "
      "Pick a ready-made pattern, or mix a color of your own.",
      "Unlock neon design for current car?"}},
    {DesignType::WheelParticle,
     {"Are you sure you want to unlock WheelParticle?",
      "If you buy 'WheelParticle' you will have to change the color of the brake pads.",
      "Unlock wheel smoke design for current car?"}},
};

OptionPrice Price()
{
    // The price follows from the value of the current car and not from the category, so brakes and
    // neon cost the same on one car.
    return DesignUnlockPrice(core::Player().GetCars().GetBoughtValue());
}

void Unlock(DesignType type)
{
    core::Player().GetCars().SetNewDesignUnlock(type);
    // Both callers take the payment before they come here, so this one save is written after the
    // payment and the unlock alike.
    core::Player().Save({"Cars", "Profile"});
}

}  // namespace

REGISTER_COMPONENT(UnlockDesignPopup);
REGISTER_COMPONENT(UnlockDesignScreen);

void UnlockDesignPopup::SetData(DesignType type, base::Callback<DesignType> onUnlock)
{
    designType = type;
    // Each offer replaces the callback of the one before, so an offer closed without buying never
    // runs its callback later.
    completeUnlock = std::move(onUnlock);
    questionText.SetText(kOffers.at(type).question);
    infoText.SetText(kOffers.at(type).info);
    holderPrice->SetData(true, Price().amount);
    // Shown last, when the texts and the price are already those of the new offer.
    Show();
}

void UnlockDesignPopup::OnEnable()
{
    closeButton->Listen(this, &UnlockDesignPopup::OnBackButtonClicked);
    buyButton->Listen(this, &UnlockDesignPopup::OnBuyButtonClicked);
}

void UnlockDesignPopup::OnBuyButtonClicked()
{
    // The price is worked out again at the tap. If the payment is refused, the popup stays open
    // and nothing is unlocked or saved.
    if (!CustomisationScene::Required().TryPay(Price())) return;
    Unlock(designType);
    Hide();
    // Must follow Unlock: the category screen's handler tests the lock again, and would make the
    // same offer once more if it were still closed.
    completeUnlock(designType);
}

void UnlockDesignScreen::SetData(DesignType type)
{
    designType = type;
    questionText.SetText(kOffers.at(type).plainQuestion);
    // The button keeps the currency and the amount, and OnBuyButtonClicked reads them back from
    // it.
    buyButton->SetData(Price().currency, Price().amount);
    Show();
}

void UnlockDesignScreen::OnEnable()
{
    closeButton->Listen(this, &UnlockDesignScreen::OnBackButtonClicked);
    buyButton->Listen(this, &UnlockDesignScreen::OnBuyButtonClicked);
}

void UnlockDesignScreen::OnBuyButtonClicked()
{
    // Charges what SetData put on the button, where the popup asks for the price anew.
    const auto [currency, price] = buyButton->GetBuyData();
    if (!cars::Check::CheckCurrency(currency, price)) {
        // Ends here with the screen still open, before anything is paid or unlocked.
        return core::ShowToast(core::InGameNotificationType::Not_Enough_Coins);
    }
    // The outcome of this call is not looked at, which is why the currency is checked before it.
    CustomisationScene::TopBar().Pay(true, price);
    Unlock(designType);
    Hide();
    // Raised after the unlock is recorded, so that the category screen reads the new state when it
    // refreshes its tiles. The player then opens the category with another tap.
    CompleteBuy(designType);
}

}  // namespace upgrades
