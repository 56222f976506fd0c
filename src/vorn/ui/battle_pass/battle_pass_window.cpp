/*
 * Loads one battle pass and shows it in sections, with the active tab choosing which one is
 * visible. Load asks for the full record, OnGetBattlePassInfo hands it to the drawers, and later
 * tab switches arrive through OnChangeTab. isLoaded tells a first load from a reload, and
 * PassInstance decides whether the bank and tasks may show; OnDisable resets both.
 */
#include "vorn/ui/battle_pass/battle_pass_window.h"

#include "vorn/progression/battle_pass/battle_pass_module.h"
#include "vorn/ui/battle_pass/level_tree.h"
#include "vorn/ui/battle_pass/pass_tabs.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(BattlePassTab);
REGISTER_COMPONENT(BattlePassTabListener);
REGISTER_COMPONENT(BattlePassWindow);

using enum BattlePassTitle;

void BattlePassTab::OnBound()
{
    BaseTab::OnBound();
    SetTabObject(tabType);
}

std::string BattlePassTab::TitleOf(const BattlePassTitle& /*value*/) const
{
    return Title().Get<std::string>("text");
}

void BattlePassTabListener::OnBound()
{
    for (const auto& tab : allTabs) {
        // The action holds a raw pointer, so the tab must live as long as the action can be
        // called.
        tab->SetSelectAction(
            {this, [this, tab = tab.Get()](const BattlePassTitle&) { OnTabSelected(*tab); }});
    }
}

const BattlePassTab& BattlePassTabListener::ActiveTab() const
{
    for (const auto& tab : allTabs) {
        if (tab->IsActive()) return *tab;
    }
    // The list must hold at least one tab, since front() on an empty vector is undefined.
    return *allTabs.front();
}

void BattlePassTabListener::HideAll() const
{
    for (const auto& tab : allTabs)
        tab->Self().SetActive(false);
}

void BattlePassTabListener::SetActiveTitles(const BattlePassInstance& instance) const
{
    bool bankShown = false;
    bool tasksShown = false;
    for (const auto& tab : allTabs) {
        switch (tab->TabType()) {
            case BANK:
                // std::exchange returns the old flag and sets it, so only the first BANK tab
                // follows the pass. With two of them, the first call gives false and sets the tab;
                // the second gives true and skips it.
                if (!std::exchange(bankShown, true)) tab->Self().SetActive(instance.BankEnabled);
                break;
            case TASKS:
                if (!std::exchange(tasksShown, true)) tab->Self().SetActive(instance.TasksEnabled);
                break;
            case LEVELS:
            case TICKETS:
                tab->Self().SetActive(true);
                break;
            case NONE:
                break;
        }
    }
}

void BattlePassTabListener::OnDisable()
{
    for (const auto& tab : allTabs)
        tab->Toggle().SetOn(false);
    // Puts the bar back on its first tab, so that ActiveTab picks it the next time a pass is
    // loaded.
    if (!allTabs.empty()) allTabs.front()->Activate();
}

void BattlePassWindow::OnBound()
{
    BattlePass = &VornModule::Get<VornBattlePassModule>();
    tabListener->OnTabSelected.Add({this, &BattlePassWindow::OnChangeTab});
    levelDrawer->ReloadRequest = {this, &BattlePassWindow::OnReload};
    ticketsDrawer->ReloadRequest = {this, &BattlePassWindow::OnReload};
}

void BattlePassWindow::Load(const std::string& id)
{
    battlePassID = id;
    // Only the pass asked for last is drawn. A window that is already loaded keeps showing its
    // section until the answer comes; a new one waits for it in the sections' place.
    if (isLoaded) {
        return BattlePass->GetBattlePassFullInformation(
            id, Requests().Next(this, &BattlePassWindow::OnGetBattlePassInfo));
    }
    BattlePass->GetBattlePassFullInformation(
        id, sections.Read(Requests(), this, &BattlePassWindow::OnGetBattlePassInfo));
    tabListener->HideAll();
    // No section matches NONE, so this turns all of them off.
    EnableTitle(NONE);
}

void BattlePassWindow::OnGetBattlePassInfo(const VornGetBattlePassFullInformationResult& result)
{
    // A failed reload leaves the pass as it was drawn; a first load tells why nothing shows.
    if (!result.IsSuccess) {
        if (!isLoaded) PopupViewer().ShowLoadError(sections, result.Error);
        return;
    }
    sections.Shown();
    isLoaded = true;
    PassInstance = result.Instance;
    const BattlePassUserInfo& state = result.ProfileState;
    // PassInstance has to be stored by now, because EnableTitle reads it to decide on the bank and
    // tasks.
    tabListener->SetActiveTitles(*PassInstance);
    EnableAllTitle();

    levelDrawer->Draw(*PassInstance, result.GetLevelTreeDetailList(), state);
    bankDrawer->Draw(result.GetBankLevelTree());
    tasksDrawer->SetBattlePassID(PassInstance->ID);
    ticketsDrawer->Draw(*PassInstance, state);

    // EnableAllTitle leaves LEVELS on. Turning everything off first makes the chosen section go
    // from inactive to active after it has been filled, even when that section is LEVELS.
    EnableTitle(NONE);
    EnableTitle(tabListener->ActiveTab().TabType());
}

void BattlePassWindow::EnableTitle(BattlePassTitle title) const
{
    // With no pass stored, before the first answer or after closing, the bank and tasks cannot be
    // shown.
    const bool bank = PassInstance && PassInstance->BankEnabled;
    const bool tasks = PassInstance && PassInstance->TasksEnabled;
    levelDrawer->Self().SetActive(title == LEVELS);
    bankDrawer->Self().SetActive(title == BANK && bank);
    tasksDrawer->Self().SetActive(title == TASKS && tasks);
    ticketsDrawer->Self().SetActive(title == TICKETS);
}

void BattlePassWindow::EnableAllTitle() const
{
    // Each call turns the previous section off again, so every section the pass has is active in
    // turn and LEVELS, the last, stays on.
    for (const BattlePassTitle title : {BANK, TICKETS, TASKS, LEVELS})
        EnableTitle(title);
}

void BattlePassWindow::OnChangeTab(const BattlePassTab& tab) const
{
    // A switch made before the pass arrives draws nothing; OnGetBattlePassInfo looks up the active
    // tab itself.
    if (isLoaded) EnableTitle(tab.TabType());
}

void BattlePassWindow::OnDisable()
{
    // Makes the next Load a first load, which hides the tabs and waits in the sections' place.
    isLoaded = false;
    EnableTitle(NONE);
    PassInstance.reset();
}

}  // namespace vorn
