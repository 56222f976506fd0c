/*
 * Finds, creates and signs out the modules, which the current package holds in one list.
 */
#include "vorn/core/vorn_module.h"

#include "vorn/core/package.h"
#include "vorn/core/routine_runner.h"

namespace vorn {

IRoutineRunner& VornModule::RoutineRunner()
{
    if (!routineRunnerInstance)
        routineRunnerInstance = vorn::RoutineRunner::Create(RoutineRunnerTitle);
    return *routineRunnerInstance;
}

void VornModule::LogoutProcces()
{
    // By index, because a handler may ask for a module that does not exist yet.
    const auto& modules = Package::Current().modules;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        modules[i]->OnLogout();
    }
}

VornModule* VornModule::Find(const std::type_info& type)
{
    // Compares exact dynamic types, so a derived module does not answer for its base class.
    for (const auto& entry : Package::Current().modules) {
        VornModule& known = *entry;
        if (typeid(known) == type) return &known;
    }
    return nullptr;
}

VornModule& VornModule::Register(std::unique_ptr<VornModule> module)
{
    // Runs before the module is listed, so modules requested by Init are listed, and later signed
    // out, ahead of it.
    module->Init();
    return *Package::Current().modules.emplace_back(std::move(module));
}

}  // namespace vorn
