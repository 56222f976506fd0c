#pragma once

#include <string>

#include "base/record.h"

namespace services {

/// The backend's own error codes. Callers show the message and seldom look at the number.
namespace BackendCode {
inline constexpr int kUnknown = 1;
inline constexpr int kUnreachable = 2;  ///< No connection, or no reply in time.
inline constexpr int kUnreadableReply = 3;
inline constexpr int kInvalidRequest = 4;
inline constexpr int kInsecureConnection = 5;
inline constexpr int kItemNotFound = 1047;
inline constexpr int kFunctionFailed = 1210;
inline constexpr int kNotSignedIn = 1326;
}  // namespace BackendCode

inline constexpr char kUnreadableReplyMessage[] = "The server's reply is unreadable";

/// Why a request failed: the body of every reply whose status is not 200.
struct BackendError {
    int Code = 0;
    std::string Message;

    RECORD_FIELDS(Code, Message)
};

/// A cloud function that could not run to its end.
struct ExecutionError {
    std::string Message;

    RECORD_FIELDS(Message)
};

}  // namespace services
