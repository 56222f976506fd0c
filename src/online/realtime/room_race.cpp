#include "online/realtime/room_race.h"

#include "engine/scene/scenes.h"
#include "modes/model/rewards.h"
#include "online/model/room_protocol.h"
#include "race/model/race_builder.h"
#include "services/rooms/room_client.h"

namespace online {
namespace {

using race::RaceBuilder;
using services::Rooms;

constexpr float kLoadDelaySeconds = 1;
constexpr float kLongestStartSeconds = 20;
constexpr core::RaceLength kRaceLength = core::RaceLength::Double_Quarter_Mile;

engine::Routine LoadRoomRace(base::Callback<> abandon)
{
    if (!Rooms().IsMaster()) {
        co_await engine::Seconds(kLongestStartSeconds);
        if (!engine::scenes::IsLoading()) abandon();
        co_return;
    }
    Rooms().SetRoomOpen(false);
    co_await engine::Seconds(kLoadDelaySeconds);
    Rooms().LoadScene(MapOf(Rooms().CurrentRoom()->options));
}

}  // namespace

void PrepareRoomRace(const race::Racer& opponent)
{
    RaceBuilder::gameType = core::GameType::QuickRaceMp;
    RaceBuilder::player = race::Racer::ForPlayer();
    RaceBuilder::opponent = opponent;
    RaceBuilder::raceLength = kRaceLength;
    RaceBuilder::perfectLaunchMode = false;
    RaceBuilder::raceRewardsHolder =
        modes::Rewards::Get().GetQuickRaceRewards(core::RaceDifficulty::Easy, kRaceLength);
}

engine::RoutineHandle StartRoomRace(engine::Component& screen, base::Callback<> abandon)
{
    // Not before: the other side must not be able to load a race that is not set up here.
    Rooms().syncsScenes = true;
    return screen.StartRoutine(LoadRoomRace(std::move(abandon)));
}

void CancelRoomRace(engine::RoutineHandle& loading)
{
    loading.Stop();
    Rooms().syncsScenes = false;
    RaceBuilder::Reset();
}

}  // namespace online
