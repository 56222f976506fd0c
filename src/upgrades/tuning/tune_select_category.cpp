// The choice of what to tune, and the popup that sells each kind of tuning.

#include "core/buttons/brask_button.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/popups/base_brask_popup.h"
#include "core/popups/show_info.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/holder_price.h"
#include "engine/ui/image.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/customisation_rules.h"
#include "upgrades/model/views.h"
#include "upgrades/tuning/tune_kind.h"

namespace upgrades {
namespace {

using cars::CarComponentType;

// Asks the equipped car, so the answer can change when another car is chosen.
bool IsUnlocked(CarComponentType type)
{
    return core::Player().GetCars().GetCurrentCar().CheckIfTuneIsUnlock(type);
}

}  // namespace

/// Offers one kind of tuning for the equipped car. It stays open until the purchase hides it.
class UnlockTunePopup : public core::BaseBraskPopup {
public:
    void SetData(CarComponentType newType, base::Callback<CarComponentType, OptionPrice> action)
    {
        type = newType;
        unlockAction = std::move(action);
        // The price depends on the kind of tuning and on the car's bought value. It is kept, so
        // the amount charged is the amount shown.
        price = TuneUnlockPrice(type, core::Player().GetCars().GetBoughtValue());
        unlockImage.SetSprite(ui::Sprite(KindOf(type).sprite));
        questionText.SetText(KindOf(type).question);
        holderPrice->SetData(price.InCoins(), price.amount);
        Show();
    }

private:
    // Hands over the type and price without closing the popup; the receiver decides whether the
    // purchase goes through.
    void OnActionButtonClicked() override { unlockAction(type, price); }

    ui::Image unlockImage;
    engine::Ref<core::HolderPrice> holderPrice;
    OptionPrice price;
    CarComponentType type{};
    base::Callback<CarComponentType, OptionPrice> unlockAction;

    SCENE_FIELDS(unlockImage, holderPrice)
};

/// The card of one kind of tuning, with its help and, while it is locked, its unlock button.
class TuneCategoryButton : public core::BraskButton {
public:
    void SetData(base::Callback<CarComponentType> action)
    {
        onClick = std::move(action);
        // Read again at each call, so running `SetData` after a purchase is what removes the
        // unlock button.
        unlockButton->Self().SetActive(!IsUnlocked(type));
    }

    void OnClick() override
    {
        // A tap on the card and a tap on its unlock button take the same route, and the receiver
        // checks whether the type is unlocked.
        OnClickHelper();
        PlayButtonSound();
    }

private:
    void OnEnable() override
    {
        // The base class has its own work on enabling, so it is called before the two inner
        // buttons are connected.
        BraskButton::OnEnable();
        unlockButton->Listen(this, &TuneCategoryButton::OnClickHelper);
        infoButton->Listen(this, &TuneCategoryButton::OnInfoButtonClicked);
    }

    void OnClickHelper() { onClick(type); }

    void OnInfoButtonClicked() { core::ShowInfo(KindOf(type).info); }

    engine::Ref<core::BraskButton> unlockButton;
    engine::Ref<core::BraskButton> infoButton;
    CarComponentType type{};
    base::Callback<CarComponentType> onClick;

    SCENE_FIELDS(unlockButton, infoButton, type)
};

/// Opens gearbox, suspension or differential tuning, each of which is bought once for each car.
class TuneSelectCategory : public core::ViewComponenet {
public:
    // Also run after a purchase, to bring the cards up to date.
    void Init() override
    {
        for (const auto& button : tuneCategoryButtons) {
            button->SetData({this, &TuneSelectCategory::OnTuneCategoryButtonClicked});
        }
    }

private:
    void OnTuneCategoryButtonClicked(CarComponentType type)
    {
        // A locked type leads to the offer and ends there: this screen stays open behind the popup
        // and no tuning screen appears.
        if (!IsUnlocked(type)) {
            core::Views()
                .GetView<UnlockTunePopup>(upgrades::views::UnlockTune)
                ->SetData(type, {this, &TuneSelectCategory::UnlockTune});
            return;
        }
        // Shown for the tuning screen that opens next, whose back handler hides it again.
        CustomisationScene::Required().ShowHideTestDriveButton(true);
        core::Views().Show(KindOf(type).view);
        Hide();
    }

    void UnlockTune(CarComponentType type, OptionPrice price)
    {
        // If the payment fails, nothing is unlocked or saved, and the popup stays open for another
        // try or another choice.
        if (!CustomisationScene::Required().TryPay(price)) return;
        // The namespace is needed: inside this class the plain name would find the member function
        // and not the free one.
        upgrades::UnlockTune(core::Player().GetCars().GetCurrentCar(), type);
        // Saved after both the payment and the unlock, so that the two are stored together.
        core::Player().Save({"Profile", "Cars"});
        Init();
        core::Views().Hide(upgrades::views::UnlockTune);
    }

    std::vector<engine::Ref<TuneCategoryButton>> tuneCategoryButtons;

    SCENE_FIELDS(tuneCategoryButtons)
};

REGISTER_COMPONENT(UnlockTunePopup);
REGISTER_COMPONENT(TuneCategoryButton);
REGISTER_COMPONENT(TuneSelectCategory);

}  // namespace upgrades
