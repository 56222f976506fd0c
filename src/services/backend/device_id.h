#pragma once

#include <string>

namespace services {

/// A random id of this installation, kept in protected storage. It is a whole credential.
std::string BackendDeviceID();

/// The operating system's id of this machine.
std::string SystemDeviceID();

}  // namespace services
