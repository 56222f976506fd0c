/*
 * Lists the matchmaking queues and starts a search in the one whose button is pressed. Enabling
 * the window empties the list and asks for the queues, and the answer spawns the rows from a
 * template. A row keeps its own copy of its queue, so that the button can later build a search
 * request from it. When the search succeeds, the list window gives way to the waiting window.
 */
#include "vorn/ui/matchmaking/matchmaking_window.h"

#include <cctype>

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
// Can itself be drawn: SearchRequest passes one more, because the upper bound of the draw is left
// out.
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
    Matchmaking->GetMatchmakingQueuesList(
        scroller->Area().Read(Requests(), this, &MatchmakingWindow::OnQueues));
}

void MatchmakingWindow::OnQueues(const VornGetMatchmakingListResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    scroller->Spawn(engine::Template::Load(Templates->MatchmakingQueue), result.Queues);
}

VornFindMatchRequest MatchmakingQueue::SearchRequest(const VornMatchmakingQueue& queue)
{
    return {.QueueName = queue.QueueName,
            .StringEqualityValue = kStringEqualityValue,
            .DifferenceValue = static_cast<double>(base::RandomInt(0, kMostDifference + 1))};
}

std::string MatchmakingQueue::Title(std::string_view queueName)
{
    // The cast matters for bytes above 127: passing a negative char to these functions is
    // undefined behaviour.
    const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    const auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    std::string title;
    for (size_t i = 0; i < queueName.size(); ++i) {
        const char c = queueName[i];
        if (c == '_') {
            // Leading underscores add nothing and a run of them adds one space, so
            // "__Street__Meet" becomes "Street Meet".
            if (!title.empty() && title.back() != ' ') title += ' ';
            continue;
        }
        // A capital starts a word after a small letter, or at the end of a run of capitals when a
        // small letter follows: in "PVPMatch" only the M does, which gives "PVP Match". A digit is
        // neither, so "Top10Players" stays whole.
        const bool wordStart =
            i > 0 && upper(c) &&
            (lower(queueName[i - 1]) ||
             (upper(queueName[i - 1]) && i + 1 < queueName.size() && lower(queueName[i + 1])));
        // The letter before a word start has already been added, so title is not empty here.
        if (wordStart && title.back() != ' ') title += ' ';
        title += c;
    }
    // A name that ends in an underscore leaves one space behind.
    if (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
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
    nameLabel.SetLiteral(Title(queue.QueueName));
}

void MatchmakingQueue::StartMatchmaking()
{
    Matchmaking->FindMatch(SearchRequest(Queue),
                           {this, [this](const VornFindMatchResult& result) {
                                if (!result.IsSuccess)
                                    return PopupViewer().ShowFabError(*result.Error);
                                UIView::HideWindow(Templates->MatchmakingWindow);
                                // The waiting window needs the queue from the answer to cancel the
                                // search and to choose the preview.
                                UIView::ShowWindow<WaitOpponent>(Templates->WaitOpponentWindow)
                                    ->SetQueue(result.Queue);
                            }});
}

}  // namespace vorn
