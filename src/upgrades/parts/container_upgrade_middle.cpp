/*
 * Fills the panel that compares the car now with the previewed stage: the stage's name, and rows
 * that each take one entry of the list, with spare rows hidden.
 */
#include "upgrades/parts/container_upgrade_middle.h"

namespace upgrades {

REGISTER_COMPONENT(HolderPartInfo);
REGISTER_COMPONENT(ContainerUpgradeMiddle);

void HolderPartInfo::SetData(const PartaInfoData& partaInfoData)
{
    // An empty new value means the stage leaves this one alone: the current value is then shown on
    // both sides, without an arrow.
    const bool moves = !partaInfoData.newValue.empty();
    valueNameText.SetText(partaInfoData.valueName);
    currentValueText.SetText(partaInfoData.currentValue);
    newValueText.SetText(moves ? partaInfoData.newValue : partaInfoData.currentValue);

    const bool arrow = moves && !partaInfoData.noArrowUpgrade;
    upgradeStatusObj.at(0).SetActive(arrow && partaInfoData.isGoodUpgrade);
    upgradeStatusObj.at(1).SetActive(arrow && !partaInfoData.isGoodUpgrade);
    upgradeStatusObj.at(0).Parent().SetActive(arrow);
}

void ContainerUpgradeMiddle::UpdateInfo(std::string_view stage,
                                        const std::vector<PartaInfoData>& partInfos)
{
    stageNameText.SetText(stage);
    for (std::size_t row = 0; row < holderPartInfos.size(); ++row) {
        // With 5 rows and 3 entries, rows 3 and 4 are hidden and keep their old texts.
        if (row < partInfos.size()) holderPartInfos[row]->SetData(partInfos[row]);
        holderPartInfos[row]->Self().SetActive(row < partInfos.size());
    }
}

void ContainerUpgradeMiddle::UpdateInfo(int stage, const std::vector<PartaInfoData>& partInfos)
{
    UpdateInfo(fmt::format("Stage {}", stage), partInfos);
}

}  // namespace upgrades
