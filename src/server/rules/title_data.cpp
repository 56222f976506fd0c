/*
 * Serves the title's data straight from call.title.data, whole or one value by its key, without a
 * query to the database. Both handlers are registered as reads.
 */
#include "server/rules/call.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/title/functions.h"

namespace server {
namespace {

vorn::FunctionGetAllTitleDataResult GetAll(const Call& call, const vorn::FunctionBaseRequest&)
{
    return {call.title.data};
}

// The key is returned beside its value; an unknown one ends the request with TITLE_DATA_NOT_FOUND.
vorn::FunctionTitleDataByKeyResult GetByKey(const Call& call,
                                            const vorn::FunctionKeyRequest& request)
{
    return {request.Key,
            Found(base::Find(call.title.data, request.Key), ErrorCode::TITLE_DATA_NOT_FOUND)};
}

}  // namespace

void AddTitleDataOperations(Operations& operations)
{
    operations.Reads(functions::GetAllTitleDataMethod, GetAll);
    operations.Reads(functions::GetTitleDataByKeyMethod, GetByKey);
}

}  // namespace server
