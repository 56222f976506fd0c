#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"

namespace vorn {

class BaseBadge;
class IBattlePass;
struct BattlePassTemplates;

/// A banner of one battle pass: its name, the player's level and experience in it, the rewards
/// that wait, a lock while the pass is not open to the player and the time to its end. It opens
/// the battle pass window.
class BattlePassFrame : public engine::Component {
public:
    void Draw(const BattlePassUserInfo& info);
    /// The frame's button.
    void OpenPassWindow();
    const std::string& BattlePassID() const { return battlePassID; }

private:
    void OnBound() override;
    void OnLateUpdate() override;

    ui::Text title;
    ui::Text time;
    ui::Text currentLevel;
    ui::Text currentExp;
    engine::Ref<BaseBadge> badge;
    engine::Object lockBlock;
    std::string battlePassID;
    std::optional<base::DateTime> endDate;
    const BattlePassTemplates* PassTemplates = nullptr;

    SCENE_FIELDS(title, time, currentLevel, currentExp, badge, lockBlock)
    SCENE_OPERATIONS(OpenPassWindow)
};

/// One frame for each battle pass that the player has a state in, drawn again whenever it is
/// shown and after each change of experience, reward or ticket. The frames are kept and reused.
class BattlePassFrameLoader : public engine::Component {
public:
    void HideAllFrames();
    void LoadAllFrames();
    void DrawStates(const std::vector<BattlePassUserInfo>& states);
    engine::Ref<BattlePassFrame> GetFrameAt(int index);

private:
    void OnBound() override;
    void OnEnable() override;

    engine::Object root;  ///< Where the frames go.
    IBattlePass* BattlePass = nullptr;
    const BattlePassTemplates* PassTemplates = nullptr;
    std::map<int, engine::Ref<BattlePassFrame>> FramePool;

    SCENE_FIELDS(root)
};

}  // namespace vorn
