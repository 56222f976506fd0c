#pragma once

#include <concepts>
#include <string>

#include "base/color.h"
#include "engine/scene/assets.h"

namespace vorn {

/// Base of the package's read-only assets. Each names its place under content/data/ in
/// `ResourcePath`, and may have an Initialize of its own.
struct VornScriptable {
    /// The one instance, loaded on first request. A missing asset is a base::ContentError that
    /// names its path.
    template <std::derived_from<VornScriptable> T>
    static const T& Get()
    {
        static T asset = Load<T>();
        return asset;
    }

    void Initialize() {}

private:
    template <class T>
    static T Load()
    {
        T asset = engine::LoadAsset<T>(T::ResourcePath);
        asset.Initialize();
        return asset;
    }
};

/// An asset that authoring tools keep outside the package.
struct ExternalData : VornScriptable {
    static constexpr char EditorPath[] = "Assets/Vorn_External/Resources";

    template <std::derived_from<ExternalData> T>
    static std::string EditorAssetName()
    {
        return std::string(T::ResourcePath) + ".asset";
    }
};

/// The resource path of a picture; empty for none.
using SpritePath = std::string;

/// A colour that assets spell as "#RRGGBB" or "#RRGGBBAA".
struct AssetColor : base::Color {
    void WriteJson(base::JsonWriter& writer) const { writer.Text("#" + RgbaHex()); }

    void ReadJson(base::JsonReader reader)
    {
        const auto color = FromHex(reader.Text());
        if (!color) throw base::JsonError{"expected a colour", {}};
        *this = {*color};
    }
};

}  // namespace vorn
