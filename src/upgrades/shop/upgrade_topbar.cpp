/*
 * Steps back through the shop one level at a time and keeps the bar's car summary filled. The
 * current screen and chosen group come from the shop manager, which also carries out the change of
 * screen.
 */
#include "upgrades/shop/upgrade_topbar.h"

#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "upgrades/model/views.h"
#include "upgrades/shop/upgrade_manager.h"

namespace upgrades {

REGISTER_COMPONENT(UpgradeTopbar);

void UpgradeTopbar::Show()
{
    TopBar::Show();
    if (!core::Player().GetProfile().tutorialComplete) HideButtonOnTutorial();
}

void UpgradeTopbar::Init()
{
    TopBar::Init();
    UpdateTopBar();
}

// An open cover is closed first and uses up the tap, so the screen beneath it stays as it was.
void UpgradeTopbar::OnBackButtonClicked()
{
    for (const auto name : {upgrades::views::HireMechanicScreen, upgrades::views::UpgradeCourier}) {
        if (const auto cover = core::Views().GetView(name); cover->IsActive()) return cover->Hide();
    }

    UpgradeManager& shop = Shop();
    if (shop.currentScreen == upgrades::views::Select_Upgrade_Category) {
        // Saves before the scene is left.
        core::Player().Save({"Profile", "Cars", "Jobs"});
        return engine::scenes::Load(core::SceneNames::MAIN_SCENE);
    }
    // From the parts screen, a `selectSubCategory` found in the group lists leads back to the sub
    // category screen. Any other case leads to the category screen, the sub category screen itself
    // included.
    const bool inEngineGroup = shop.currentScreen == upgrades::views::Parts_Screen &&
                               shop.CheckIfSelectedCategoryIsSubCategory();
    shop.ChangeScreen(inEngineGroup ? upgrades::views::Select_Upgrade_Sub_Category
                                    : upgrades::views::Select_Upgrade_Category);
}

}  // namespace upgrades
