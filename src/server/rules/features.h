/*
 * Declares the functions through which each feature registers its handlers, so that
 * Operations::All can call them without knowing the features' sources. Each takes the same
 * Operations under construction and adds to its map. Registering an address twice replaces the
 * earlier entry, so addresses must differ across features.
 */
#pragma once

namespace server {

// A forward declaration is enough, since the functions only take a reference.
class Operations;

// What each feature offers. A new one is declared here and called in Operations::All.
void AddSignInOperations(Operations& operations);
void AddRecoveryOperations(Operations& operations);
void AddPostSignInOperations(Operations& operations);
void AddBanOperations(Operations& operations);
void AddProfileOperations(Operations& operations);
// The two writes registered here raise the default limit on the body's size.
void AddProfileDataOperations(Operations& operations);
// Granting an avatar is registered for operators only.
void AddAvatarOperations(Operations& operations);
void AddTitleDataOperations(Operations& operations);
void AddCatalogOperations(Operations& operations);
void AddCurrencyOperations(Operations& operations);
void AddInventoryOperations(Operations& operations);
void AddStoreOperations(Operations& operations);
void AddSpecialOfferOperations(Operations& operations);
void AddCraftingOperations(Operations& operations);
void AddFriendOperations(Operations& operations);
void AddLeaderboardOperations(Operations& operations);
void AddChatOperations(Operations& operations);
void AddNotificationOperations(Operations& operations);
void AddMatchmakingOperations(Operations& operations);
void AddClanOperations(Operations& operations);
void AddClanMemberOperations(Operations& operations);
void AddClanEconomyOperations(Operations& operations);
void AddClanTaskOperations(Operations& operations);
void AddRouletteOperations(Operations& operations);
void AddCalendarOperations(Operations& operations);
void AddAchievementOperations(Operations& operations);
void AddProfileTaskOperations(Operations& operations);
void AddBattlePassOperations(Operations& operations);
void AddBattlePassTaskOperations(Operations& operations);
void AddEventOperations(Operations& operations);

}  // namespace server
