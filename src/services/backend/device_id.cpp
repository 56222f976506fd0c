#include "services/backend/device_id.h"

#include <QSysInfo>

#include "services/backend/backend_access.h"
#include "services/secrets/secret_store.h"

namespace services {

std::string BackendDeviceID()
{
    return Secrets().KeptRandomID("DeviceID");
}

std::string SystemDeviceID()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? BackendDeviceID() : id.toStdString();
}

}  // namespace services
