/*
 * Posts text to the record server in the form field "Message" and passes each reply to ShowDebug,
 * which logs only while its flag is set. API_SendPostRequest supplies the run page's address,
 * while SendNumeVarsta makes up a record and posts it to the second page; both go through
 * API_SendPostRequest2.
 */
#include "race/recording/quillbrook_api.h"

#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "race/model/record_envelope.h"
#include "services/http/record_server.h"

namespace race {

REGISTER_COMPONENT(QuillbrookAPI);

void QuillbrookAPI::API_SendPostRequest(const std::string& message)
{
    API_SendPostRequest2(message, services::RecordServerUrl(services::kRunPage));
}

void QuillbrookAPI::API_SendPostRequest2(const std::string& message, std::string_view url)
{
    const auto show = [this](const services::HttpReply& reply) {
        // A failed post shows its error in place of the body, so either outcome can be logged.
        ShowDebug(reply.outcome == services::HttpOutcome::Success ? reply.body : reply.error);
    };
    services::PostToRecordServer(url, {{"Message", message}}, {this, show});
}

void QuillbrookAPI::SendNumeVarsta()
{
    const RecordEnvelope envelope{{"Player", base::RandomInt(100, 1000)},
                                  {static_cast<float>(base::RandomInt(1000, 100000))}};
    API_SendPostRequest2(base::ToJson(envelope),
                         services::RecordServerUrl(services::kSecondRunPage));
}

void QuillbrookAPI::ShowDebug(std::string_view text) const
{
    if (showDebug) base::log::Info("API: {}", text);
}

}  // namespace race
