/*
 * Renders engine sound into memory and measures it. Play advances a synthesiser that keeps its
 * state between calls, while Steady takes a fresh one and drops the start, so that settled sounds
 * can be compared. Those comparisons use the strength of single tones or the overall difference
 * between two sounds. The remaining tests look at peaks or at neighbouring samples while the
 * throttle shuts, the controls jump or a simulated car makes a whole run.
 */
#include "vehicle/sound/synthesiser.h"

#include <complex>
#include <utility>

#include <gmock/gmock.h>

#include "vehicle/road/road_car.h"
#include "vehicle/vehicle.h"

namespace vehicle::sound {
namespace {

const Voice kFour{Layout::Inline, 4, 2};
const Voice kV8{Layout::CrossPlane, 8, 6.2f};
const Voice kDiesel{Layout::Inline, 4, 2, true};
// The layouts used here except Electric, which has no firing frequency to check. The named voices
// are copied in, so they have to be defined above this list.
const Voice kPistonVoices[] = {kFour,
                               {Layout::Inline, 6, 3},
                               kV8,
                               {Layout::Vee, 12, 6.5f},
                               kDiesel,
                               {Layout::Flat, 4, 2.5f},
                               {Layout::Rotary, 2, 1.3f}};

std::vector<float> Play(Synthesiser& synthesiser, const Controls& controls, const Mix& mix,
                        float seconds)
{
    // The length is cut down to whole samples. The synthesiser carries on from where its last call
    // ended, so the order of calls is part of a test.
    std::vector<float> sound(static_cast<size_t>(seconds * kSampleRate));
    synthesiser.Render(controls, mix, sound);
    return sound;
}

/// Half a second of the settled sound.
std::vector<float> Steady(const Voice& voice, const Controls& controls, const Mix& mix = {})
{
    Synthesiser synthesiser(voice);
    // Rendered and dropped, so that the start-up is kept out of the measurement.
    Play(synthesiser, controls, mix, 0.7f);
    return Play(synthesiser, controls, mix, 0.5f);
}

// Strength of one tone in a sound: a pure sine of height 0.3 at that frequency gives about 0.3.
// The sine sums to about 0.3 * size / 2, hence the factor 2 / size at the end.
double Amplitude(const std::vector<float>& sound, double hertz)
{
    const std::complex<double> turn = std::polar(1.0, kTurn * hertz / kSampleRate);
    std::complex<double> sum;
    for (const float sample : sound) {
        // One term of a Fourier transform, built up by turning the running sum a little for each
        // sample instead of working out a sine each time. The result differs from the usual sum
        // only in phase, which abs drops.
        sum = sum * turn + static_cast<double>(sample);
    }
    return 2 * std::abs(sum) / static_cast<double>(sound.size());
}

/// Root mean square of the difference between two sounds.
double Difference(const std::vector<float>& a, const std::vector<float>& b)
{
    // Walks the length of a, so b must be at least as long and a must not be empty.
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return std::sqrt(sum / static_cast<double>(a.size()));
}

TEST(Synthesiser, TheFundamentalIsTheFiringFrequency)
{
    for (const Voice& voice : kPistonVoices) {
        for (const float rpm : {3000.f, 4500.f, 6000.f}) {
            const auto sound = Steady(voice, {.rpm = rpm, .load = 1});
            // Everything that repeats does so with each second turn of the crank.
            std::vector<double> tones;
            for (int n = 1; n <= 3 * voice.FiringsPerTwoTurns(); ++n) {
                // The tones lie on multiples of rpm / 120. At 3000 rpm that is 25 Hz, so a voice
                // that fires four times in two turns has its firing tone at n = 4, or 100 Hz.
                tones.push_back(Amplitude(sound, n * rpm / 120));
            }
            const double strong = 0.6 * std::ranges::max(tones);
            // The threshold lies below the loudest tone, so the search finds one whenever there is
            // sound. Tones under the firing frequency may be present, but only up to 0.6 of the
            // loudest.
            const auto lowest =
                std::ranges::find_if(tones, [&](double tone) { return tone > strong; });
            EXPECT_EQ((lowest - tones.begin() + 1) * rpm / 120, voice.FiringHertz(rpm))
                << voice.cylinders << " cylinders at " << rpm;
        }
    }
}

TEST(Synthesiser, OnlyACrossPlaneV8Burbles)
{
    const auto burble = [](const Voice& voice) {
        const auto sound = Steady(voice, {.rpm = 3600, .load = 1});
        // At 3600 rpm the tones are 30 Hz apart. Eight even firings in two turns give 240 Hz,
        // while uneven ones add tones such as 90 and 150 Hz. Dividing by the firing tone takes out
        // the loudness.
        return (Amplitude(sound, 3 * 30) + Amplitude(sound, 5 * 30)) / Amplitude(sound, 8 * 30);
    };
    EXPECT_GT(burble(kV8), 2 * burble({Layout::Vee, 8, 6.2f}));
}

TEST(Synthesiser, EachPartOfTheCarIsHeard)
{
    const Controls cruising{.rpm = 5000, .load = 1, .speed = 30, .boost = 1};
    const auto with = [&](auto change) {
        // Works on a copy, so each sound differs from the plain one by its own change alone.
        Controls controls = cruising;
        change(controls);
        return Steady(kFour, controls);
    };
    const auto plain = Steady(kFour, cruising);
    const std::pair<const char*, std::vector<float>> sounds[] = {
        {"turbo", Steady(kFour, cruising, {.turbo = 0.2f})},
        {"supercharger", Steady(kFour, cruising, {.supercharger = 0.1f})},
        {"gearbox", Steady(kFour, cruising, {.gearbox = 0.25f})},
        {"diesel", Steady(kDiesel, cruising)},
        {"limiter", with([](Controls& car) { car.onLimiter = true; })},
        {"tyres", with([](Controls& car) { car.wheelspin = 0.4f; })},
        {"nitro", with([](Controls& car) { car.nitro = true; })}};
    for (const auto& [name, sound] : sounds) {
        EXPECT_GT(Difference(sound, plain), 0.015) << name;
    }
    // 5000 rpm is 83.3 turns a second, so the motor's tone is looked for at 8 * 83.3, about 667
    // Hz.
    EXPECT_GT(Amplitude(Steady({Layout::Electric}, cruising), 8 * 5000.0 / 60), 0.05);
}

TEST(Synthesiser, TheTurboBlowsOffWhenTheThrottleShuts)
{
    const Mix turboAlone{.volume = 0, .turbo = 0.4f};
    Synthesiser synthesiser(kFour);
    // The two calls share a synthesiser and differ in load, with engine speed and boost held, so a
    // louder peak has to come from the throttle shutting. The pulling part must be rendered first,
    // or there would be no throttle to shut.
    const auto pulling = Play(synthesiser, {.rpm = 6000, .load = 1, .boost = 1}, turboAlone, 1);
    const auto lifted = Play(synthesiser, {.rpm = 6000, .load = 0, .boost = 1}, turboAlone, 0.1f);
    EXPECT_GT(std::ranges::max(lifted), 2 * std::ranges::max(pulling));
}

TEST(Synthesiser, JumpingControlsMakeNoClick)
{
    // The motor's pure tones would show any click at once.
    const Controls busy{.rpm = 3000, .load = 1};
    // Each change starts out from busy, so the list also covers the way back up from a low speed
    // and from silence.
    const std::pair<Controls, Mix> jumps[] = {
        {busy, {}}, {{.rpm = 500}, {}},
        {busy, {}}, {busy, {.volume = 0}},
        {busy, {}}, {{.rpm = 3000, .load = 1, .running = false}, {}}};
    Synthesiser synthesiser({Layout::Electric});
    // Kept from one setting to the next, so the step across a jump is held to 0.03 too. Starting
    // at 0 covers the very first sample.
    float last = 0;
    for (const auto& [controls, mix] : jumps) {
        for (const float sample : Play(synthesiser, controls, mix, 0.8123f)) {
            ASSERT_NEAR(sample, last, 0.03);
            last = sample;
        }
    }
    EXPECT_NEAR(last, 0, 1e-3);
}

TEST(Synthesiser, AFullRunWithEverythingTurnedUpNeverClips)
{
    const Mix loudest{
        .turbo = 0.45f, .gearbox = 0.25f, .aggressiveness = 1, .midBoost = 1.5f, .shake = true};
    for (const Voice& voice : kPistonVoices) {
        Settings settings = TypicalSettings({kRearWheelDrive, Motor::TurboPetrol, 1400, 500});
        settings.transmission.automatic = true;
        Vehicle car;
        ASSERT_TRUE(car.Configure(settings));
        Synthesiser synthesiser(voice);
        float peak = 0;
        for (int step = 0; step < 3000; ++step) {
            car.input.throttle = step < 2500 ? 1 : 0;
            // True for a single step. Before it the automatic gearbox waits in neutral at full
            // throttle, and from step 2500 the throttle is shut, so the run covers revving,
            // pulling and lifting off.
            car.input.shiftUp = step == 800;
            car.Step();
            for (const float sample : Play(synthesiser, Controls::Of(car), loudest, kStepSeconds)) {
                ASSERT_TRUE(std::isfinite(sample));
                peak = std::max(peak, std::abs(sample));
            }
        }
        // The lower bound keeps a silent or faint voice from passing a test that is about being
        // too loud.
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.4), testing::Lt(0.92))) << voice.cylinders;
    }
}

}  // namespace
}  // namespace vehicle::sound
