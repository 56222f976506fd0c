/*
 * Sends calls as JSON over a blocking client and turns a failed one into a VornError; the token
 * that Adopt stores goes with every later call.
 */
#include "support/server/api_player.h"

namespace support {

ApiPlayer::ApiPlayer(const std::string& serverURL, const std::string& customID) : http(serverURL)
{
    Adopt(Do(services::endpoints::kSignIn,
             {.Kind = services::SignInKind::CUSTOM_ID, .Secret = customID}));
}

void ApiPlayer::Adopt(const services::SignInReply& reply)
{
    id = reply.Session.PlayerID;
    token = reply.Session.Token;
}

std::optional<vorn::VornError> ApiPlayer::Ask(std::string_view path, std::string_view body,
                                              const std::function<void(base::JsonReader)>& read)
{
    const HttpReply reply = http.Post(path, body, token);
    // An error body that cannot be parsed, such as the empty one of a failed connection, becomes
    // kUnreachable.
    if (reply.status != 200) {
        const services::BackendError unreachable{services::BackendCode::kUnreachable, "no reply"};
        return vorn::VornError::FromTemplate(
            base::FromJson<services::BackendError>(reply.body).ValueOr(unreachable));
    }
    // Function replies wrap their payload in a FunctionReply, which must be unwrapped first; other
    // endpoints put the reply at the root.
    if (path.starts_with(services::endpoints::kFunctionPrefix)) {
        return vorn::FunctionUtils::ReadPayload(
            *base::FromJson<services::FunctionReply>(reply.body), read);
    }
    if (!base::ReadJson(reply.body, read)) return vorn::VornError::UnreadableReply();
    return std::nullopt;
}

}  // namespace support
