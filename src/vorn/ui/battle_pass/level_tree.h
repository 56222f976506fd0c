#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/color.h"
#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_level_info.h"
#include "vorn/core/records/battle_pass/results.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/widgets/reward_drawer.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

class IBattlePass;
struct BattlePassTemplates;

/// A reward icon that also shows whether the reward is taken or still locked.
class BattlePassRewardIcon : public SimpleIcon {
public:
    void MarkAsRewarded(bool value) const { rewardedObject.SetActive(value); }
    void MarkAsLocked(bool value) const { lockObject.SetActive(value); }

private:
    engine::Object rewardedObject;
    engine::Object lockObject;

    SCENE_FIELDS(rewardedObject, lockObject)
};

/// A level's reward, drawn with the pass's own icons.
class BattlePassRewardDrawer : public RewardDrawer {
public:
    /// On every icon made, shown or not.
    void MarkAsRewarded(bool value) const;
    void MarkAsLocked(bool value) const;

protected:
    void Init() override;
    engine::Template RewardTemplate() const override;

private:
    std::vector<engine::Ref<BattlePassRewardIcon>> Icons() const;

    const BattlePassTemplates* PassTemplates = nullptr;
};

/// The pooled row of the levels, which go by their index in the pass.
class BattlePassScroller
    : public PreloadScroller<BattlePassLevelInfo, &BattlePassLevelInfo::LevelIndex> {
public:
    /// Moves the list to a share of its length at the end of this frame.
    void SetScrollPosition(float position);

protected:
    float DeltaToPreload() const override { return 0.7f; }
    void OnEnable() override;

private:
    engine::Routine ScrollAtEndOfFrame();

    /// Kept while the list is switched off before the end of the frame, which stops the routine:
    /// the list moves when it is shown again.
    std::optional<float> pendingPosition;
};

/// One level: its default and premium reward with their collect buttons, its experience bar and,
/// for the next level that the daily limit keeps shut, the time until it opens.
class BattlePassLevelSlot : public IScrollableItem<BattlePassLevelInfo> {
public:
    void Display(const BattlePassLevelInfo& data) override;
    void SetTimerActivity(bool value);
    void GrantPremiumReward() { Grant(true); }
    void GrantDefaultReward() { Grant(false); }

    bool IsTimerSlot() const { return isTimerSlot; }
    const BattlePassLevelInfo& LevelInfo() const { return levelInfo; }

private:
    void OnBound() override;
    void OnLateUpdate() override;
    void DisplayCell(BattlePassRewardType type, const engine::Object& group,
                     const engine::Object& collectButton, BattlePassRewardDrawer& drawer) const;
    void Grant(bool isPremium);
    void OnReciveReward(const std::string& passID, int level,
                        const VornGrantAwardToPlayerResult& result);

    float disabledAlpha = 0.35f;
    float lockAlpha = 0.6f;
    float defaultAlpha = 1;
    float expandWidthPerReward = 190;
    engine::Object premuimGroup;
    engine::Object defaultGroup;
    ui::Text levelLabel;
    ui::Text expToNextLevel;
    ui::Slider expSlider;
    engine::Ref<BattlePassRewardDrawer> premiumRewardDrawer;
    engine::Ref<BattlePassRewardDrawer> defaultRewardDrawer;
    engine::Object collectPremiumButton;
    engine::Object collectDefaultButton;
    ui::Image sliderBackground;
    engine::Object extraLevelFrame;
    engine::Object timeLocker;
    ui::Text timeLablel;
    base::Color defaultLineColor;
    base::Color extraLineColor;
    float defaultFrameWith = 0;
    std::string battlePassID;
    int levelIndex = 0;
    bool isTimerSlot = false;
    std::optional<base::DateTime> timerDate;
    BattlePassLevelInfo levelInfo;
    IBattlePass* BattlePass = nullptr;

    SCENE_FIELDS(premuimGroup, defaultGroup, levelLabel, expToNextLevel, expSlider,
                 premiumRewardDrawer, defaultRewardDrawer, collectPremiumButton,
                 collectDefaultButton, sliderBackground, extraLevelFrame, timeLocker, timeLablel,
                 defaultLineColor, extraLineColor)
    OPTIONAL_SCENE_FIELDS(disabledAlpha, lockAlpha, defaultAlpha, expandWidthPerReward)
    SCENE_OPERATIONS(GrantPremiumReward, GrantDefaultReward)
};

/// The LEVELS section: the pass's name, the player's level, the time to the end and the row of
/// levels, moved to the player's level. Two developer buttons add experience.
class BattlePassLevelTreeDrawer : public engine::Component {
public:
    /// Asks the window to load the pass again.
    base::Callback<> ReloadRequest;

    void Draw(const BattlePassInstance& instance, const std::vector<BattlePassLevelInfo>& levelTree,
              const BattlePassUserInfo& state);
    void CleanUI();
    void DrawLevels(const std::vector<BattlePassLevelInfo>& levels);
    void Add10Exp() { AddExpirience(10); }
    void Add150Exp() { AddExpirience(150); }

private:
    void OnBound() override;
    void OnLateUpdate() override;
    void AddExpirience(int exp);
    void OnAddExpirience(const VornAddExpirienceToInstanceResult& result);

    ui::Text displayName;
    ui::Text timer;
    ui::Text level;
    ui::Text description;
    engine::Ref<BattlePassScroller> scroller;
    std::string battlePassID;
    IBattlePass* BattlePass = nullptr;
    bool isActive = false;
    std::optional<base::DateTime> endDate;
    const BattlePassTemplates* PassTemplates = nullptr;
    std::optional<BattlePassInstance> PassInstance;

    SCENE_FIELDS(displayName, timer, level, description, scroller)
    SCENE_OPERATIONS(Add10Exp, Add150Exp)
};

}  // namespace vorn
