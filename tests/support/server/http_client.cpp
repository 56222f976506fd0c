/*
 * Wraps one libcurl handle that is reused for every request, which keeps the connection open but
 * also keeps options from one call to the next. Get and Post therefore each set their own method,
 * and Perform sets the rest and reads the result.
 */
#include "support/server/http_client.h"

#include <curl/curl.h>

namespace support {
namespace {

constexpr long kTimeoutSeconds = 120;

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* body)
{
    // Curl may deliver a body in several pieces. Returning any other count would make it abort the
    // transfer.
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

}  // namespace

HttpClient::HttpClient(std::string serverURL, const std::filesystem::path& trusted)
    : serverURL(std::move(serverURL)), curl(curl_easy_init(), curl_easy_cleanup)
{
    // An empty proxy overrides any that the environment sets.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    if (!trusted.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, trusted.c_str());
}

void HttpClient::ComeFrom(const std::string& address)
{
    curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, ("host!" + address).c_str());
}

HttpReply HttpClient::Get(std::string_view path)
{
    curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
    return Perform(path, {});
}

HttpReply HttpClient::Post(std::string_view path, std::string_view body, std::string_view token)
{
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    // Curl keeps this pointer without copying, which is enough because Perform finishes before
    // Post returns. A null pointer would make it look for the body elsewhere, hence the "".
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    return Perform(path, token);
}

HttpReply HttpClient::Perform(std::string_view path, std::string_view token)
{
    const std::string authorization = "Authorization: Bearer " + std::string(token);
    // An empty "Expect:" stops curl from waiting for a 100 Continue before large bodies. As the
    // list now has a head, later appends leave that pointer unchanged and their results can be
    // ignored.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> lines(
        curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    if (!token.empty()) curl_slist_append(lines.get(), authorization.c_str());
    for (const std::string& line : headers) {
        curl_slist_append(lines.get(), line.c_str());
    }

    HttpReply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, (serverURL + std::string(path)).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, lines.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    // Drops a partly received body too, so status 0 comes with an empty reply.
    if (curl_easy_perform(curl.get()) != CURLE_OK) return {};

    long status = 0;
    long opened = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl.get(), CURLINFO_NUM_CONNECTS, &opened);
    curl_easy_getinfo(curl.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    connections += static_cast<int>(opened);
    reply.status = static_cast<int>(status);
    reply.retryAfterSeconds = static_cast<int>(retryAfter);
    return reply;
}

}  // namespace support
