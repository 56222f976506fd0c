/*
 * Passes title-data requests on to two backend functions through Execute, and hands the caller's
 * reply and failure handlers on as they are, so unpacking the replies is left to
 * VornTitleDataModule.
 */
#include "vorn/core/title_data/fab_title_data.h"

namespace vorn {

void FabTitleData::GetAllTitleData(Completion<FunctionGetAllTitleDataResult> onGet,
                                   OnFailed onFailed)
{
    Execute(AzureFunctions::GetAllTitleDataMethod, {}, onGet, onFailed);
}

void FabTitleData::GetTitleDataByKey(const std::string& key,
                                     Completion<FunctionTitleDataByKeyResult> onGet,
                                     OnFailed onFailed)
{
    Execute(AzureFunctions::GetTitleDataByKeyMethod, {.Key = key}, onGet, onFailed);
}

}  // namespace vorn
