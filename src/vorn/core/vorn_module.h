#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "base/owner.h"
#include "engine/scene/ref.h"

namespace vorn {

class IRoutineRunner;
class RoutineRunner;

/// One feature's interface to the rest of the game. There is one module of each class, made on
/// first request and kept while the game runs; signing out resets it.
class VornModule : public base::Owner {
public:
    static constexpr char RoutineRunnerTitle[] = "[VornCorotineRunner]";

    virtual ~VornModule() = default;

    /// No module's Init may ask for its own class, directly or through others.
    template <std::derived_from<VornModule> T>
    static T& Get()
    {
        VornModule* const known = Find(typeid(T));
        return static_cast<T&>(known ? *known : Register(std::make_unique<T>()));
    }

    /// This module's own runner, made on first use.
    IRoutineRunner& RoutineRunner();

    /// Called after every successful sign-in, on the modules that it seeds.
    virtual void Bind() {}

protected:
    /// Takes the adapter, settings and modules that this one needs.
    virtual void Init() {}
    /// Drops what belongs to the player who is signing out.
    virtual void OnLogout() {}

    /// Calls OnLogout on every module, in the order in which they were registered.
    static void LogoutProcces();

private:
    static VornModule* Find(const std::type_info& type);
    static VornModule& Register(std::unique_ptr<VornModule> module);

    engine::Ref<vorn::RoutineRunner> routineRunnerInstance;
};

}  // namespace vorn
