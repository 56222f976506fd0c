/*
 * Lists the cars that blueprints can build and the player's stock of blueprints. The screen makes
 * holders from a template, one for each entry of BlueprintsCar, and fills them; a holder keeps its
 * entry and builds the car itself when its button is pressed. It then calls back to the screen
 * among its parents to redraw the counts, so holders must sit beneath an
 * InventoryBlueprintsScreen.
 */
#include <vector>

#include "cars/model/definition/car_definition.h"
#include "core/ads/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/cards/car_info_holder.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/scroll_view.h"
#include "garage/model/blueprints_car.h"
#include "garage/model/car_trade.h"
#include "menu/bars/main_top_bar.h"

namespace garage {

using core::Player;

/// A model that blueprints build, with the number that it takes.
class InventoryBlueprintsCarHolder : public engine::Component {
public:
    /// Fades in after `delay` seconds.
    void SetData(const BlueprintsCar::Data& entry, float delay);

private:
    void OnEnable() override;
    void OnUnlockButtonClicked();

    ui::Text blueprintsText;
    ui::Image backgroundImage;
    ui::Image blueprintImage;
    engine::Ref<core::CarInfoHolder> carInfoHolder;
    engine::Ref<core::BraskButton> unlockButton;
    BlueprintsCar::Data data;
    engine::Tween fade;

    SCENE_FIELDS(blueprintsText, backgroundImage, blueprintImage, carInfoHolder, unlockButton)
};

/// The inventory's tab of blueprints and of the cars that they build.
class InventoryBlueprintsScreen : public core::ViewComponenet {
public:
    void Init() override;
    void SetTexts();

private:
    ui::ScrollView scrollRect;
    std::vector<ui::Text> blueprintsText;  ///< From legendary down to common.
    engine::Template carHolderTemplate;
    std::vector<engine::Ref<InventoryBlueprintsCarHolder>> carHolders;

    SCENE_FIELDS(scrollRect, blueprintsText, carHolderTemplate)
};

REGISTER_COMPONENT(InventoryBlueprintsCarHolder);
REGISTER_COMPONENT(InventoryBlueprintsScreen);

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSecondsBetweenFades = 0.1f;

}  // namespace

void InventoryBlueprintsCarHolder::OnEnable()
{
    unlockButton->Listen(this, &InventoryBlueprintsCarHolder::OnUnlockButtonClicked);
}

void InventoryBlueprintsCarHolder::SetData(const BlueprintsCar::Data& entry, float delay)
{
    // A copy, kept because the click on the unlock button comes later and builds from it.
    data = entry;
    backgroundImage.SetSprite(fmt::format("Blueprints/Holder/{}", data.blueprint));
    blueprintImage.SetSprite(fmt::format("Blueprints/Normal/{}", data.blueprint));
    blueprintsText.SetText(std::to_string(data.numberOfBlueprints));
    carInfoHolder->SetData(*data.car);

    // An earlier fade may still be running when the holder is filled again; it is stopped first,
    // or it could go on raising the opacity that is set to 0 here.
    fade.Kill();
    Self().Set("opacity", 0.0f);
    fade = engine::Tween::To(Self(), "opacity", 1.0f, kFadeSeconds).SetDelay(delay).Essential();
}

void InventoryBlueprintsCarHolder::OnUnlockButtonClicked()
{
    if (!core::Allowed(BuildFromBlueprints(data))) return;
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
    Self().GetComponentInParent<InventoryBlueprintsScreen>()->SetTexts();
    menu::MainTopBar::Get().UpdateTobBar();
    core::ShowToast("You've successfully used your blueprints to aquire this car!");
    core::Ads().ShowInterstitial();
}

void InventoryBlueprintsScreen::Init()
{
    const std::vector<BlueprintsCar::Data>& entries = BlueprintsCar::Get().cars;
    // Holders from an earlier Init are reused, and just the missing ones are created: with 3
    // present and 5 entries, two are added.
    while (carHolders.size() < entries.size()) {
        carHolders.push_back(
            carHolderTemplate.Instantiate<InventoryBlueprintsCarHolder>(scrollRect.Content()));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Staggers the fades: the first holder starts at once and the fourth after 0.3 seconds.
        carHolders[i]->SetData(entries[i], static_cast<float>(i) * kSecondsBetweenFades);
    }
    SetTexts();
    scrollRect.SetPosition(0);
}

void InventoryBlueprintsScreen::SetTexts()
{
    const auto& counts = Player().GetProfile().inventory.blueprints;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The inventory counts from common upwards and the texts run the other way, so with four
        // counts text 0 takes counts[3]. An empty list skips the loop, so the subtraction cannot
        // wrap.
        blueprintsText.at(i).SetText(fmt::format("x{}", counts[counts.size() - 1 - i]));
    }
}

}  // namespace garage
