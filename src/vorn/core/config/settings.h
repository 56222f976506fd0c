#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/config/vorn_scriptable.h"

namespace vorn {

NAMED_ENUM(DeviceIdDataProvider, SYSTEM_UNIQUE_ID, BACKEND_DEVICE_ID);

/// The sign-in settings: what a sign-in brings along, and whether it is remembered.
struct AuthData : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Core/AuthData";

    bool PreloadAccountInfo = false;
    bool PreloadLevelData = false;
    bool PreloadCurrency = false;
    bool PreloadStatistics = false;
    bool PreloadInventory = false;
    bool PreloadUserData = false;
    bool PreloadTitleData = false;
    bool PreloadClan = false;
    bool AutoGenerateRandomNickname = false;  ///< For a new account.
    std::string RandomNamePrefix;
    bool AutoLogin = false;  ///< Saves the credential, and signs in with it at the next start.
    bool DisplayNameProfanityCheck = false;
    DeviceIdDataProvider DeviceIdProvider = DeviceIdDataProvider::SYSTEM_UNIQUE_ID;

    RECORD_FIELDS(PreloadAccountInfo, PreloadLevelData, PreloadCurrency, PreloadStatistics,
                  PreloadInventory, PreloadUserData, PreloadTitleData, PreloadClan,
                  AutoGenerateRandomNickname, RandomNamePrefix, AutoLogin,
                  DisplayNameProfanityCheck, DeviceIdProvider)
};

/// When the player's online state is refreshed: on a timer, on certain calls, or only on request.
NAMED_ENUM(OnlineStatusBehavior, LOOP_UPDATE, WHEN_SPECIFIC_CALLS, CUSTOM);
NAMED_ENUM(AvatarDisplayOptions, ONLY_DEFAULT, LOAD_AVATAR_URL, LOAD_AVATAR_SPRITE);

/// The settings of online state and avatars.
struct ProfileConfigData : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Core/ProfileConfigData";

    bool EnableOnlineStatus = false;
    OnlineStatusBehavior OnlineUpdateBehavior = OnlineStatusBehavior::LOOP_UPDATE;
    int ConsiderInactiveAfter = 60;  ///< Seconds without a refresh.
    int UpdateInterval = 10;         ///< Seconds.
    /// The cloud functions that cause a refresh. Listing the refresh itself would never end.
    std::vector<std::string> TriggerMethods;
    AvatarDisplayOptions AvatarDisplay = AvatarDisplayOptions::ONLY_DEFAULT;
    bool UseCacheForAvatars = false;
    SpritePath DefaultAvatar;

    bool UseImageCache() const { return UseCacheForAvatars; }

    RECORD_FIELDS(EnableOnlineStatus, OnlineUpdateBehavior, ConsiderInactiveAfter, UpdateInterval,
                  TriggerMethods, AvatarDisplay, UseCacheForAvatars, DefaultAvatar)
};

/// The look of chat messages.
struct ChatLocalConfig : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Core/ChatLocalConfig";

    bool ShowDate = false;
    bool UseUniqueColor = false;  ///< Every sender gets a colour from ColorTable.
    AssetColor DefaultTextColor;
    AssetColor SystemTextColor;
    AssetColor BubbleTextColor;
    AssetColor TagTextColor;
    AssetColor OwnerBubbleColor;
    AssetColor SystemBubbleColor;
    std::vector<AssetColor> ColorTable;

    RECORD_FIELDS(ShowDate, UseUniqueColor, DefaultTextColor, SystemTextColor, BubbleTextColor,
                  TagTextColor, OwnerBubbleColor, SystemBubbleColor, ColorTable)
};

namespace Device {

/// The id for a sign-in by device, from the provider that AuthData names.
std::string DEVICE_ID();

}  // namespace Device

}  // namespace vorn
