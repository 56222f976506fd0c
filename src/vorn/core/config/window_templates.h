/*
 * Groups template paths into one struct per asset, so that a feature loads only its own group.
 * VornScriptable::Get reads the asset on first request and then keeps handing out the same const
 * instance, so later edits to the asset are not seen by a running program. Each struct names its
 * fields a second time in RECORD_FIELDS, and a new template needs both the member and the entry
 * there. The paths start empty, and nothing here checks that they lead to a template.
 */
#pragma once

#include <string>

#include "base/record.h"
#include "vorn/core/config/vorn_scriptable.h"

/// One asset for each feature, naming the templates from which it makes its windows and rows.
namespace vorn {

/// The resource path of a template.
using TemplatePath = std::string;

struct AchievementsTemplates : VornScriptable {
    // The last part of each path here matches the name of its struct. The two are not tied
    // together in code, so moving or renaming an asset means changing this text as well.
    static constexpr char ResourcePath[] = "Scriptable/AchievementsTemplates";

    // TemplatePath and SpritePath are both plain std::string, so the compiler does not notice when
    // a picture's path is used in place of a template's.
    TemplatePath AchievementsWindow;
    TemplatePath AchievementsSlot;

    RECORD_FIELDS(AchievementsWindow, AchievementsSlot)
};

// Covers only the forms; how a sign-in behaves, such as AutoLogin, is set in AuthData, a separate
// asset.
struct AuthTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/AuthTemplates";

    TemplatePath LoginForm;
    TemplatePath RegisterForm;
    TemplatePath RecoveryForm;
    TemplatePath Background;

    RECORD_FIELDS(LoginForm, RegisterForm, RecoveryForm, Background)
};

struct BattlePassTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/BattlePassTemplates";

    TemplatePath BattlePassFrame;
    TemplatePath BattlePassWindow;
    TemplatePath RewardDrawer;
    TemplatePath LevelDrawer;
    TemplatePath TicketSlot;
    // ProfileTasksTemplates has a TaskSlot of its own. The two paths are independent, so changing
    // one leaves the other as it is.
    TemplatePath TaskSlot;
    TemplatePath BankSlot;

    RECORD_FIELDS(BattlePassFrame, BattlePassWindow, RewardDrawer, LevelDrawer, TicketSlot,
                  TaskSlot, BankSlot)
};

struct CalendarTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/CalendarTemplates";

    TemplatePath CalendarWindow;
    TemplatePath CalendarTitle;
    TemplatePath CalendarSlot;

    RECORD_FIELDS(CalendarWindow, CalendarTitle, CalendarSlot)
};

struct ChatTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/ChatTemplates";

    TemplatePath ChatWindow;
    TemplatePath SimpleChatMessage;
    TemplatePath BubbleChatMessage;
    TemplatePath ClanChatMessage;
    TemplatePath SimpleChatView;
    TemplatePath StickerSlot;
    TemplatePath ItemSlot;
    TemplatePath DialogSlot;

    RECORD_FIELDS(ChatWindow, SimpleChatMessage, BubbleChatMessage, ClanChatMessage, SimpleChatView,
                  StickerSlot, ItemSlot, DialogSlot)
};

struct ClanTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/ClanTemplates";

    TemplatePath WindowLoader;
    TemplatePath ClanInviteResult;
    TemplatePath ClanRequestedUser;
    TemplatePath ClanMember;
    TemplatePath ClanTask;
    TemplatePath ColorButton;

    RECORD_FIELDS(WindowLoader, ClanInviteResult, ClanRequestedUser, ClanMember, ClanTask,
                  ColorButton)
};

struct CommonTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/CommonTemplates";

    TemplatePath Canvas;
    TemplatePath BaseTab;
    TemplatePath IconsPanel;
    // StoreTemplates has a PurchaseButton too, so code must choose the struct it means; a new path
    // here does not reach the store's.
    TemplatePath PurchaseButton;
    TemplatePath SimpleIcon;
    TemplatePath GameContext;

    RECORD_FIELDS(Canvas, BaseTab, IconsPanel, PurchaseButton, SimpleIcon, GameContext)
};

struct CraftTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/CraftTemplates";

    TemplatePath CraftWindow;
    TemplatePath DependencySlot;
    TemplatePath RecipeSlot;

    RECORD_FIELDS(CraftWindow, DependencySlot, RecipeSlot)
};

struct CurrencyTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/CurrencyTemplates";

    TemplatePath CurrencyPanel;
    TemplatePath CurrencyItem;
    TemplatePath CurrenciesPacks;
    // Currencies and packs have separate templates here, although their pictures come from one
    // table, CurrencyIcons.
    TemplatePath CurrencyPackItem;
    TemplatePath CurrencySlot;

    RECORD_FIELDS(CurrencyPanel, CurrencyItem, CurrenciesPacks, CurrencyPackItem, CurrencySlot)
};

// An event's pictures are not among these paths: AvatarUtils takes both its icon and its
// background from EventsIcons by the event's ID.
struct EventsTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/EventsTemplates";

    TemplatePath EventWindow;
    TemplatePath EventSlot;

    RECORD_FIELDS(EventWindow, EventSlot)
};

struct FriendsTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/FriendsTemplates";

    TemplatePath FriendsWindow;
    TemplatePath FriendUI;
    TemplatePath SharedFriendUI;
    TemplatePath RequestedFriendUI;
    TemplatePath DialogUI;

    RECORD_FIELDS(FriendsWindow, FriendUI, SharedFriendUI, RequestedFriendUI, DialogUI)
};

struct InventoryTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/InventoryTemplates";

    TemplatePath Inventory;
    TemplatePath InventorySlot;
    TemplatePath ItemInfo;
    TemplatePath CategoryTab;

    RECORD_FIELDS(Inventory, InventorySlot, ItemInfo, CategoryTab)
};

struct LeaderboardTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/LeaderboardTemplates";

    TemplatePath LeaderboardsWindow;
    TemplatePath LeaderboardUser;
    TemplatePath LeaderboardClan;

    RECORD_FIELDS(LeaderboardsWindow, LeaderboardUser, LeaderboardClan)
};

// The type and its path are spelt "Lootbox" but the members "LootBox", so mind the capital when
// adding to either.
struct LootboxTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/LootboxTemplates";

    TemplatePath LootBoxes;
    TemplatePath LootBoxSlot;
    TemplatePath LootBoxResult;

    RECORD_FIELDS(LootBoxes, LootBoxSlot, LootBoxResult)
};

struct MatchmakingTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/MatchmakingTemplates";

    TemplatePath MatchmakingWindow;
    TemplatePath MatchmakingQueue;
    TemplatePath WaitOpponentWindow;
    TemplatePath DuelPreview;
    TemplatePath SinglePreview;
    TemplatePath TeamPreview;
    TemplatePath SinglePlayer;
    TemplatePath TeamLayer;

    RECORD_FIELDS(MatchmakingWindow, MatchmakingQueue, WaitOpponentWindow, DuelPreview,
                  SinglePreview, TeamPreview, SinglePlayer, TeamLayer)
};

struct NotificationTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/NotificationTemplates";

    TemplatePath NotificationWindow;
    // EditorData also has a NotificationTitle, but that one is a colour and this one a path.
    TemplatePath NotificationTitle;

    RECORD_FIELDS(NotificationWindow, NotificationTitle)
};

// RECORD_FIELDS repeats the members in the same order, so a forgotten entry shows when the two
// lists are compared. ItemPopup and ItemsPopup differ by one letter and share a type, so a mix-up
// still compiles.
struct PopupTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/PopupTemplates";

    TemplatePath SimplePopup;
    TemplatePath YesNoPopup;
    TemplatePath EditTextPopup;
    TemplatePath ChangeRolePopup;
    TemplatePath UserInfoForm;
    TemplatePath ClanInfoForm;
    TemplatePath LoadingPopup;
    TemplatePath RewardPopup;
    TemplatePath ItemPopup;
    TemplatePath MessagePopup;
    TemplatePath StickersPopup;
    TemplatePath ItemsPopup;

    RECORD_FIELDS(SimplePopup, YesNoPopup, EditTextPopup, ChangeRolePopup, UserInfoForm,
                  ClanInfoForm, LoadingPopup, RewardPopup, ItemPopup, MessagePopup, StickersPopup,
                  ItemsPopup)
};

// The picture for DefaultAvatar and the timing of online updates belong to ProfileConfigData, not
// to this asset.
struct ProfileTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/ProfileTemplates";

    TemplatePath ProfileIcon;
    TemplatePath AccountForm;
    TemplatePath AvatarState;

    RECORD_FIELDS(ProfileIcon, AccountForm, AvatarState)
};

struct ProfileTasksTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/ProfileTasksTemplates";

    TemplatePath ProfileTasksWindow;
    TemplatePath TaskSlot;

    RECORD_FIELDS(ProfileTasksWindow, TaskSlot)
};

// A position's picture is looked up in ItemsIcons by the position's ID, so the slot template does
// not have to name one.
struct RouletteTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/RouletteTemplates";

    TemplatePath RouletteWindow;
    TemplatePath RouletteSlot;

    RECORD_FIELDS(RouletteWindow, RouletteSlot)
};

struct StoreTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/StoreTemplates";

    TemplatePath StoreWindows;
    TemplatePath StoreTitle;
    // A path, not to be confused with the record VornStoreItem, whose picture comes from
    // StoreIcons by ItemID.
    TemplatePath StoreItem;
    TemplatePath PurchaseButton;
    TemplatePath SpecialOfferFrame;
    TemplatePath SpecialOfferWindow;

    RECORD_FIELDS(StoreWindows, StoreTitle, StoreItem, PurchaseButton, SpecialOfferFrame,
                  SpecialOfferWindow)
};

struct TournamentTemplates : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/TournamentTemplates";

    // The empty list declares a record without fields, like its siblings in all else. Requesting
    // it through Get still loads its asset, which must therefore exist although it supplies no
    // path.
    RECORD_FIELDS()
};

}  // namespace vorn
