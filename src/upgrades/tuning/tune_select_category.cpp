// The choice of what to tune, and the popup that sells each kind of tuning.

#include "base/number_format.h"
#include "core/buttons/brask_button.h"
#include "core/model/cars.h"
#include "core/model/repetitive_text.h"
#include "core/player/player_manager.h"
#include "core/popups/base_brask_popup.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/holder_price.h"
#include "engine/ui/image.h"
#include "upgrades/customisation/customisation_scene.h"

namespace upgrades {
namespace {

using cars::CarComponentType;
using core::ViewNameType;

constexpr std::string_view kGearboxInfo =
    "  Welcome to the world of precision tuning.\n\n  Refine your gear ratios here, optimizing "
    "your "
    "car's performance by maintaining the perfect powerband. Unleash the full potential of your "
    "vehicle and experience unparalleled speed and control on the road.";

constexpr std::string_view kDifferentialInfo =
    "  Welcome to the realm of advanced customization. Within this feature, you have the ability "
    "to "
    "fine-tune four critical aspects of your vehicle's performance: differential stiffness, slip "
    "torque, power ramp, and coast ramp.\n\n"
    "  Differential Stiffness: Adjust the stiffness of your car's differential to influence its "
    "behavior during cornering and acceleration. A higher stiffness can provide better traction "
    "and "
    "stability, while a lower setting might promote smoother turns.\n\n"
    "  Slip Torque: Customize the slip torque, which determines the amount of power sent to the "
    "wheels that have more traction. Modifying this setting can help optimize your car's grip, "
    "especially when navigating challenging road conditions.\n\n"
    "  Power Ramp: Tailor your power ramp to control how gradually or aggressively power is "
    "applied "
    "when accelerating. Finding the right balance here can significantly impact your car's "
    "acceleration performance.\n\n"
    "  Coast Ramp: The coast ramp setting affects how smoothly your car decelerates when you "
    "release "
    "the accelerator. Adjusting this can influence the ease of transitioning from acceleration to "
    "deceleration.\n\n"
    "  These adjustments offer a nuanced approach to refining your vehicle's behavior, allowing "
    "you "
    "to fine-tune it according to your driving style and the specific challenges you encounter on "
    "the road. Dive in and explore these settings to achieve a driving experience that's uniquely "
    "yours.";

/// One kind of tuning.
struct TuneKind {
    ViewNameType view;
    std::string_view sprite;
    std::string_view question;
    std::string_view info;
};

TuneKind KindOf(CarComponentType type)
{
    switch (type) {
        case CarComponentType::Suspension:
            return {ViewNameType::Tune_Suspension, "Tune/Suspension",
                    "Are you sure you want to unlock Suspension Tune?",
                    core::RepetitiveText::INFO_TUNE_SUSPENSION};
        case CarComponentType::Drivetrain:
            return {ViewNameType::Tune_Differential, "Tune/Differential",
                    "Are you sure you want to unlock Differential Tune?", kDifferentialInfo};
        default:
            return {ViewNameType::Tune_Gearbox, "Tune/Gearbox",
                    "Are you sure you want to unlock Gearbox Tune?", kGearboxInfo};
    }
}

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
        price = TuneUnlockPrice(type, core::Player().GetCars().GetBoughtValue());
        unlockImage.SetSprite(ui::Sprite(KindOf(type).sprite));
        questionText.SetText(KindOf(type).question);
        holderPrice->SetData(price.InCoins(), price.amount);
        Show();
    }

private:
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
        unlockButton->Self().SetActive(!IsUnlocked(type));
    }

    void OnClick() override
    {
        OnClickHelper();
        PlayButtonSound();
    }

private:
    void OnEnable() override
    {
        BraskButton::OnEnable();
        unlockButton->Listen(this, &TuneCategoryButton::OnClickHelper);
        infoButton->Listen(this, &TuneCategoryButton::OnInfoButtonClicked);
    }

    void OnClickHelper() { onClick(type); }

    void OnInfoButtonClicked()
    {
        core::Views().GetView<core::InfoPopup>(ViewNameType::InfoPopup)->SetData(KindOf(type).info);
    }

    engine::Ref<core::BraskButton> unlockButton;
    engine::Ref<core::BraskButton> infoButton;
    CarComponentType type{};
    base::Callback<CarComponentType> onClick;

    SCENE_FIELDS(unlockButton, infoButton, type)
};

/// Opens gearbox, suspension or differential tuning, each of which is bought once for each car.
class TuneSelectCategory : public core::ViewComponenet {
public:
    void Init() override
    {
        for (const auto& button : tuneCategoryButtons) {
            button->SetData({this, &TuneSelectCategory::OnTuneCategoryButtonClicked});
        }
    }

private:
    void OnTuneCategoryButtonClicked(CarComponentType type)
    {
        if (!IsUnlocked(type)) {
            core::Views()
                .GetView<UnlockTunePopup>(ViewNameType::UnlockTune)
                ->SetData(type, {this, &TuneSelectCategory::UnlockTune});
            return;
        }
        CustomisationScene::Required().ShowHideTestDriveButton(true);
        core::Views().Show(KindOf(type).view);
        Hide();
    }

    void UnlockTune(CarComponentType type, OptionPrice price)
    {
        if (!CustomisationScene::Required().TryPay(price)) return;
        cars::BoughtCar& car = core::Player().GetCars().GetCurrentCar();
        car.unlockTuneGearbox |= type == CarComponentType::Gearbox;
        car.unlockTuneSuspension |= type == CarComponentType::Suspension;
        car.unlockTuneDifferential |= type == CarComponentType::Drivetrain;
        core::Player().Save({"Profile", "Cars"});
        Init();
        core::Views().Hide(ViewNameType::UnlockTune);
    }

    std::vector<engine::Ref<TuneCategoryButton>> tuneCategoryButtons;

    SCENE_FIELDS(tuneCategoryButtons)
};

REGISTER_COMPONENT(UnlockTunePopup);
REGISTER_COMPONENT(TuneCategoryButton);
REGISTER_COMPONENT(TuneSelectCategory);

}  // namespace upgrades
