#pragma once

#include <string>

namespace services {

/// A random id of this installation, kept in protected storage. It is a whole credential.
std::string BackendDeviceID();

/// Derived from the operating system's id of this machine, which must not leave it.
std::string SystemDeviceID();

}  // namespace services
