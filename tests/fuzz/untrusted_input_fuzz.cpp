// Feeds arbitrary bytes to every reader of what arrives from the network: the server's reading of a
// function's request and of a room message, the client's reading of a plain or packed reply, and
// the judging of a picture's address that another player chose.
// Built only with clang: `cmake --preset fuzz`, then see docs/testing.md.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/web_address.h"
#include "server/security/untrusted_json.h"
#include "services/backend/wire/rooms.h"
#include "vorn/core/records/all_functions.h"
#include "vorn/core/records/json/base64.h"

namespace {

/// The first byte picks the reader and the function; the rest is the input.
enum class Reader {
    ServerRequest,
    PlainReply,
    PackedReply,
    RoomRequest,
    RoomNotice,
    WebAddress,
    Count
};

template <class Record>
void ReadAsServer(std::string_view text)
{
    Record record;
    (void)server::ReadUntrustedJson(text,
                                    [&](base::JsonReader root) { base::ReadValue(root, record); });
}

void Read(Reader reader, std::size_t function, std::string_view text)
{
    namespace rooms = services::rooms;
    if (reader == Reader::RoomRequest) return ReadAsServer<rooms::Request>(text);
    if (reader == Reader::RoomNotice) return (void)base::FromJson<rooms::Notice>(text);
    if (reader == Reader::WebAddress) return (void)base::IsPublicWebAddress(text);

    std::size_t index = 0;
    vorn::AzureFunctions::ForEachFunction(
        [&]<class Request, class Reply>(vorn::CloudFunction<Request, Reply>) {
            if (index++ != function) return;
            if (reader == Reader::ServerRequest) return ReadAsServer<Request>(text);
            if (reader == Reader::PlainReply) return (void)vorn::JsonPlugin::FromJson<Reply>(text);
            (void)vorn::JsonPlugin::FromJsonDecompress<Reply>(text);
            (void)vorn::DecodeBase64(text);
        });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    static const std::size_t functions = vorn::AzureFunctions::AllMethods().size();
    const auto reader = static_cast<Reader>(data[0] % static_cast<int>(Reader::Count));
    const std::size_t function = data[1] % functions;
    Read(reader, function, {reinterpret_cast<const char*>(data) + 2, size - 2});
    return 0;
}
