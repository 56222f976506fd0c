#include "server/rules/call.h"
#include "server/rules/common/owner_data.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

/// Leaves room for the escaping of JSON inside JSON.
constexpr std::size_t kMaxUploadBytes = kMaxProfileDataBytes * 4 / 3;

services::PlayerData GetData(const Call& call, const vorn::FunctionKeysRequest& request)
{
    const bool seesAll = call.subjectID == call.caller.id || call.caller.isOperator;
    return ReadProfileData(call, call.subjectID, request.Keys, !seesAll);
}

vorn::FunctionEmptyResult SetOne(const Call& call, const vorn::FunctionKeyPairRequest& request)
{
    WriteData(call, call.caller.id, {{request.Key, request.Value}});
    return {};
}

vorn::FunctionEmptyResult SetMany(const Call& call, const vorn::FunctionDictionaryRequest& request)
{
    WriteData(call, call.caller.id, request.Dictionary);
    return {};
}

}  // namespace

void AddProfileDataOperations(Operations& operations)
{
    operations.ReadsStoredData(functions::GetProfilesDataMethod, GetData, Subject::Anyone);
    operations.Writes(functions::SetProfilesDataMethod, SetOne).maxBodyBytes = kMaxUploadBytes;
    operations.Writes(functions::SetProfilesMultiplyDataMethod, SetMany).maxBodyBytes =
        kMaxUploadBytes;
}

}  // namespace server
