/*
 * Shows the design categories as tiles and leads from a tile to its screen or to a sale. Each
 * button gets the current car's state and a callback, and a tap comes back to
 * OnCategoryButtonClicked, which records the category and then either shows its view or calls
 * Offer. The popup calls that same method after a purchase, so the category opens at once. The
 * plain unlock screen raises CompleteBuy instead, which only refreshes the tiles.
 */
#include <map>

#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/customisation_rules.h"
#include "upgrades/model/views.h"
#include "upgrades/paint/design_operations.h"
#include "upgrades/paint/unlock_design.h"

namespace upgrades {
namespace {

using cars::DesignType;
using core::ViewNameType;

ViewNameType GetViewName(DesignType type)
{
    static const std::map<DesignType, ViewNameType> views = {
        {DesignType::Body, upgrades::views::Paint_Body},
        {DesignType::Brakes, upgrades::views::Paint_Brakes},
        {DesignType::GlassWindow, upgrades::views::Wind_Screen},
        {DesignType::NOS, upgrades::views::Paint_Nitro},
        {DesignType::PlateNumber, upgrades::views::PlateNumber_Screen},
        {DesignType::Wheels, upgrades::views::Paint_Wheels},
        {DesignType::Trim, upgrades::views::Paint_Trim},
        {DesignType::LightTrail, upgrades::views::Paint_LightTrail},
        {DesignType::Lights, upgrades::views::Paint_Lights},
        {DesignType::Neon, upgrades::views::Paint_Neon},
        {DesignType::WheelParticle, upgrades::views::Paint_WheelParticle},
    };
    // Throws std::out_of_range for a type without a row, such as None, so a new category needs its
    // row before its tile can open anything.
    return views.at(type);
}

}  // namespace

/// The tile of one design category, shown only if the car has the part that it paints.
class SelectPaintCategoryButton : public core::BraskButton {
public:
    void SetData(const cars::BoughtCar& car, base::Callback<DesignType> action)
    {
        // Replaces the callback of the last refresh, so a tap runs it once however often the tiles
        // are refreshed.
        onClick = std::move(action);
        // Exactly one of the two looks is active. Whether the tile shows at all is decided
        // separately below, so a car without the part shows neither.
        normalObj.SetActive(car.IsDesignUnlock(designType));
        unlockObj.SetActive(!car.IsDesignUnlock(designType));
        Self().SetActive(CanCarryDesign(car, designType));
    }

    void OnClick() override
    {
        onClick(designType);
        PlayButtonSound();
    }

private:
    engine::Object normalObj;
    engine::Object unlockObj;  ///< The locked look.
    DesignType designType = DesignType::None;
    base::Callback<DesignType> onClick;

    SCENE_FIELDS(normalObj, unlockObj, designType)
};

/// Opens a design category, or offers it for sale while it is locked.
class SelectPaintCategoryScreen : public core::ViewComponenet {
public:
    // Runs as the screen is set up, so the tiles are read afresh from the car that is current
    // then.
    void Init() override { AsignButtons(); }

private:
    void OnStart() override
    {
        // The view of this name may be the popup instead, so the result is tested; the popup needs
        // no subscription, because it is handed its callback with each offer.
        if (const auto screen =
                core::Views().GetView<UnlockDesignScreen>(upgrades::views::Unlock_Design)) {
            screen->CompleteBuy.Add({this, [this](DesignType) { AsignButtons(); }});
        }
    }

    void AsignButtons()
    {
        for (const auto& button : helpers) {
            button->SetData(core::Player().GetCars().GetCurrentCar(),
                            {this, &SelectPaintCategoryScreen::OnCategoryButtonClicked});
        }
    }

    void OnCategoryButtonClicked(DesignType designType)
    {
        DesignOperations::Current().designType = designType;
        // Read from the player's data at each tap and not from the tile, so the second pass after
        // a purchase finds the category unlocked and goes on to its view.
        if (!core::Player().GetCars().IsDesignUnlock(designType)) return Offer(designType);
        core::Views().Show(GetViewName(designType));
        // Reached only when a design view has been opened; during an offer the tiles stay up.
        Hide();
    }

    void Offer(DesignType designType)
    {
        const core::UIManager& views = core::Views();
        if (const auto popup = views.GetView<UnlockDesignPopup>(upgrades::views::Unlock_Design)) {
            // Passing the click handler itself makes a completed purchase act like a second tap on
            // the tile.
            popup->SetData(designType, {this, &SelectPaintCategoryScreen::OnCategoryButtonClicked});
        } else {
            // With no popup, the name has to belong to the plain screen, since this result is used
            // without a test.
            views.GetView<UnlockDesignScreen>(upgrades::views::Unlock_Design)->SetData(designType);
        }
    }

    std::vector<engine::Ref<SelectPaintCategoryButton>> helpers;

    SCENE_FIELDS(helpers)
};

REGISTER_COMPONENT(SelectPaintCategoryButton);
REGISTER_COMPONENT(SelectPaintCategoryScreen);

}  // namespace upgrades
