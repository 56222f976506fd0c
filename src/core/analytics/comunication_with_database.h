#pragma once

#include <string>

#include "core/abstract_singleton.h"

namespace core {

/// Registers a device with the record server. The outcome goes to the log only.
class ComunicationWithDatabase : public AbstractSingleton<ComunicationWithDatabase> {
public:
    void RegisterOrGetData(const std::string& userID);

    /// Registers this device.
    void Test();
};

}  // namespace core
