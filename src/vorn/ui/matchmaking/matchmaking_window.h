#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/records/matchmaking/results.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class IMatchmaking;
struct MatchmakingTemplates;

/// The pooled list of the backend's matchmaking queues.
class MatchmakingScroller : public PreloadScroller<VornMatchmakingQueue> {
    float DeltaToPreload() const override { return 0.75f; }
};

/// The list of queues that a player may search for opponents in. It reloads each time it opens.
class MatchmakingWindow : public engine::Component {
public:
    void OnClose() { Self().SetActive(false); }

private:
    void OnBound() override;
    void OnEnable() override;
    void OnQueues(const VornGetMatchmakingListResult& result);

    engine::Ref<MatchmakingScroller> scroller;
    IMatchmaking* Matchmaking = nullptr;
    const MatchmakingTemplates* Templates = nullptr;

    SCENE_FIELDS(scroller)
    SCENE_OPERATIONS(OnClose)
};

/// One queue of the list: its name, its mode and how many players a match takes. Its button
/// starts a search there.
class MatchmakingQueue : public IScrollableItem<VornMatchmakingQueue> {
public:
    void Display(const VornMatchmakingQueue& queue) override;
    void StartMatchmaking();

    /// What a search in the queue asks for. The difference value is drawn from 0 to 4.
    static VornFindMatchRequest SearchRequest(const VornMatchmakingQueue& queue);

    /// The queue's name as a player reads it: the server's "StreetMeet" or "Street_Meet" shows as
    /// "Street Meet".
    static std::string Title(std::string_view queueName);

private:
    void OnBound() override;

    ui::Text teamLabel;
    ui::Text countLabel;
    ui::Text nameLabel;
    IMatchmaking* Matchmaking = nullptr;
    const MatchmakingTemplates* Templates = nullptr;
    VornMatchmakingQueue Queue;

    SCENE_FIELDS(teamLabel, countLabel, nameLabel)
    SCENE_OPERATIONS(StartMatchmaking)
};

}  // namespace vorn
