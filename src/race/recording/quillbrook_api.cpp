#include "race/recording/quillbrook_api.h"

#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "race/model/record_data.h"
#include "race/recording/record_server.h"

namespace race {

REGISTER_COMPONENT(QuillbrookAPI);

void QuillbrookAPI::API_SendPostRequest(const std::string& message)
{
    API_SendPostRequest2(message, RecordServerUrl(kRunPage));
}

void QuillbrookAPI::API_SendPostRequest2(const std::string& message, std::string_view url)
{
    const auto show = [this](const services::HttpReply& reply) {
        ShowDebug(reply.outcome == services::HttpOutcome::Success ? reply.body : reply.error);
    };
    PostMessage(url, message, {this, show});
}

void QuillbrookAPI::SendNumeVarsta()
{
    const RecordEnvelope envelope{{"Player", base::RandomInt(100, 1000)},
                                  {static_cast<float>(base::RandomInt(1000, 100000))}};
    API_SendPostRequest2(base::ToJson(envelope), RecordServerUrl(kSecondRunPage));
}

void QuillbrookAPI::ShowDebug(std::string_view text) const
{
    if (showDebug) base::log::Info("API: {}", text);
}

}  // namespace race
