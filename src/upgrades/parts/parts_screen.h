#pragma once

#include <vector>

#include "cars/model/owned/bought_parts.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace upgrades {

class ContainerUpgradeMiddle;
class ContainerUpgradeRight;
class PartButton;
class StageButton;

/// The name of the chosen part and the row of its stages.
class ContainerStages : public core::ViewComponenet {
public:
    const ui::Text& PartText() const { return partText; }
    const std::vector<engine::Ref<StageButton>>& StageButtons() const { return stageButtons; }

private:
    ui::Text partText;
    std::vector<engine::Ref<StageButton>> stageButtons;

    SCENE_FIELDS(partText, stageButtons)
};

/// The parts of one group. Choosing a stage previews it; it can then be bought or equipped.
class PartsScreen : public core::ViewComponenet {
public:
    void Init() override;

private:
    void OnEnable() override;
    void OnPartButtonClicked(int index);
    void AsignStageButtons();
    void OnStageButtonClicked(int stage);
    void CreatePartInfoData(int stage);

    void OnBuyButtonClicked();
    void OnEquipButtonClicked();
    /// Moves the part to the previewed stage; false if the car cannot take it.
    bool UpdateValues(bool bought);
    static void CountUpgrades();
    static engine::Routine LoadWithDelay();

    ui::Text titleText;
    engine::Ref<ContainerStages> containerStages;
    engine::Ref<ContainerUpgradeMiddle> containerMiddle;
    engine::Ref<ContainerUpgradeRight> containerRight;
    std::vector<engine::Ref<PartButton>> partButtons;
    cars::PartType partType{};      ///< The chosen part.
    cars::BoughtParts stageData;    ///< What the car has of it.
    int cacheStageButtonIndex = 0;  ///< The previewed stage.

    SCENE_FIELDS(titleText, containerStages, containerMiddle, containerRight, partButtons)
};

}  // namespace upgrades
