/*
 * Supplies two device ids, one kept in the current BackendAccess's secret store and one computed
 * from the machine.
 */
#include "services/backend/device_id.h"

#include <QMessageAuthenticationCode>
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
    if (id.isEmpty()) return BackendDeviceID();
    // The machine's id serves as the HMAC key and the text as the message, so the 64 hex digits
    // are the same on each run but do not reveal the id.
    return QMessageAuthenticationCode::hash("holeshot", id, QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace services
