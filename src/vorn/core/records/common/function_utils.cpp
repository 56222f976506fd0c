#include "vorn/core/records/common/function_utils.h"

namespace vorn::FunctionUtils {

std::optional<VornError> ReadPayload(const services::FunctionReply& reply,
                                     const std::function<void(base::JsonReader)>& read)
{
    if (reply.Error) return VornError::FromTemplate(*reply.Error);
    if (!reply.Payload) return std::nullopt;

    const auto text = Compressor::Decompress(*reply.Payload);
    if (!text) return VornError::UnreadableReply();

    BaseErrorResult reported;
    const auto parsed = base::ReadJson(*text, [&](base::JsonReader root) {
        base::ReadValue(root, reported);
        if (reported.Error && !reported.Error->Exist()) reported.Error.reset();
        if (!reported.Error) read(root);
    });
    if (!parsed) return VornError::UnreadableReply();
    return reported.Error;
}

services::FunctionReply MakeErrorReply(VornError error)
{
    return MakeReply(BaseErrorResult{std::move(error)});
}

}  // namespace vorn::FunctionUtils
