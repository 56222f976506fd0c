/*
 * Switches between tabs that are views of their own. The selected index is remembered so that a
 * click can hide the old tab before it shows the new one.
 */
#include <array>

#include "core/buttons/group_buttons_selector.h"
#include "core/screens/ui_manager.h"
#include "garage/model/views.h"

namespace garage {

/// The player's items, in four tabs.
class InventroyScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override;
    void Hide() override;

private:
    static constexpr int kNone = -1;

    void OnGroupButtonClicked(int index);

    engine::Ref<core::GroupButtonsSelector> groupButtonsSelector;
    int cacheScreenIndex = kNone;

    SCENE_FIELDS(groupButtonsSelector)
};

REGISTER_COMPONENT(InventroyScreen);

namespace {

void ShowHideScreens(int screen, bool show)
{
    constexpr std::array kTabs{garage::views::InventoryLootBox, garage::views::InventoryBlueprints,
                               garage::views::InventoryEngines, garage::views::InventoryResources};
    // Lets kNone pass as a tab that does nothing, both before the first selection and on closing.
    if (screen < 0 || screen >= std::ssize(kTabs)) return;
    show ? core::Views().Show(kTabs[screen]) : core::Views().Hide(kTabs[screen]);
}

}  // namespace

void InventroyScreen::Init()
{
    groupButtonsSelector->SetData({this, &InventroyScreen::OnGroupButtonClicked}, 0);
}

void InventroyScreen::Hide()
{
    ViewComponenet::Hide();
    // Hides the open tab and stores kNone; showing kNone does nothing, so no tab is left open
    // behind the closed inventory.
    OnGroupButtonClicked(kNone);
    groupButtonsSelector->ResetSelectedButton();
}

void InventroyScreen::OnGroupButtonClicked(int index)
{
    ShowHideScreens(cacheScreenIndex, false);
    cacheScreenIndex = index;
    ShowHideScreens(index, true);
}

}  // namespace garage
