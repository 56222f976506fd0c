/*
 * Turns HTTP requests into calls of operations or of password recovery, and puts what these return
 * or throw into responses. A refusal takes one of two shapes: under the function prefix it is a
 * 200 whose reply carries the error, elsewhere an HTTP error with a JSON body. A lost session or a
 * malformed request is an HTTP error on both kinds of path. Recovery answers with an HTML page
 * instead, filled in from the title's template.
 */
#include "server/transport/calls.h"

#include <algorithm>

#include <curl/curl.h>

#include "base/text.h"
#include "server/rules/accounts/recovery.h"
#include "server/rules/operations.h"
#include "server/sql/sql.h"
#include "server/title/title.h"
#include "vorn/core/records/common/function_utils.h"

namespace server {
namespace {

namespace codes = services::BackendCode;

constexpr int kRetryAfterSeconds = 1;

// The refusal's own message goes first, then the title's text for its code, and last the code
// itself written as text.
std::string MessageOf(const Title& title, const Refusal& refusal)
{
    if (!refusal.message.empty()) return refusal.message;
    const std::string* listed = base::Find(title.errorMessages, refusal.code);
    return listed ? *listed : fmt::to_string(refusal.code);
}

HttpResponse FunctionResponse(const services::FunctionReply& reply)
{
    return {status::kOk, base::ToJson(reply, services::kWireStyle)};
}

HttpResponse RefusalResponse(const Title& title, const Refusal& refusal, bool isFunction)
{
    const int code =
        refusal.code == ErrorCode::ITEM_NOT_FOUND ? codes::kItemNotFound : codes::kInvalidRequest;
    const std::string message = MessageOf(title, refusal);
    if (isFunction)
        return FunctionResponse(vorn::FunctionUtils::MakeErrorReply({code, refusal.code, message}));
    return ErrorResponse(
        refusal.code == ErrorCode::NOT_ENOUGH_RIGHTS ? status::kForbidden : status::kBadRequest,
        code, message);
}

/// The decoded value of a field in a query or a posted form; empty when it is missing.
std::string FormField(std::string_view form, std::string_view name)
{
    for (std::string field : base::Split(form, '&')) {
        // The "=" belongs to the match, so a search for "token" passes over "tokens=x". The first
        // field that matches decides.
        if (!field.starts_with(fmt::format("{}=", name))) continue;
        // A "+" stands for a space in a form. It is replaced before decoding so that an encoded
        // plus survives: "a+b%2Bc" becomes "a b+c".
        std::ranges::replace(field, '+', ' ');
        int length = 0;
        // The input length 0 lets curl measure the string itself. The result is curl's memory, so
        // curl_free must release it.
        const std::unique_ptr<char, void (*)(void*)> value(
            curl_easy_unescape(nullptr, field.c_str() + name.size() + 1, 0, &length), curl_free);
        // Using the decoded length keeps a zero byte ("%00") inside the value instead of cutting
        // the value there.
        return value ? std::string(value.get(), length) : "";
    }
    return "";
}

/// The messages are the server's own texts; nothing that the visitor sent is shown.
HttpResponse RecoveryPage(const Title& title, int status, std::string_view message, bool showsForm)
{
    // The message goes in last, so a "{hidden}" within it would stay as it is.
    const std::string page =
        base::ReplaceAll(title.recoveryPage, "{hidden}", showsForm ? "" : "hidden");
    return {status, base::ReplaceAll(page, "{message}", message), "text/html; charset=utf-8"};
}

}  // namespace

HttpResponse ErrorResponse(int status, int code, std::string message)
{
    return {status, base::ToJson(services::BackendError{code, std::move(message)})};
}

HttpResponse NotSignedInResponse()
{
    return ErrorResponse(status::kForbidden, codes::kNotSignedIn,
                         "Your session has ended. Please sign in again");
}

HttpResponse BusyResponse()
{
    HttpResponse response = ErrorResponse(status::kUnavailable, codes::kUnreachable,
                                          "The server is busy. Please try again");
    response.retryAfterSeconds = kRetryAfterSeconds;
    return response;
}

// Exceptions other than the four kinds caught here pass through to the caller.
HttpResponse AnswerCall(const Operation& operation, const Exchange& exchange,
                        const HttpRequest& request)
{
    const bool isFunction = request.path.starts_with(endpoints::kFunctionPrefix);
    try {
        std::string reply = operation.run(exchange, request.body);
        if (!isFunction) return {status::kOk, std::move(reply)};
        return FunctionResponse({.Payload = vorn::Compressor::Compress(reply)});
    } catch (const NotSignedIn&) {
        return NotSignedInResponse();
    } catch (const MalformedRequest& malformed) {
        return ErrorResponse(status::kBadRequest, codes::kInvalidRequest,
                             "The request is malformed: " + malformed.problem);
    } catch (const UnstorableText& error) {
        // Text that cannot be stored is the caller's input, so it is reported like a refusal with
        // INVALID_INPUT.
        return RefusalResponse(exchange.title, {ErrorCode::INVALID_INPUT, error.what()},
                               isFunction);
    } catch (const Refusal& refusal) {
        return RefusalResponse(exchange.title, refusal, isFunction);
    }
}

HttpResponse AnswerRecoveryPage(const Exchange& exchange, const HttpRequest& request)
{
    // Both methods take the token from the query, so the form must post to an address that still
    // carries it. Only the password comes from the body.
    const std::string token = FormField(request.query, "token");
    try {
        if (request.method != "POST") {
            CheckRecoveryToken(exchange, token);
            return RecoveryPage(exchange.title, status::kOk, "Choose a new password", true);
        }
        ResetPassword(exchange, token, FormField(request.body, "password"));
        return RecoveryPage(exchange.title, status::kOk,
                            "Your password has been changed. Sign in with it in the game", false);
    } catch (const Refusal& refusal) {
        // Another password can cure INVALID_INPUT, so the form stays. After other refusals only
        // the message is shown.
        const bool mayTryAgain = refusal.code == ErrorCode::INVALID_INPUT;
        return RecoveryPage(exchange.title, status::kBadRequest, MessageOf(exchange.title, refusal),
                            mayTryAgain);
    }
}

}  // namespace server
