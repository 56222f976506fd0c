#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/chat/chat_ban.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/profile/level.h"

namespace vorn {

/// Parameter of "GetPostAuthData".
struct FunctionPostLoginRequest : FunctionBaseRequest {
    bool NewlyCreated = false;
    bool AuthGenerateName = false;  ///< Give a new account a random name.
    bool PreloadPlayerLevel = false;
    bool PreloadAccountData = false;
    bool PreloadClan = false;
    std::string RandomNamePrefix;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, NewlyCreated, AuthGenerateName, PreloadPlayerLevel,
                          PreloadAccountData, PreloadClan, RandomNamePrefix)
};

/// Reply of "GetPostAuthData".
struct FunctionPostLoginResult {
    std::string ProfileID;
    std::string DisplayName;
    std::string AvatarID;
    std::string ClanID;  ///< Empty outside a clan.
    std::string ClanRoleID;
    std::optional<LevelInfo> PlayerLevelInfo;
    services::CatalogListing ItemsResult;
    base::OrderedMap<std::string, std::string> CategoriesResult;
    std::vector<std::string> CurrencyPacksIDs;
    std::vector<std::string> CalendarCatalogIDs;
    std::vector<std::string> TicketsCatalogIDs;
    std::optional<vorn::ProfileChatData> ProfileChatData;
    std::optional<vorn::ClanEntity> ClanEntity;
    VornRecipeContainer Recipes;
    VornItemUpgradesContainer Upgrades;

    RECORD_FIELDS(ProfileID, DisplayName, AvatarID, ClanID, ClanRoleID, PlayerLevelInfo,
                  ItemsResult, CategoriesResult, CurrencyPacksIDs, CalendarCatalogIDs,
                  TicketsCatalogIDs, ProfileChatData, ClanEntity, Recipes, Upgrades)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionPostLoginRequest, FunctionPostLoginResult> PostAuthMethod{
    "GetPostAuthData"};

inline constexpr std::tuple kAuthFunctions{PostAuthMethod};

}  // namespace AzureFunctions

}  // namespace vorn
