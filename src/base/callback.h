#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>

#include "base/owner.h"

namespace base {

/// A function to call later, tied to an owner: once the owner is gone it is empty, and calling an
/// empty callback does nothing.
///
///     button->AddListener({this, &PitStopScreen::OnChangeButtonClicked});
///     ads.ShowRewarded({this, [this](bool watched) { ... }});
///
/// A bare function has no owner; it suits those that capture nothing short-lived.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function)
        : function(std::move(function))
    {
    }

    template <std::invocable<Args...> Function>
    requires(!std::is_member_function_pointer_v<Function>)
        Callback(const Owner* owner, Function function)
        : function(std::move(function)), owner(owner), watch(owner->GetWatch())
    {
    }

    template <std::derived_from<Owner> Target, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Target* target, Method method)
        : Callback(target, [target, method](Args... args) {
              (target->*method)(std::forward<Args>(args)...);
          })
    {
        static_assert(sizeof method <= sizeof methodKey);
        std::memcpy(methodKey.data(), &method, sizeof method);
    }

    explicit operator bool() const { return function && (!owner || watch.Alive()); }

    void operator()(Args... args) const
    {
        if (!*this) return;
        // A copy, because the call may replace or destroy this callback.
        const auto call = function;
        call(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Owner* other) const { return owner == other; }

    /// Whether both call the same method on the same target; never true of lambdas.
    bool IsSameMethod(const Callback& other) const
    {
        return owner == other.owner && methodKey == other.methodKey && methodKey != MethodKey{};
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    std::function<void(Args...)> function;
    const Owner* owner = nullptr;
    Watch watch;
    MethodKey methodKey{};
};

}  // namespace base
