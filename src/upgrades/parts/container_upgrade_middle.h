#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "upgrades/model/stage_preview.h"

namespace upgrades {

/// One value of a preview: as it is, as it would be, and an arrow between the two.
class HolderPartInfo : public engine::Component {
public:
    void SetData(const PartaInfoData& partaInfoData);

private:
    ui::Text valueNameText;
    ui::Text currentValueText;
    ui::Text newValueText;
    std::vector<engine::Object> upgradeStatusObj;  ///< Better and worse, under one parent.

    SCENE_FIELDS(valueNameText, currentValueText, newValueText, upgradeStatusObj)
};

/// The name of the previewed stage and the values that it changes.
class ContainerUpgradeMiddle : public engine::Component {
public:
    void UpdateInfo(std::string_view stage, const std::vector<PartaInfoData>& partInfos);
    /// For a stage without a name.
    void UpdateInfo(int stage, const std::vector<PartaInfoData>& partInfos);

private:
    ui::Text stageNameText;
    std::vector<engine::Ref<HolderPartInfo>> holderPartInfos;

    SCENE_FIELDS(stageNameText, holderPartInfos)
};

}  // namespace upgrades
