#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/load_area.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/results.h"
#include "vorn/ui/tabs/base_tab.h"

namespace vorn {

class BattlePassBankDrawer;
class BattlePassLevelTreeDrawer;
class BattlePassTaskDrawer;
class BattlePassTicketsDrawer;
class IBattlePass;

/// The sections of the battle pass window.
NAMED_ENUM(BattlePassTitle, NONE, LEVELS, BANK, TASKS, TICKETS);

/// A tab of the battle pass window, for the section set in its template.
class BattlePassTab : public BaseTab<BattlePassTitle> {
public:
    BattlePassTitle TabType() const { return TabObject(); }
    bool IsActive() const { return Toggle().IsOn(); }
    /// Switches the tab on without telling anyone.
    void Activate() const { Toggle().SetOnWithoutNotify(true); }

private:
    void OnBound() override;
    /// Keeps the caption of the template.
    std::string TitleOf(const BattlePassTitle& /*value*/) const override;

    BattlePassTitle tabType = BattlePassTitle::NONE;

    SCENE_FIELDS(tabType)
};

/// The tab bar of the battle pass window: it reports the tab switched on and offers only the
/// sections that the pass has.
class BattlePassTabListener : public engine::Component {
public:
    base::Event<const BattlePassTab&> OnTabSelected;

    /// The tab switched on, or else the first.
    const BattlePassTab& ActiveTab() const;
    void HideAll() const;
    void SetActiveTitles(const BattlePassInstance& instance) const;

private:
    void OnBound() override;
    void OnDisable() override;

    ui::ToggleGroup toggleGroup;
    std::vector<engine::Ref<BattlePassTab>> allTabs;

    SCENE_FIELDS(toggleGroup, allTabs)
};

/// One battle pass in four sections: its levels, its bank, its tasks and its tickets. It loads the
/// pass each time it is asked to, and forgets it when it closes.
class BattlePassWindow : public engine::Component {
public:
    void Load(const std::string& battlePassID);
    void EnableTitle(BattlePassTitle title) const;
    void EnableAllTitle() const;
    /// The close button.
    void CloseWindow() { Self().SetActive(false); }

    bool IsLoaded() const { return isLoaded; }
    const std::string& BattlePassID() const { return battlePassID; }

private:
    void OnBound() override;
    void OnDisable() override;
    void OnGetBattlePassInfo(const VornGetBattlePassFullInformationResult& result);
    void OnChangeTab(const BattlePassTab& tab) const;
    /// A section's change asks for the pass again, unless the window has closed meanwhile.
    void OnReload()
    {
        if (Self().ActiveInHierarchy()) Load(battlePassID);
    }

    engine::Ref<BattlePassTabListener> tabListener;
    engine::Ref<BattlePassLevelTreeDrawer> levelDrawer;
    engine::Ref<BattlePassBankDrawer> bankDrawer;
    engine::Ref<BattlePassTaskDrawer> tasksDrawer;
    engine::Ref<BattlePassTicketsDrawer> ticketsDrawer;
    ui::LoadArea sections;  ///< The place of the four sections, which waits for the first load.
    std::string battlePassID;
    IBattlePass* BattlePass = nullptr;
    bool isLoaded = false;
    std::optional<BattlePassInstance> PassInstance;

    SCENE_FIELDS(tabListener, levelDrawer, bankDrawer, tasksDrawer, ticketsDrawer, sections)
    SCENE_OPERATIONS(CloseWindow)
};

}  // namespace vorn
