#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "engine/scene/template.h"
#include "vorn/core/config/vorn_scriptable.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/items/item.h"

namespace vorn {

struct BaseLinkedAsset {
    std::string ID;     ///< Of a catalog item.
    std::string Asset;  ///< A resource path.

    RECORD_FIELDS(ID, Asset)
};

/// Links catalog items to assets of the game.
struct LinkedData : ExternalData {
    std::vector<BaseLinkedAsset> AssetList;

    /// The path in the first row with that id, or the empty text.
    std::string GetLinkedData(std::string_view id) const
    {
        const auto* row = id.empty() ? nullptr : FindBy(AssetList, &BaseLinkedAsset::ID, id);
        return row ? row->Asset : "";
    }

    RECORD_FIELDS(AssetList)
};

struct LinkedTemplateData : LinkedData {
    static constexpr char ResourcePath[] = "LinkedTemplateData";
};

struct LinkedScriptableData : LinkedData {
    static constexpr char ResourcePath[] = "LinkedScriptableData";

    /// Null without a row. A row whose asset is missing or is no T throws base::ContentError.
    template <class T>
    const T* GetScriptableData(std::string_view id) const
    {
        const std::string path = GetLinkedData(id);
        return path.empty() ? nullptr : &engine::LoadAsset<T>(path);
    }
};

/// Empty when the item has none.
inline engine::Template GetLinkedTemplate(const VornBaseItem& item)
{
    const std::string path = VornScriptable::Get<LinkedTemplateData>().GetLinkedData(item.ItemID);
    return path.empty() ? engine::Template() : engine::Template::Load(path);
}

template <class T>
const T* GetLinkedScriptable(const VornBaseItem& item)
{
    return VornScriptable::Get<LinkedScriptableData>().GetScriptableData<T>(item.ItemID);
}

}  // namespace vorn
