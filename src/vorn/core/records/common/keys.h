#pragma once

#include <array>
#include <string_view>

namespace vorn {

/// The package's entries in title data; the game may add its own.
namespace TitleKeys {
inline constexpr char LevelTitleDataKey[] = "VornLevelTable";
inline constexpr char ProfileAvatarsTableKey[] = "VornProfileAvatarsTable";
inline constexpr char ItemsCategoriesKey[] = "VornCategories";
inline constexpr char PackCategoriesKey[] = "VornPackCategories";
inline constexpr char LootboxesCategoriesKey[] = "VornLutBoxesCategories";
inline constexpr char ItemsRecipeKey[] = "VornItemsRecipeKey";
inline constexpr char ItemsUpgradeKey[] = "VornItemsUpgradesKey";
inline constexpr char ChatDataKey[] = "VornChatData";
inline constexpr char FriendsDataKey[] = "VornFriendsData";
inline constexpr char StoreKey[] = "VornStore";
inline constexpr char AchievementsTitleKey[] = "VornAchievements";
inline constexpr char ClanTaskTitleKey[] = "VornClanTask";
inline constexpr char ProfileTasksTitleKey[] = "VornProfileTasks";
inline constexpr char CalendarTitleKey[] = "VornCalendarContainer";
inline constexpr char RouletteTitleKey[] = "VornRoulette";
inline constexpr char BattlePassDataKey[] = "VornBattlePass";
inline constexpr char NotificationsDataKey[] = "VornNotifications";
inline constexpr char EventsDataKey[] = "VornEvents";
inline constexpr char ClanMetaDataKey[] = "VornClanData";
inline constexpr char FunctionMasterKey[] = "VornFunctionsMasterKey";
inline constexpr char FunctionURLKey[] = "VornFunctionsURLKey";
inline constexpr char FunctionStorageConnectionStringKey[] = "VornStorageConnectionString";

/// Whether the key names a setting of the server, which no player may be given.
constexpr bool IsServerOnly(std::string_view key)
{
    return key == FunctionMasterKey || key == FunctionURLKey ||
           key == FunctionStorageConnectionStringKey;
}
}  // namespace TitleKeys

/// The package's entries in a player's data.
namespace ProfileDataKeys {
inline constexpr char AvatarID[] = "VornAvatarID";
inline constexpr char ClanID[] = "VornClanID";
inline constexpr char PurchasedAvatars[] = "VornPurchasedAvatars";
inline constexpr char PurchasedOffers[] = "VornPurchasedOffers";
inline constexpr char ProfileOffers[] = "VornProfileOffers";
inline constexpr char PlayerAchievements[] = "VornProfileAchievements";
inline constexpr char ProfileTasksContainer[] = "VornProfileTasksContainer";
inline constexpr char ProfileBattleDataKey[] = "VornPlayerBattlePass";
inline constexpr char ProfileNotificationUpdate[] = "VornNotificationUpdate";
inline constexpr char ProfileChatData[] = "VornProfileChatData";

/// Only the server may write these.
inline constexpr std::array<std::string_view, 10> kReserved{AvatarID,
                                                            ClanID,
                                                            PurchasedAvatars,
                                                            PurchasedOffers,
                                                            ProfileOffers,
                                                            PlayerAchievements,
                                                            ProfileTasksContainer,
                                                            ProfileBattleDataKey,
                                                            ProfileNotificationUpdate,
                                                            ProfileChatData};
}  // namespace ProfileDataKeys

/// Entries in the data of an item instance.
namespace ItemDataKeys {
inline constexpr char InventoryEquippedKey[] = "IsEquipped";
inline constexpr char InventoryTradeKey[] = "IsInTrading";
inline constexpr char UpgradeIndexKey[] = "UpgradeIndex";
inline constexpr char InventoryBaseDataKey[] = "InventoryBaseData";

/// Left behind when an instance is duplicated.
inline constexpr std::array<std::string_view, 1> DontCopyProperties{InventoryEquippedKey};
}  // namespace ItemDataKeys

namespace CatalogKeys {
inline constexpr char ItemsCatalogID[] = "VornItems";
inline constexpr char CurrencyCatalogID[] = "VornCurrency";
inline constexpr char CalendarCatalogID[] = "VornCalendar";
inline constexpr char BattlePassCatalogID[] = "VornBattlePass";
}  // namespace CatalogKeys

namespace StatisticKeys {
inline constexpr char PlayerExpirienceStatistic[] = "PlayerExp";
inline constexpr char ClanExpirienceStatistic[] = "ClanExp";
}  // namespace StatisticKeys

}  // namespace vorn
