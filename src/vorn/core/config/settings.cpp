/*
 * Picks the source of the device id from AuthData; any provider other than BACKEND_DEVICE_ID leads
 * to the system's id.
 */
#include "vorn/core/config/settings.h"

#include "services/backend/device_id.h"

namespace vorn {

std::string Device::DEVICE_ID()
{
    const auto provider = VornScriptable::Get<AuthData>().DeviceIdProvider;
    return provider == DeviceIdDataProvider::BACKEND_DEVICE_ID ? services::BackendDeviceID()
                                                               : services::SystemDeviceID();
}

}  // namespace vorn
