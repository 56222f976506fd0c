#include "vorn/core/records/title/title_data.h"

namespace vorn {

TitleDataContainer::TitleDataContainer(const base::OrderedMap<std::string, std::string>& stored)
{
    for (const auto& [key, text] : stored) {
        auto entry = JsonPlugin::FromJsonDecompress<VornTitleData>(text);
        if (entry) Add(key, std::move(*entry));
    }
}

void TitleDataContainer::Add(const std::string& dataKey, VornTitleData titleData)
{
    TitleData[dataKey] = std::move(titleData);
}

}  // namespace vorn
