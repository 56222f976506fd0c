#pragma once

#include <string>
#include <string_view>

namespace vorn {

/// A function of the backend: its name and the records that go there and back. Each is declared
/// once, in its feature's functions.h, for the client's adapters and the server's handlers alike.
template <class RequestRecord, class ReplyRecord>
struct CloudFunction {
    using Request = RequestRecord;
    using Reply = ReplyRecord;

    std::string_view name;
};

namespace AzureFunctions {

/// For tooling that calls a function directly at its web address.
inline std::string GetFunctionFullURL(const std::string& address, const std::string& name,
                                      const std::string& key)
{
    return address + "/api/" + name + "?code=" + key;
}

}  // namespace AzureFunctions

}  // namespace vorn
