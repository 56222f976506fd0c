/*
 * Draws the levels of a battle pass as a scrolling row and sends the player's collect and
 * add-experience requests. Draw stores the pass and the player's state, then DrawLevels spawns the
 * slots, asks the scroller to move to the current level at the end of the frame and gives at most
 * one slot the countdown. A slot draws itself from its own copy of the level. The answer to a
 * collect request is written to the scroller's data when the slot sits in one, and to the slot's
 * copy otherwise. Added experience is not drawn here: a successful answer calls ReloadRequest
 * instead.
 */
#include "vorn/ui/battle_pass/level_tree.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/progression/battle_pass/battle_pass_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(BattlePassRewardIcon);
REGISTER_COMPONENT(BattlePassRewardDrawer);
REGISTER_COMPONENT(BattlePassScroller);
REGISTER_COMPONENT(BattlePassLevelSlot);
REGISTER_COMPONENT(BattlePassLevelTreeDrawer);

using enum BattlePassRewardType;

void BattlePassRewardDrawer::Init()
{
    RewardDrawer::Init();
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
}

engine::Template BattlePassRewardDrawer::RewardTemplate() const
{
    return engine::Template::Load(PassTemplates->RewardDrawer);
}

std::vector<engine::Ref<BattlePassRewardIcon>> BattlePassRewardDrawer::Icons() const
{
    return Self().GetComponentsInChildren<BattlePassRewardIcon>();
}

void BattlePassRewardDrawer::MarkAsRewarded(bool value) const
{
    for (const auto& icon : Icons())
        icon->MarkAsRewarded(value);
}

void BattlePassRewardDrawer::MarkAsLocked(bool value) const
{
    for (const auto& icon : Icons())
        icon->MarkAsLocked(value);
}

// A position given while the list is inactive is dropped rather than stored. pendingPosition is
// therefore set only together with starting the routine, and OnEnable starts the move again if the
// list was switched off before the frame ended.
void BattlePassScroller::SetScrollPosition(float position)
{
    if (!Self().ActiveInHierarchy()) return;
    pendingPosition = position;
    StartRoutine(ScrollAtEndOfFrame());
}

void BattlePassScroller::OnEnable()
{
    PreloadScroller::OnEnable();
    if (pendingPosition) StartRoutine(ScrollAtEndOfFrame());
}

engine::Routine BattlePassScroller::ScrollAtEndOfFrame()
{
    co_await engine::EndOfFrame();
    const float position = *std::exchange(pendingPosition, std::nullopt);
    // The position has been taken out by now, so a list without a direction forgets the move
    // instead of trying it again on the next enable.
    if (direction == ScrollerSide::NONE) co_return;
    // The rows spawned this frame are laid out before the list measures its length.
    Scroll().Content().As<ui::LayoutGroup>().Rebuild();
    Scroll().SetPosition(position);
}

void BattlePassLevelSlot::OnBound()
{
    BattlePass = &VornModule::Get<VornBattlePassModule>();
    defaultFrameWith = Self().Get<float>("width");
}

void BattlePassLevelSlot::Display(const BattlePassLevelInfo& data)
{
    // DisplayCell reads levelInfo and not the parameter, so the copy has to be made before the
    // cells are drawn.
    levelInfo = data;
    battlePassID = data.BattlePassID;
    levelIndex = data.LevelIndex;
    const auto premium = data.GetReward(PREMIUM);
    const auto standard = data.GetReward(DEFAULT);

    DisplayCell(PREMIUM, premuimGroup, collectPremiumButton, *premiumRewardDrawer);
    DisplayCell(DEFAULT, defaultGroup, collectDefaultButton, *defaultRewardDrawer);

    expSlider.SetRange(0, static_cast<float>(data.ExpStep));
    if (data.IsCurrent()) {
        expSlider.SetValueWithoutNotify(static_cast<float>(data.ExpOfCurrentLevel));
        expToNextLevel.SetActive(true);
        expToNextLevel.SetLiteral(std::to_string(data.ExpOfCurrentLevel) + "/" +
                                  std::to_string(data.ExpStep));
    } else {
        // A level other than the current one has a full or an empty bar: with an ExpStep of 100, a
        // passed level shows 100 and a later one 0.
        expSlider.SetValueWithoutNotify(data.IsPassed() ? static_cast<float>(data.ExpStep) : 0);
        expToNextLevel.SetActive(false);
    }
    expSlider.SetActive(!data.IsLast);

    levelLabel.SetLiteral(std::to_string(data.LevelIndex));
    extraLevelFrame.SetActive(data.IsExtraLevel);
    sliderBackground.SetColor(data.IsExtraLevel ? extraLineColor : defaultLineColor);

    // The reward with more positions decides the width. At 190 per position, a premium reward of 3
    // and a default one of 1 ask for 570, and the row takes that only if it exceeds the width read
    // in OnBound, so it never gets narrower than it was then.
    const int positions = std::max(premium ? premium->GetPositionCount() : 0,
                                   standard ? standard->GetPositionCount() : 0);
    Self().Set<float>(
        "width", std::max(defaultFrameWith, expandWidthPerReward * static_cast<float>(positions)));

    // A reused row may still carry the countdown of another level. Display clears it, so
    // SetTimerActivity has to be called after Display, as DrawLevels does.
    isTimerSlot = false;
    timeLocker.SetActive(false);
    timerDate.reset();
}

void BattlePassLevelSlot::DisplayCell(BattlePassRewardType type, const engine::Object& group,
                                      const engine::Object& collectButton,
                                      BattlePassRewardDrawer& drawer) const
{
    const auto reward = levelInfo.GetReward(type);
    if (!reward) {
        // A level without this reward offers nothing to collect.
        group.Set<float>("opacity", disabledAlpha);
        collectButton.SetActive(false);
        drawer.Clear();
        return;
    }
    // With the default values a reward is drawn at full opacity when active and at 0.6 when not,
    // while a missing one gets 0.35 above.
    group.Set<float>("opacity", levelInfo.RewardIsActive(type) ? defaultAlpha : lockAlpha);
    collectButton.SetActive(levelInfo.IsRewardAvailableToCollect(type));
    drawer.Display(*reward);
    // The marks are put on the icons themselves, so they are set after Display has drawn this
    // reward.
    drawer.MarkAsRewarded(levelInfo.IsRewardCollected(type));
    drawer.MarkAsLocked(levelInfo.IsRewardLocked(type));
}

void BattlePassLevelSlot::SetTimerActivity(bool value)
{
    isTimerSlot = value;
    timeLocker.SetActive(value);
    timerDate = value ? levelInfo.GetLimitDate() : std::nullopt;
    // Called directly so that the label is filled together with the locker, without waiting for
    // the next late update. With no limit date the label keeps the text it had.
    OnLateUpdate();
}

void BattlePassLevelSlot::OnLateUpdate()
{
    if (isTimerSlot && timerDate)
        timeLablel.SetLiteral(BattlePassUtils::GetRewardLimitLabel(*timerDate));
}

void BattlePassLevelSlot::Grant(bool isPremium)
{
    // The pass and the level are captured by value because the row can be given another level
    // before the answer comes, and its fields would then name the wrong reward.
    BattlePass->GrantAwardToProfile(
        battlePassID, levelIndex, isPremium,
        Requests().Tie([this, passID = battlePassID,
                        level = levelIndex](const VornGrantAwardToPlayerResult& result) {
            OnReciveReward(passID, level, result);
        }));
}

void BattlePassLevelSlot::OnReciveReward(const std::string& passID, int level,
                                         const VornGrantAwardToPlayerResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    // The reward belongs to the level that was asked about, which this row may no longer show.
    const auto collect = [&](BattlePassLevelInfo& info) {
        if (info.BattlePassID == passID) info.CollectReward(result.IsPremium ? PREMIUM : DEFAULT);
    };
    // In a list, the entry with this level index is changed, whichever row shows it. The index
    // alone would also match a level of another pass drawn meanwhile, which is why collect
    // compares the pass ID as well.
    if (const auto list = BattlePassScroller::Holding(Self())) {
        list->Update(level, collect);
        return;
    }
    // Outside a list the slot's own copy is the one to change, and only while it still shows the
    // level asked about.
    if (levelInfo.LevelIndex != level) return;
    collect(levelInfo);
    Display(levelInfo);
}

void BattlePassLevelTreeDrawer::OnBound()
{
    BattlePass = &VornModule::Get<VornBattlePassModule>();
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
}

void BattlePassLevelTreeDrawer::CleanUI()
{
    for (const ui::Text& text : {displayName, timer, level, description})
        text.SetLiteral("");
    scroller->HideAll();
}

void BattlePassLevelTreeDrawer::Draw(const BattlePassInstance& instance,
                                     const std::vector<BattlePassLevelInfo>& levelTree,
                                     const BattlePassUserInfo& state)
{
    // Cleaning comes first, so a pass without an end date leaves the timer blank. The fields are
    // filled before DrawLevels, which reads PassInstance to decide on the countdown.
    CleanUI();
    PassInstance = instance;
    battlePassID = instance.ID;
    isActive = state.IsActive;
    endDate = state.EndDate;
    displayName.SetLiteral(instance.DisplayName);
    level.SetLiteral(std::to_string(state.PlayerLevel));
    description.SetLiteral(instance.Description);
    OnLateUpdate();
    DrawLevels(levelTree);
}

void BattlePassLevelTreeDrawer::DrawLevels(const std::vector<BattlePassLevelInfo>& levels)
{
    const auto& rows = scroller->Spawn(engine::Template::Load(PassTemplates->LevelDrawer), levels);

    const auto current = std::ranges::find_if(levels, &BattlePassLevelInfo::IsCurrent);
    if (current != levels.end() && scroller->Self().ActiveInHierarchy()) {
        // A pass of one level has nowhere to move to.
        const float position = current->MaxIndex > 0 ? static_cast<float>(current->LevelIndex) /
                                                           static_cast<float>(current->MaxIndex)
                                                     : 0;
        scroller->SetScrollPosition(position);
    }

    if (!PassInstance || !PassInstance->TimeLimitedRewardEnabled) return;
    for (const engine::Object& row : rows) {
        // A hidden row may still hold the level of an earlier draw, so its LevelInfo must not be
        // considered.
        if (!row.ActiveSelf()) continue;
        const auto slot = row.GetComponent<BattlePassLevelSlot>();
        // The first matching row gets the countdown and ends the search; later levels locked by
        // the timer show none.
        if (slot && slot->LevelInfo().IsRewardLockedByTimer()) {
            slot->SetTimerActivity(true);
            return;
        }
    }
}

void BattlePassLevelTreeDrawer::OnLateUpdate()
{
    if (endDate) timer.SetLiteral(BattlePassUtils::GetFrameTimeLabel(*endDate));
}

void BattlePassLevelTreeDrawer::AddExpirience(int exp)
{
    // The experience buttons do nothing unless the state given to Draw was active.
    if (!isActive) return;
    BattlePass->AddExpirienceToInstance(battlePassID, exp,
                                        {this, &BattlePassLevelTreeDrawer::OnAddExpirience});
}

void BattlePassLevelTreeDrawer::OnAddExpirience(const VornAddExpirienceToInstanceResult& result)
{
    if (!result.IsSuccess) return base::log::Error("{}", result.Error->Message);
    ReloadRequest();
}

}  // namespace vorn
