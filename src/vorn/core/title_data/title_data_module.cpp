/*
 * Fetches title data and unpacks the stored texts into VornTitleData, either straight for the
 * caller or into the cache. Only UpdateCacheFromServer and ParseData replace the cache here.
 */
#include "vorn/core/title_data/title_data_module.h"

#include "vorn/core/title_data/fab_title_data.h"

namespace vorn {

void VornTitleDataModule::Init()
{
    fabTitle = &FabExecuter::Get<FabTitleData>();
}

void VornTitleDataModule::GetAllTitleData(Completion<VornGetAllTitleDataResult> done)
{
    const auto onGet = [done](const FunctionGetAllTitleDataResult& reply) {
        Succeed(done, {.DataDictionary = TitleDataContainer(reply.Data).GetAll()});
    };
    fabTitle->GetAllTitleData(onGet, FailWith(done));
}

void VornTitleDataModule::UpdateCacheFromServer(Completion<VornBaseResult> done)
{
    const auto onGet = [this, done](const FunctionGetAllTitleDataResult& reply) {
        // Comes before Succeed, so a caller that reads the cache in `done` finds the new entries.
        ParseData(reply.Data);
        Succeed(done);
    };
    fabTitle->GetAllTitleData({this, onGet}, FailWith(done));
}

void VornTitleDataModule::ParseData(const base::OrderedMap<std::string, std::string>& stored)
{
    titleCache = std::make_shared<TitleDataMap>(TitleDataContainer(stored).TitleData);
}

void VornTitleDataModule::GetEntry(const std::string& key, Completion<VornTitleData> onGet,
                                   OnFailed onFailed)
{
    const auto unpack = [onGet, onFailed](const FunctionTitleDataByKeyResult& reply) {
        // The single entry arrives as compressed JSON. One that cannot be read goes to `onFailed`,
        // so exactly one of the two handlers runs per reply.
        const auto entry = JsonPlugin::FromJsonDecompress<VornTitleData>(reply.RawData);
        entry ? onGet(*entry) : onFailed(VornError::UnreadableReply());
    };
    fabTitle->GetTitleDataByKey(key, unpack, onFailed);
}

}  // namespace vorn
