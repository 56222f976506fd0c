#pragma once

#include <memory>

#include "base/callback.h"
#include "engine/scene/object.h"
#include "engine/time/ease.h"
#include "engine/time/routine.h"

namespace engine {

/// A handle on a change over time. The change begins with the next frame, so it can be set up
/// after it is made, and it goes on while its object is switched off.
///
///     Tween::To(marker, "x", 240.0f, 0.5f).SetEase(Ease::OutCirc).OnComplete({this,
///     &Bar::Settle});
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls `apply` every frame with the eased progress, 0 to 1. Ends with the callback's owner.
    static Tween Run(float seconds, base::Callback<float> apply);

    /// Moves a property (float, glm vector or colour) from its present value. Ends with the object.
    template <class T>
    static Tween To(const Object& object, std::string property, T to, float seconds)
    {
        const T from = object.Get<T>(property);
        const auto apply = [=](float t) { object.Set(property, Blend(from, to, t)); };
        return Run(seconds, {object.AsOwner(), apply});
    }

    /// Ends every tween but the essential ones, where it stands.
    static void KillAll();

    /// OutQuad unless set.
    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// With `yoyo`, every second pass runs backwards.
    const Tween& SetLoops(int passes, bool yoyo = false) const;
    /// Not slowed or stopped by the time scale.
    const Tween& InRealTime() const;
    /// Spared by KillAll; for changes that something waits for, such as a view's transition.
    const Tween& Essential() const;
    const Tween& OnComplete(base::Callback<> action) const;

    bool IsActive() const;
    /// Ends where it stands, without its completion action.
    void Kill() const;
    /// Jumps to the end and runs its completion action.
    void Complete() const;
    /// For `co_await tween.Finished()`.
    Wait Finished() const;

    /// For the frame loop.
    static void AdvanceAll();
    static void DropAll();

    struct State;

private:
    template <class T>
    static T Blend(const T& from, const T& to, float t)
    {
        if constexpr (std::same_as<T, base::Color>) {
            return base::Mix(from, to, t);
        } else {
            return static_cast<T>(from * (1 - t) + to * t);
        }
    }

    template <class Change>
    const Tween& Edit(Change change) const;

    std::weak_ptr<State> state;
};

}  // namespace engine
