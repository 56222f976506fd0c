/*
 * Shows the player's battle pass states as a set of banners. The loader asks the module for the
 * states when it is enabled and after experience, reward or ticket events, then gives each state
 * to the frame at the same index, reused or made from the template. A frame copies the id and end
 * date, so its clock and its button work without the state record.
 */
#include "vorn/ui/battle_pass/battle_pass_frames.h"

#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/progression/battle_pass/battle_pass_module.h"
#include "vorn/ui/badges/base_badge.h"
#include "vorn/ui/battle_pass/battle_pass_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(BattlePassFrame);
REGISTER_COMPONENT(BattlePassFrameLoader);

void BattlePassFrame::OnBound()
{
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
}

void BattlePassFrame::Draw(const BattlePassUserInfo& info)
{
    battlePassID = info.BattlePassID;
    endDate = info.EndDate;
    title.SetLiteral(info.BattlePassName);
    currentLevel.SetLiteral(std::to_string(info.PlayerLevel));
    currentExp.SetLiteral(std::to_string(info.ExpOfCurrentLevel) + "/" +
                          std::to_string(info.ExpStep));
    badge->UpdateCount(info.RewardBadgeCount);
    lockBlock.SetActive(!info.IsActive);
    // Without an end date the text is emptied, which also removes the time a reused frame showed
    // before.
    time.SetLiteral(endDate ? BattlePassUtils::GetFrameTimeLabel(*endDate) : "");
    // Each frame drawn moves to the front of its siblings, so states drawn as A, B, C end up in
    // the order C, B, A.
    Self().SetSiblingIndex(0);
}

void BattlePassFrame::OnLateUpdate()
{
    if (endDate) time.SetLiteral(BattlePassUtils::GetFrameTimeLabel(*endDate));
}

void BattlePassFrame::OpenPassWindow()
{
    UIView::ShowWindow<BattlePassWindow>(PassTemplates->BattlePassWindow)->Load(battlePassID);
}

void BattlePassFrameLoader::OnBound()
{
    BattlePass = &VornModule::Get<VornBattlePassModule>();
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
}

void BattlePassFrameLoader::OnEnable()
{
    // Frames from the last showing stay hidden until GetFrameAt turns them on for a new state, so
    // a failed read shows none.
    HideAllFrames();
    LoadAllFrames();
    BattlePass->OnExpirienceAdded.Add(
        {WhileEnabled(), [this](const std::string&, int) { LoadAllFrames(); }});
    BattlePass->OnRewardRecived.Add(
        {WhileEnabled(), [this](const GrantRewardResult&) { LoadAllFrames(); }});
    BattlePass->OnTicketPurchased.Add(
        {WhileEnabled(), [this](const BattlePassTicket&) { LoadAllFrames(); }});
}

void BattlePassFrameLoader::HideAllFrames()
{
    for (const auto& [index, frame] : FramePool) {
        if (frame) frame->Self().SetActive(false);
    }
}

void BattlePassFrameLoader::LoadAllFrames()
{
    // Events come in bursts: only the states read last are drawn.
    BattlePass->GetBattlePassStates(
        Requests().Next([this](const VornGetPlayerBattlePassStatesResult& result) {
            if (result.IsSuccess) DrawStates(result.States);
        }));
}

void BattlePassFrameLoader::DrawStates(const std::vector<BattlePassUserInfo>& states)
{
    // Frames are matched by position, not by pass, so a frame may get another pass on the next
    // read and Draw has to set every field.
    for (int i = 0; i < std::ssize(states); ++i)
        GetFrameAt(i)->Draw(states[i]);
}

engine::Ref<BattlePassFrame> BattlePassFrameLoader::GetFrameAt(int index)
{
    // An entry whose frame no longer exists counts as missing, and a new frame is made for that
    // index.
    if (const auto known = FramePool.find(index); known != FramePool.end() && known->second) {
        known->second->Self().SetActive(true);
        return known->second;
    }
    const auto frame =
        engine::Template::Load(PassTemplates->BattlePassFrame).Instantiate<BattlePassFrame>(root);
    // Assignment also replaces a dead entry, which insert or emplace would leave in place.
    FramePool[index] = frame;
    return frame;
}

}  // namespace vorn
