#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct HttpReply {
    int status = 0;  ///< 0 when the server could not be asked.
    std::string body;
    int retryAfterSeconds = 0;  ///< What Retry-After asks for, if it is there.
};

/// Blocking requests over one kept-open connection.
class HttpClient {
public:
    /// For https, `trusted` is the one certificate to believe.
    explicit HttpClient(std::string serverURL, const std::filesystem::path& trusted = {});

    HttpReply Get(std::string_view path);
    HttpReply Post(std::string_view path, std::string_view body, std::string_view token = {});
    /// Sends from another address of this machine, such as 127.0.0.2, as another player's machine
    /// would. Before the first request.
    void ComeFrom(const std::string& address);
    /// Sends this header line, such as "X-Forwarded-For: 192.0.2.1", with every request.
    void AddHeader(std::string line) { headers.push_back(std::move(line)); }
    /// How many connections it has had to open.
    int Connections() const { return connections; }

private:
    HttpReply Perform(std::string_view path, std::string_view token);

    std::string serverURL;
    std::unique_ptr<void, void (*)(void*)> curl;
    std::vector<std::string> headers;
    int connections = 0;
};

}  // namespace support
