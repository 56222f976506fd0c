#include "base/enum_names.h"
#include "core/model/race_options.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "race/cameras/race_camera_and_length.h"
#include "race/race_fixture.h"

namespace race {
namespace {

using core::RaceLength;

class RaceIntro : public RaceFixture {
protected:
    /// How far right of the opponent's car the player's stands in the picture, in halves of its
    /// height; nothing while either car is out of sight behind the camera.
    static std::optional<float> PlayerCarRightOfOpponents()
    {
        const engine::CameraPose& shown = Race().raceCameraAndLength->Brain().Shown();
        const auto player =
            engine::PicturePoint(shown, Race().player.vehicleController->Node().Position());
        const auto opponent =
            engine::PicturePoint(shown, Race().opponent->vehicleController->Node().Position());
        if (!player || !opponent) return std::nullopt;
        return player->x - opponent->x;
    }

    /// The same for the middles of the two cards; nothing while they are not shown.
    static std::optional<float> PlayerCardRightOfOpponents()
    {
        const auto cards = support::FindItems("RivalsData > RaceRivalData");
        if (cards.size() != 2) return std::nullopt;
        const auto middle = [](const engine::Object& card) {
            return card.Get<float>("x") + card.Get<float>("width") / 2;
        };
        const bool playerFirst = cards[0].Get<bool>("isPlayer");
        return middle(cards[playerFirst ? 0 : 1]) - middle(cards[playerFirst ? 1 : 0]);
    }
};

TEST_F(RaceIntro, EachCardStandsOnTheSideOfItsCarInEveryShot)
{
    for (const std::string_view map : core::SceneNames::kRaceMaps) {
        for (const RaceLength length : base::EnumValues<RaceLength>()) {
            const std::string race = fmt::format("{} over {}", map, length);
            support::SetUpRace({.length = length});
            LoadScene(map);
            int framesWithCards = 0;
            // When in the intro the sides disagree, and where the player's car is then.
            std::vector<std::string> wrong;
            RunUntil(
                race + " to reach the pedal",
                [&] {
                    const auto cards = PlayerCardRightOfOpponents();
                    const auto cars = PlayerCarRightOfOpponents();
                    if (cards && cars) {
                        ++framesWithCards;
                        if ((*cards > 0) != (*cars > 0)) {
                            wrong.push_back(fmt::format(
                                "{:.2f} s ({})",
                                Race().raceCameraAndLength->Cinematic().Get<float>("time"),
                                *cars > 0 ? "right" : "left"));
                        }
                    }
                    return IsShown("accelerationButton");
                },
                20);
            EXPECT_GT(framesWithCards, 60) << race << ": the cards were hardly shown";
            EXPECT_THAT(wrong, testing::IsEmpty())
                << race << ": the player's card is not on the side of the player's car";
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace race
