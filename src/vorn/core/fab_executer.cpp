#include "vorn/core/fab_executer.h"

#include "vorn/core/package.h"

namespace vorn {

services::BackendClient::OnFailed FabExecuter::AsClientHandler(const OnFailed& onFailed)
{
    return [onFailed](const services::BackendError& error) {
        onFailed(VornError::FromTemplate(error));
    };
}

FabExecuter* FabExecuter::Find(const std::type_info& type)
{
    for (const auto& entry : Package::Current().adapters) {
        FabExecuter& known = *entry;
        if (typeid(known) == type) return &known;
    }
    return nullptr;
}

FabExecuter& FabExecuter::Register(std::unique_ptr<FabExecuter> adapter)
{
    adapter->Init();
    return *Package::Current().adapters.emplace_back(std::move(adapter));
}

}  // namespace vorn
