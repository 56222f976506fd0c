/*
 * Reads and writes the data stored under a player's profile. Reading is open to any signed-in
 * player, though GetData narrows it for others, while both writes go to the caller's own data
 * through WriteData.
 */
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
    // The owner and operators read without the restriction that the last argument puts on everyone
    // else.
    const bool seesAll = call.subjectID == call.caller.id || call.caller.isOperator;
    return ReadProfileData(call, call.subjectID, request.Keys, !seesAll);
}

// Wraps the pair as a collection of one, so single and multiple writes share WriteData.
vorn::FunctionEmptyResult SetOne(const Call& call, const vorn::FunctionKeyPairRequest& request,
                                 const NetworkShare& share)
{
    WriteData(call, call.caller.id, {{request.Key, request.Value}}, share);
    return {};
}

vorn::FunctionEmptyResult SetMany(const Call& call, const vorn::FunctionDictionaryRequest& request,
                                  const NetworkShare& share)
{
    WriteData(call, call.caller.id, request.Dictionary, share);
    return {};
}

}  // namespace

void AddProfileDataOperations(Operations& operations)
{
    operations.ReadsStoredData(functions::GetProfilesDataMethod, GetData, Subject::Anyone);
    // ReadNetworkShare runs in a read transaction before the write, and its result arrives as the
    // handler's share. The returned Operation lets the larger body limit replace the default.
    operations.WritesAfterReading(functions::SetProfilesDataMethod, ReadNetworkShare, SetOne)
        .maxBodyBytes = kMaxUploadBytes;
    operations
        .WritesAfterReading(functions::SetProfilesMultiplyDataMethod, ReadNetworkShare, SetMany)
        .maxBodyBytes = kMaxUploadBytes;
}

}  // namespace server
