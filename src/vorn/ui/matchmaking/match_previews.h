#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/records/matchmaking/results.h"

namespace vorn {

class AvatarDrawer;
class IProfile;
struct MatchmakingTemplates;

/// The players of a match as the window of its kind lays them out.
class IMatchmakingPreview : public engine::Component {
public:
    virtual void Draw(const VornStartMatchResult& result) = 0;
    /// Only closes the preview: the match is played elsewhere.
    void StartMatch() { Self().SetActive(false); }

private:
    SCENE_OPERATIONS(StartMatch)
};

/// One player of a preview: picture and name, loaded from the player's profile.
class MatchmakingPreviewPlayer : public engine::Component {
public:
    void DrawUser(const VornMatchmakingPlayer& player);

private:
    void OnBound() override;

    engine::Ref<AvatarDrawer> avatar;
    ui::Text displayName;
    IProfile* Profile = nullptr;

    SCENE_FIELDS(avatar, displayName)
};

/// Two players face to face.
class DuelPreview : public IMatchmakingPreview {
public:
    void Draw(const VornStartMatchResult& result) override;

private:
    std::array<engine::Ref<MatchmakingPreviewPlayer>, 2> playersPreview;

    SCENE_FIELDS(playersPreview)
};

/// Every player of the match, in a row.
class SinglePreview : public IMatchmakingPreview {
public:
    void Draw(const VornStartMatchResult& result) override;

private:
    void OnBound() override;

    engine::Object root;
    const MatchmakingTemplates* Templates = nullptr;

    SCENE_FIELDS(root)
};

/// One view for each team, in the order in which the teams first appear among the players.
class TeamPreview : public IMatchmakingPreview {
public:
    void Draw(const VornStartMatchResult& result) override;
    /// The teams of the players, each with its players in their order.
    static std::vector<std::pair<std::string, std::vector<VornMatchmakingPlayer>>> Teams(
        const std::vector<VornMatchmakingPlayer>& players);

private:
    void OnBound() override;

    engine::Object root;
    const MatchmakingTemplates* Templates = nullptr;

    SCENE_FIELDS(root)
};

/// One team of a team preview: its name over its players.
class MatchmakingTeamLayer : public engine::Component {
public:
    void DrawTeam(const std::vector<VornMatchmakingPlayer>& players, const std::string& teamID);

private:
    void OnBound() override;

    ui::Text teamLabel;
    engine::Object playersRoot;
    const MatchmakingTemplates* Templates = nullptr;

    SCENE_FIELDS(teamLabel, playersRoot)
};

}  // namespace vorn
