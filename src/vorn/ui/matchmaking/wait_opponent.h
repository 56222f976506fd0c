#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "vorn/core/records/matchmaking/results.h"
#include "vorn/modules/matchmaking/matchmaking_module.h"

namespace vorn {

struct MatchmakingTemplates;

/// Shows the preview window that fits a queue's kind of match.
class IMatchmakingFactory {
public:
    /// The shown preview window; none for a mode that has no preview.
    virtual engine::Object SpawnMatchmakingResult(const VornMatchmakingQueue& queue) = 0;

protected:
    ~IMatchmakingFactory() = default;
};

/// A duel for two, a free list for more, or teams.
class MatchmakingFactory final : public IMatchmakingFactory {
public:
    MatchmakingFactory();
    engine::Object SpawnMatchmakingResult(const VornMatchmakingQueue& queue) override;

private:
    const MatchmakingTemplates* Templates = nullptr;
};

/// The window that waits while a ticket looks for opponents. It hears of the search while it is
/// hidden too: a match brings up its preview, and a search that is given up the queue list.
class WaitOpponent : public engine::Component {
public:
    void SetQueue(const VornMatchmakingQueue& queue);
    const VornMatchmakingQueue& Queue() const { return queue; }
    void OnCancel();
    void OnStatusChanged(MatchmakingStatus status);
    void OnMatchStart(const VornStartMatchResult& result);

private:
    void OnBound() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnCancelAnswered(const VornBaseResult& result);

    ui::Text queueLabel;
    ui::Text elapsedLabel;
    ui::Button cancelButton;
    VornMatchmakingQueue queue;
    const MatchmakingTemplates* Templates = nullptr;
    IMatchmaking* Matchmaking = nullptr;
    MatchmakingFactory matchmakingFactory;
    float waited = 0;  ///< Since the window opened (s).

    SCENE_FIELDS(queueLabel, elapsedLabel, cancelButton)
    SCENE_OPERATIONS(OnCancel)
};

}  // namespace vorn
