#include "vorn/core/records/custom_data/custom_data_map.h"

#include <map>

#include "vorn/core/records/custom_data/standard_custom_data.h"

namespace vorn {
namespace {

std::map<std::string, CustomDataClass::Reader>& Readers()
{
    static std::map<std::string, CustomDataClass::Reader> readers;
    return readers;
}

}  // namespace

REGISTER_CUSTOM_DATA(VornItemCustomData);
REGISTER_CUSTOM_DATA(VornDefaultData);
REGISTER_CUSTOM_DATA(VornCurrencyPackCustomData);
REGISTER_CUSTOM_DATA(ArmorUpgradeData);
REGISTER_CUSTOM_DATA(SwordUpgradeData);
REGISTER_CUSTOM_DATA(PartUpgradeData);
REGISTER_CUSTOM_DATA(PlayerDataForServer);

CustomDataMap WithoutItemFields(CustomDataMap map)
{
    const VornItemCustomData common;
    base::ForEachField(common,
                       [&](std::string_view name, const auto&) { map.erase(std::string(name)); });
    return map;
}

std::optional<CustomDataMap> CustomDataClass::Read(const std::string& name, std::string_view text)
{
    const Reader* reader = base::Find(Readers(), name);
    return reader ? (*reader)(text) : std::nullopt;
}

bool CustomDataClass::Add(std::string name, Reader reader)
{
    return Readers().emplace(std::move(name), std::move(reader)).second;
}

}  // namespace vorn
