/*
 * Runs the window shown during a search, from the chosen queue to a match or a cancel. SetQueue
 * stores the queue, whose name is later used to cancel and whose mode decides which preview opens.
 * The module's two events drive the way out: a match start opens and draws the preview, a canceled
 * status shows the queue list, and both hide this window. The clock restarts each time the window
 * is enabled.
 */
#include "vorn/ui/matchmaking/wait_opponent.h"

#include <fmt/format.h>

#include "engine/time/time.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/matchmaking/match_previews.h"
#include "vorn/ui/matchmaking/matchmaking_window.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(WaitOpponent);

MatchmakingFactory::MatchmakingFactory() : Templates(&VornScriptable::Get<MatchmakingTemplates>())
{
}

engine::Object MatchmakingFactory::SpawnMatchmakingResult(const VornMatchmakingQueue& queue)
{
    switch (queue.Mode) {
        case MatchmakingMode::Single:
            return UIView::ShowWindow(queue.IsDuel() ? Templates->DuelPreview
                                                     : Templates->SinglePreview);
        case MatchmakingMode::Team:
            return UIView::ShowWindow(Templates->TeamPreview);
    }
    // A mode outside the cases gives an empty object, which OnMatchStart takes as no preview to
    // draw.
    return {};
}

void WaitOpponent::OnBound()
{
    Templates = &VornScriptable::Get<MatchmakingTemplates>();
    Matchmaking = &VornModule::Get<VornMatchmakingModule>();
    Matchmaking->OnStatusChanged.Add({this, &WaitOpponent::OnStatusChanged});
    Matchmaking->OnMatchStart.Add({this, &WaitOpponent::OnMatchStart});
}

void WaitOpponent::OnEnable()
{
    waited = 0;
    // A successful cancel hides the window with the button still disabled, so each opening has to
    // enable it again.
    cancelButton.SetInteractable(true);
}

void WaitOpponent::OnLateUpdate()
{
    waited += engine::time::Delta();
    const int seconds = static_cast<int>(waited);
    // Seconds are cut off, not rounded, so 75.9 shows as 1:15. Minutes do not roll over into
    // hours: 3600 shows as 60:00.
    elapsedLabel.SetLiteral(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void WaitOpponent::SetQueue(const VornMatchmakingQueue& shown)
{
    queue = shown;
    queueLabel.SetLiteral(MatchmakingQueue::Title(queue.QueueName));
}

void WaitOpponent::OnStatusChanged(MatchmakingStatus status)
{
    if (status != MatchmakingStatus::Canceled) return;
    UIView::ShowWindow(Templates->MatchmakingWindow);
    Self().SetActive(false);
}

void WaitOpponent::OnMatchStart(const VornStartMatchResult& result)
{
    if (const engine::Object preview = matchmakingFactory.SpawnMatchmakingResult(queue)) {
        if (const auto drawer = preview.GetComponent<IMatchmakingPreview>()) drawer->Draw(result);
    }
    Self().SetActive(false);
}

void WaitOpponent::OnCancel()
{
    // Without a queue name there is no search to cancel.
    if (queue.QueueName.empty()) return;
    // Stays disabled until the answer, so that a second press cannot send the request again.
    cancelButton.SetInteractable(false);
    Matchmaking->CancelMatch(queue.QueueName, {this, &WaitOpponent::OnCancelAnswered});
}

void WaitOpponent::OnCancelAnswered(const VornBaseResult& result)
{
    // This only hides the window; the queue list is brought up by OnStatusChanged.
    if (result.IsSuccess) return Self().SetActive(false);
    // The ticket still waits, so the window stays for its match or for another try.
    cancelButton.SetInteractable(true);
    PopupViewer().ShowFabError(*result.Error);
}

}  // namespace vorn
