#include "online/realtime/room_race.h"

#include "core/model/race_options.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "modes/model/rewards/rewards.h"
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

engine::Routine LoadRoomRace(base::Callback<> abandon, base::Callback<> loads)
{
    if (!Rooms().IsMaster()) {
        const double giveUpAt = engine::time::Now() + kLongestStartSeconds;
        // The master's load comes in as a load of this side, a few frames before the hub goes.
        co_await engine::Until(
            [&giveUpAt] { return engine::scenes::IsLoading() || engine::time::Now() >= giveUpAt; });
        if (!engine::scenes::IsLoading()) co_return abandon();
        co_return loads();
    }
    Rooms().SetRoomOpen(false);
    co_await engine::Seconds(kLoadDelaySeconds);
    Rooms().LoadScene(MapOf(Rooms().CurrentRoom()->options));
    loads();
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

engine::RoutineHandle StartRoomRace(engine::Component& screen, base::Callback<> abandon,
                                    base::Callback<> loads)
{
    // Not before: the other side must not be able to load a race that is not set up here.
    Rooms().syncsScenes = true;
    return screen.StartRoutine(LoadRoomRace(std::move(abandon), std::move(loads)));
}

void CancelRoomRace(engine::RoutineHandle& loading)
{
    loading.Stop();
    Rooms().syncsScenes = false;
    RaceBuilder::Reset();
}

}  // namespace online
