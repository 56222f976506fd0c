/*
 * Checks a car's sound in two ways: as the mix that SetSound works out from the car's parts, and
 * as the loudness of what is played. Fit hangs a CarSound on a spawned vehicle and fills `sound`,
 * so it must come before MixOf or any other use of it. The loudness tests let time run, record the
 * output and compare its peak before and after a change of throttle, switch or distance.
 */
#include "cars/scene/sound/car_sound.h"

#include "cars/model/definition/car_assets.h"
#include "cars/scene/scene_car_test.h"
#include "cars/scene/sound/engine_synthesiser.h"
#include "engine/audio/audio_output.h"

namespace cars {
namespace {

class CarSoundTest : public SceneCarTest {
protected:
    void Fit(const VehicleController& vehicle,
             std::string path = fmt::format("Cars/Sounds/{}_Sound", kModel))
    {
        sound = engine::Template::Load(path).Instantiate<CarSound>(vehicle.Self());
    }

    const vehicle::sound::Mix& MixOf(const BoughtCar& car, bool player)
    {
        // SetSound must run first, as it sets the mix that is read here. What comes back is a
        // reference into the synthesiser, so a test that compares two mixes has to copy the first.
        sound->SetSound(car, player);
        return sound->Self().GetComponentInChildren<EngineSynthesiser>()->mix;
    }

    /// The peak of what is heard once the last change has settled.
    float Loudness()
    {
        RunFrames(2);
        // The first 0.9 s are recorded and dropped, which gives a fade time to end. Only the peak
        // of the next 0.3 s counts.
        recorder.Record(0.9f);
        return std::ranges::max(recorder.Record(0.3f));
    }

    engine::AudioRecorder recorder;
    engine::Ref<CarSound> sound;
};

TEST_F(CarSoundTest, UpgradesColourThePlayersCarAndNotTheOpponents)
{
    Fit(Spawn(), "EngineSound/B16A_Sound");
    BoughtCar car = PrepareCar(kModel, {.stages = 3, .system = CarComponentType::Turbo});
    EXPECT_EQ(MixOf(car, true).turbo, 0.35f);
    EXPECT_EQ(MixOf(car, true).midBoost, 1.2f);
    EXPECT_EQ(MixOf(car, true).aggressiveness, 0.5f);
    EXPECT_EQ(MixOf(car, true).gearbox, 0);
    car.GetEngine()
        .engineParts.at(CarComponentType::Turbo)
        .at(PartType::Turbo_Wheel)
        .equippedStage = 1;
    // The turbo's level follows the equipped stage of its wheel: 0.35 at stage 3 falls to 0.2 at
    // stage 1, with the other parts left as they were.
    EXPECT_EQ(MixOf(car, true).turbo, 0.2f);

    car = PrepareCar(kModel, {.stages = 5, .system = CarComponentType::Supercharger});
    const vehicle::sound::Mix player = MixOf(car, true);
    EXPECT_EQ(
        std::tuple(player.volume, player.turbo, player.supercharger, player.gearbox, player.shake),
        std::tuple(0.75f, 0.f, 0.22f, 0.25f, true));
    // The same car as a rival is played at 0.25 instead of 0.75 and loses its aggressiveness and
    // gearbox sound, but its supercharger must still be heard.
    const vehicle::sound::Mix rival = MixOf(car, false);
    EXPECT_EQ(std::tuple(rival.volume, rival.aggressiveness, rival.gearbox, rival.windNoise),
              std::tuple(0.25f, 0.f, 0.f, false));
    EXPECT_GT(rival.supercharger, 0);
}

TEST_F(CarSoundTest, TheEngineIsHeardUntilAnythingSwitchesItOff)
{
    VehicleController& vehicle = Spawn();
    Fit(vehicle);
    const BoughtCar car = PrepareCar(kModel, {.system = CarComponentType::Turbo});
    sound->SetSound(LoadCarDefinition(kModel));
    RunSeconds(1);
    const float idle = Loudness();
    vehicle.Input().throttle = 0.8f;
    RunSeconds(2);
    EXPECT_GT(Loudness(), 1.3f * idle);

    bool& sfx = core::Player().GetProfile().settings.sfx;
    // Each entry turns the sound off with false and on again with true. Every one has to restore
    // the sound fully, since the next starts from it.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { on ? vehicle.StartEngine() : vehicle.StopEngine(); },
        [&](bool on) { sound->StopPlaySoundOnFreeze(on); },
        [&](bool on) { on ? sound->SetSound(car, true) : sound->StopSound(); },
        [&](bool on) {
            sfx = on;
            sound->SetSound(car, true);
        }};
    for (const auto& turn : switches) {
        turn(false);
        // The pointer difference is the index of the switch, which tells a failure in one from a
        // failure in another.
        EXPECT_LT(Loudness(), 0.002f) << &turn - switches;
        turn(true);
        EXPECT_GT(Loudness(), 0.1f) << &turn - switches;
    }
}

TEST_F(CarSoundTest, ACarFadesWithItsDistanceFromTheListener)
{
    LayTrack("Node { Script.type: 'AudioListener' }");
    VehicleController& vehicle = Spawn();
    Fit(vehicle);
    sound->SetSound(LoadCarDefinition(kModel));
    RunSeconds(1);
    const float close = Loudness();
    vehicle.Node().SetPosition({0, 0, 50});
    // At 50 from the listener between a tenth and half of the close loudness must be left; at 101
    // the car must be silent.
    EXPECT_THAT(Loudness(), testing::AllOf(testing::Gt(0.1f * close), testing::Lt(0.5f * close)));
    vehicle.Node().SetPosition({0, 0, 101});
    EXPECT_LT(Loudness(), 0.002f);
}

}  // namespace
}  // namespace cars
