/*
 * Fills the preview windows with the players of a started match. The duel window uses the player
 * views it already has, while the other two clear their root and spawn views from templates, the
 * team window through one layer for each team. A player view then asks the profile module for a
 * picture and a name and fills itself from the answer. OnBound looks up the templates and the
 * module that drawing reads, so it has to run before Draw, DrawTeam or DrawUser.
 */
#include "vorn/ui/matchmaking/match_previews.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/scene_utils.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"

namespace vorn {

REGISTER_COMPONENT(MatchmakingPreviewPlayer);
REGISTER_COMPONENT(DuelPreview);
REGISTER_COMPONENT(SinglePreview);
REGISTER_COMPONENT(TeamPreview);
REGISTER_COMPONENT(MatchmakingTeamLayer);

namespace {

void SpawnPlayer(const MatchmakingTemplates& templates, const engine::Object& parent,
                 const VornMatchmakingPlayer& player)
{
    engine::Template::Load(templates.SinglePlayer)
        .Instantiate<MatchmakingPreviewPlayer>(parent)
        ->DrawUser(player);
}

}  // namespace

void MatchmakingPreviewPlayer::OnBound()
{
    Profile = &VornModule::Get<VornProfileModule>();
}

void MatchmakingPreviewPlayer::DrawUser(const VornMatchmakingPlayer& player)
{
    VornGetProfileRequest request{{.ProfileID = player.ProfileID}};
    request.Constraints = VornProfileConstraints{.LoadAvatar = true};
    // The ID is captured by value, since the answer may come after the caller's player is gone. On
    // failure the view keeps what it showed before.
    const auto onProfile = [this, id = player.ProfileID](const VornGetProfileResult& result) {
        if (!result.IsSuccess) return;
        avatar->LoadProfileAvatar(id, result.Avatar);
        avatar->SetClickable(id);
        displayName.SetLiteral(result.DisplayName);
    };
    Profile->GetProfileDetail(request, {this, onProfile});
}

void DuelPreview::Draw(const VornStartMatchResult& result)
{
    // A match of three fills both views and leaves the third player out; a match of one leaves the
    // second view as it was.
    const std::size_t shown = std::min(result.Players.size(), playersPreview.size());
    for (std::size_t i = 0; i < shown; ++i)
        playersPreview[i]->DrawUser(result.Players[i]);
}

void SinglePreview::OnBound()
{
    Templates = &VornScriptable::Get<MatchmakingTemplates>();
}

void SinglePreview::Draw(const VornStartMatchResult& result)
{
    // Without this a second Draw would add its players to those of the first.
    TransformUtils::Clear(root);
    for (const VornMatchmakingPlayer& player : result.Players)
        SpawnPlayer(*Templates, root, player);
}

std::vector<std::pair<std::string, std::vector<VornMatchmakingPlayer>>> TeamPreview::Teams(
    const std::vector<VornMatchmakingPlayer>& players)
{
    std::vector<std::pair<std::string, std::vector<VornMatchmakingPlayer>>> teams;
    for (const VornMatchmakingPlayer& player : players) {
        // Searching a vector keeps the order of first appearance: players of teams B, A, B give B
        // with two players, then A with one.
        auto team = std::find_if(teams.begin(), teams.end(),
                                 [&](const auto& entry) { return entry.first == player.Team; });
        // Inserting may move the entries and invalidate the iterator, so the one that insert
        // returns takes its place.
        if (team == teams.end()) team = teams.insert(teams.end(), {player.Team, {}});
        team->second.push_back(player);
    }
    return teams;
}

void TeamPreview::OnBound()
{
    Templates = &VornScriptable::Get<MatchmakingTemplates>();
}

void TeamPreview::Draw(const VornStartMatchResult& result)
{
    TransformUtils::Clear(root);
    for (const auto& [team, players] : Teams(result.Players)) {
        engine::Template::Load(Templates->TeamLayer)
            .Instantiate<MatchmakingTeamLayer>(root)
            ->DrawTeam(players, team);
    }
}

void MatchmakingTeamLayer::OnBound()
{
    Templates = &VornScriptable::Get<MatchmakingTemplates>();
}

void MatchmakingTeamLayer::DrawTeam(const std::vector<VornMatchmakingPlayer>& players,
                                    const std::string& teamID)
{
    teamLabel.SetLiteral(teamID);
    // Adds to what playersRoot already holds, so a layer is drawn once, right after
    // TeamPreview::Draw spawns it.
    for (const VornMatchmakingPlayer& player : players)
        SpawnPlayer(*Templates, playersRoot, player);
}

}  // namespace vorn
