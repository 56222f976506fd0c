#include "vorn/ui/matchmaking/matchmaking_window.h"

#include "base/random.h"
#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/matchmaking/matchmaking_module.h"
#include "vorn/ui/matchmaking/wait_opponent.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(MatchmakingScroller);
REGISTER_COMPONENT(MatchmakingWindow);
REGISTER_COMPONENT(MatchmakingQueue);

namespace {

/// The value that every search matches by where its queue asks for one.
constexpr char kStringEqualityValue[] = "val";
constexpr int kMostDifference = 4;

}  // namespace

void MatchmakingWindow::OnBound()
{
    Matchmaking = &VornModule::Get<VornMatchmakingModule>();
    Templates = &VornScriptable::Get<MatchmakingTemplates>();
}

void MatchmakingWindow::OnEnable()
{
    scroller->HideAll();
    Self().Set("loading", true);
    Matchmaking->GetMatchmakingQueuesList(
        {WhileEnabled(), [this](const VornGetMatchmakingListResult& result) {
             Self().Set("loading", false);
             if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
             scroller->Spawn(engine::Template::Load(Templates->MatchmakingQueue), result.Queues);
         }});
}

VornFindMatchRequest MatchmakingQueue::SearchRequest(const VornMatchmakingQueue& queue)
{
    return {.QueueName = queue.QueueName,
            .StringEqualityValue = kStringEqualityValue,
            .DifferenceValue = static_cast<double>(base::RandomInt(0, kMostDifference + 1))};
}

void MatchmakingQueue::OnBound()
{
    Matchmaking = &VornModule::Get<VornMatchmakingModule>();
    Templates = &VornScriptable::Get<MatchmakingTemplates>();
}

void MatchmakingQueue::Display(const VornMatchmakingQueue& queue)
{
    Queue = queue;
    countLabel.SetLiteral(std::to_string(queue.PlayersCount));
    teamLabel.SetLiteral(std::string(base::EnumName(queue.Mode)));
    nameLabel.SetLiteral(queue.QueueName);
}

void MatchmakingQueue::StartMatchmaking()
{
    Matchmaking->FindMatch(SearchRequest(Queue),
                           {this, [this](const VornFindMatchResult& result) {
                                if (!result.IsSuccess)
                                    return PopupViewer().ShowFabError(*result.Error);
                                UIView::HideWindow(Templates->MatchmakingWindow);
                                UIView::ShowWindow<WaitOpponent>(Templates->WaitOpponentWindow)
                                    ->SetQueue(result.Queue);
                            }});
}

}  // namespace vorn
