#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/config/vorn_scriptable.h"

namespace vorn {

struct IconData {
    std::string ID;
    SpritePath Sprite;

    RECORD_FIELDS(ID, Sprite)
};

/// Pictures by backend id. A lookup gives the first row with that id, or the empty path.
struct IconsData : ExternalData {
    std::vector<IconData> AllSprites;

    SpritePath GetSprite(std::string_view id) const;

    RECORD_FIELDS(AllSprites)
};

struct AvatarIcons : IconsData {
    static constexpr char ResourcePath[] = "AvatarIcons";
};

struct CalendarIcons : IconsData {
    static constexpr char ResourcePath[] = "CalendarIcons";
};

/// By currency code and by pack id.
struct CurrencyIcons : IconsData {
    static constexpr char ResourcePath[] = "CurrencyIcons";
};

/// By catalog id and by the id of a roulette position.
struct ItemsIcons : IconsData {
    static constexpr char ResourcePath[] = "ItemsIcons";
};

struct StickersIcons : IconsData {
    static constexpr char ResourcePath[] = "StickersIcons";
};

struct StoreIcons : IconsData {
    static constexpr char ResourcePath[] = "StoreIcons";
};

/// By pool id followed directly by task id.
struct TasksIcons : IconsData {
    static constexpr char ResourcePath[] = "TasksIcons";
};

struct EventsIcons : IconsData {
    static constexpr char ResourcePath[] = "EventsIcons";

    std::vector<IconData> BackgroundSprites;

    SpritePath GetBackgroundSprite(std::string_view id) const;

    DERIVED_RECORD_FIELDS(IconsData, BackgroundSprites)
};

/// Whether a clan's avatar is one icon, or a tinted background, foreground and emblem.
NAMED_ENUM(ClanAvatarViewMode, SIMPLE, COMPLEX);

/// The parts from which clan avatars are made; AllSprites holds the simple icons.
struct ClanIcons : IconsData {
    static constexpr char ResourcePath[] = "ClanIcons";

    SpritePath DefaultAvatar;
    ClanAvatarViewMode DisplayMode = ClanAvatarViewMode::SIMPLE;
    std::vector<IconData> Backgrounds;
    std::vector<IconData> Foregrounds;
    std::vector<IconData> Emblems;
    std::vector<AssetColor> ColorsToSet;

    SpritePath GetSimpeIcon(std::string_view id) const { return GetSprite(id); }
    SpritePath GetBackgroundIcon(std::string_view id) const;
    SpritePath GetForegroundIcon(std::string_view id) const;
    SpritePath GetEmblemIcon(std::string_view id) const;
    /// White for an index outside the list.
    base::Color GetColorByIndex(int index) const;

    bool SimpleIconsExist() const { return !AllSprites.empty(); }
    bool ComplexIconsExist() const;

    void RemoveBackground(std::string_view id);
    void RemoveForeground(std::string_view id);
    void RemoveEmblems(std::string_view id);

    DERIVED_RECORD_FIELDS(IconsData, DefaultAvatar, DisplayMode, Backgrounds, Foregrounds, Emblems,
                          ColorsToSet)
};

}  // namespace vorn
