/*
 * Moves each active tween on by one frame and passes its eased progress to `apply`. The list here
 * owns the states and a `Tween` holds only a weak reference, so setters, Kill and Complete do
 * nothing once a tween has ended. Ended states stay listed until AdvanceAll removes them.
 */
#include "engine/time/tween.h"

#include <cmath>

#include "engine/host/guarded.h"
#include "engine/time/time.h"

namespace engine {

struct Tween::State {
    // A tween without an `apply` action counts as inactive and is dropped at the next advance.
    bool IsActive() const { return !ended && apply; }

    void Advance()
    {
        elapsed += realTime ? time::RealDelta() : time::Delta();
        if (elapsed < delay) return;
        // With 2 seconds, a delay of 1 and 4 elapsed, 1.5 passes have run: the second is half
        // done, and runs backwards under `yoyo`. A length of 0 must not be divided by.
        const double passesRun = seconds > 0 ? (elapsed - delay) / seconds : passes;
        // A length of 0 finishes at once, even if set to loop forever. The slack ends a tween that
        // rounding leaves just short of its last pass.
        if (seconds <= 0 || (passes != kForever && passesRun >= passes - 1e-5)) return Finish();
        const auto progress = static_cast<float>(passesRun - std::floor(passesRun));
        const bool backwards = yoyo && static_cast<long>(passesRun) % 2 == 1;
        apply(Eased(ease, backwards ? 1 - progress : progress));
    }

    void Finish()
    {
        // Set before the actions run, so that one calling Complete on this same tween cannot
        // finish it twice.
        ended = true;
        // An even number of passes there and back ends where it began, at 0.
        apply(yoyo && passes % 2 == 0 ? 0 : 1);
        completion();
    }

    base::Callback<float> apply;
    base::Callback<> completion;
    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    bool yoyo = false;
    bool realTime = false;
    bool essential = false;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<Tween::State>> tweens;

}  // namespace

Tween Tween::Run(float seconds, base::Callback<float> apply)
{
    Tween tween;
    // `apply` is not called yet; the first value comes with the next advance.
    tween.state = tweens.emplace_back(
        std::make_shared<State>(State{.apply = std::move(apply), .seconds = seconds}));
    return tween;
}

void Tween::KillAll()
{
    for (const auto& tween : tweens) {
        // Ends the tween where it stands, without its final value or completion action.
        if (!tween->essential) tween->ended = true;
    }
}

template <class Change>
const Tween& Tween::Edit(Change change) const
{
    // The locked pointer keeps the state alive during the change, even if an action run by
    // Complete clears the list.
    if (const auto live = state.lock(); live && live->IsActive()) change(*live);
    return *this;
}

const Tween& Tween::SetEase(Ease ease) const
{
    return Edit([&](State& tween) { tween.ease = ease; });
}

const Tween& Tween::SetDelay(float seconds) const
{
    return Edit([&](State& tween) { tween.delay = seconds; });
}

const Tween& Tween::SetLoops(int passes, bool yoyo) const
{
    return Edit([&](State& tween) {
        tween.passes = passes;
        tween.yoyo = yoyo;
    });
}

const Tween& Tween::InRealTime() const
{
    return Edit([](State& tween) { tween.realTime = true; });
}

const Tween& Tween::Essential() const
{
    return Edit([](State& tween) { tween.essential = true; });
}

const Tween& Tween::OnComplete(base::Callback<> action) const
{
    return Edit([&](State& tween) { tween.completion = std::move(action); });
}

bool Tween::IsActive() const
{
    const auto live = state.lock();
    return live && live->IsActive();
}

void Tween::Kill() const
{
    Edit([](State& tween) { tween.ended = true; });
}

void Tween::Complete() const
{
    Edit([](State& tween) { tween.Finish(); });
}

Wait Tween::Finished() const
{
    // A dropped tween also counts as finished, since its weak reference has expired.
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::AdvanceAll()
{
    // A copy: completion actions start other tweens.
    const auto started = tweens;
    for (const auto& tween : started) {
        // Checked again for each tween, because an action earlier in this loop may have killed it.
        if (tween->IsActive()) Guarded([&] { tween->Advance(); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void Tween::DropAll()
{
    // Drops essential tweens too, and runs no completion actions.
    tweens.clear();
}

}  // namespace engine
