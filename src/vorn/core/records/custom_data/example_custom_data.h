#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/tooling/requests.h"

/// How a game declares custom data of its own: one record for each kind of custom data, which the
/// backend's entries name by class. The examples' developer scene reads them; the game does not.
namespace vorn {

NAMED_ENUM(SwordHand, ONE_HAND_WEPOAN, TWO_HAND_WEAPON);
NAMED_ENUM(BattlePassType, SIMPLE, PREMIUM);

struct PotionData : VornItemCustomData {
    int Health = 0;
    int Duration = 0;  ///< Seconds.

    DERIVED_RECORD_FIELDS(VornItemCustomData, Health, Duration)
};

struct ShieldData : VornItemCustomData {
    int Block = 0;
    int Armor = 0;
    int Bonus = 0;

    DERIVED_RECORD_FIELDS(VornItemCustomData, Block, Armor, Bonus)
};

struct SwordData : VornItemCustomData {
    std::string Command;
    int Attack = 0;
    float Speed = 0;
    int Bonus = 0;
    bool IsHeroic = false;
    SwordHand Hand = SwordHand::ONE_HAND_WEPOAN;

    DERIVED_RECORD_FIELDS(VornItemCustomData, Command, Attack, Speed, Bonus, IsHeroic, Hand)
};

struct BattlePassTestData : VornBattlePassCustomData {
    std::string SomeString;
    int SomeIntData = 0;
    float SomeFloatData = 0;
    BattlePassType Type = BattlePassType::SIMPLE;
    std::vector<int> TestList;

    DERIVED_RECORD_FIELDS(VornBattlePassCustomData, SomeString, SomeIntData, SomeFloatData, Type,
                          TestList)
};

struct CalendarData1 : VornCalendarCustomData {
    std::string TestString;
    std::string TestInt;

    DERIVED_RECORD_FIELDS(VornCalendarCustomData, TestString, TestInt)
};

struct CalendarData2 : VornCalendarCustomData {
    std::string TestFloat;
    std::string TestBool;

    DERIVED_RECORD_FIELDS(VornCalendarCustomData, TestFloat, TestBool)
};

struct CurrencyData1 : VornCurrencyPackCustomData {
    std::string SomeString;
    std::string SomeIntData;
    std::string SomeFloatData;
    std::vector<std::string> SomeList;

    DERIVED_RECORD_FIELDS(VornCurrencyPackCustomData, SomeString, SomeIntData, SomeFloatData,
                          SomeList)
};

struct CurrencyData2 : VornCurrencyPackCustomData {
    std::string SomeDescription;

    DERIVED_RECORD_FIELDS(VornCurrencyPackCustomData, SomeDescription)
};

struct EventCustomData1 : VornEventsCustomData {
    std::string ConnectedTournamentID;

    DERIVED_RECORD_FIELDS(VornEventsCustomData, ConnectedTournamentID)
};

struct EventCustomData2 : VornEventsCustomData {
    std::string AdditionalInfo;

    DERIVED_RECORD_FIELDS(VornEventsCustomData, AdditionalInfo)
};

struct NotificationData1 : VornNotificationCustomData {
    std::string TestString;
    std::string TestInt;

    DERIVED_RECORD_FIELDS(VornNotificationCustomData, TestString, TestInt)
};

struct NotificationData2 : VornNotificationCustomData {
    std::string TestString2;
    int TestBool = 0;

    DERIVED_RECORD_FIELDS(VornNotificationCustomData, TestString2, TestBool)
};

struct RecipeData1 : VornRecipeCustomData {
    std::string Description;

    DERIVED_RECORD_FIELDS(VornRecipeCustomData, Description)
};

struct RecipeData2 : VornRecipeCustomData {
    int SomeTestData = 0;

    DERIVED_RECORD_FIELDS(VornRecipeCustomData, SomeTestData)
};

struct StoreData1 : VornStoreCustomData {
    bool IsSpecial = false;
    std::string Tag;

    DERIVED_RECORD_FIELDS(VornStoreCustomData, IsSpecial, Tag)
};

struct StoreData2 : VornStoreCustomData {
    std::string Label;
    std::vector<std::string> SomeList;

    DERIVED_RECORD_FIELDS(VornStoreCustomData, Label, SomeList)
};

struct StoreItemData1 : VornStoreItemCustomData {
    bool IsSpecial = false;
    std::string Data;

    DERIVED_RECORD_FIELDS(VornStoreItemCustomData, IsSpecial, Data)
};

struct StoreItemData2 : VornStoreItemCustomData {
    int Rating = 0;
    float Width = 0;

    DERIVED_RECORD_FIELDS(VornStoreItemCustomData, Rating, Width)
};

struct TaskData1 : VornTaskCustomData {
    std::string TestString;
    std::string TestInt;

    DERIVED_RECORD_FIELDS(VornTaskCustomData, TestString, TestInt)
};

struct TaskData2 : VornTaskCustomData {
    std::string TestFloat;
    std::string TestBool;

    DERIVED_RECORD_FIELDS(VornTaskCustomData, TestFloat, TestBool)
};

struct TitleDataExample1 : TitleCustomData {
    bool ExtremeMode = false;
    std::string ActiveTasksPoolID;

    DERIVED_RECORD_FIELDS(TitleCustomData, ExtremeMode, ActiveTasksPoolID)
};

struct TitleDataExample2 : TitleCustomData {
    float PlayerMoveSpeed = 0;
    int AvailableTasksCount = 0;
    std::string ActiveBattlePassID;

    DERIVED_RECORD_FIELDS(TitleCustomData, PlayerMoveSpeed, AvailableTasksCount, ActiveBattlePassID)
};

struct TitleDataExample3 : TitleCustomData {
    std::vector<std::string> EnemyList;
    std::vector<int> AvaliableLevels;

    DERIVED_RECORD_FIELDS(TitleCustomData, EnemyList, AvaliableLevels)
};

/// The arguments of a game's own function for events.
struct FunctionEventRequestExample1 : ExecuteFunctionEventArgs {
    std::string TitleID;
    std::string TestInt;

    DERIVED_RECORD_FIELDS(ExecuteFunctionEventArgs, TitleID, TestInt)
};

struct FunctionEventRequestExample2 : ExecuteFunctionEventArgs {
    std::string Data;
    std::string TestFloat;

    DERIVED_RECORD_FIELDS(ExecuteFunctionEventArgs, Data, TestFloat)
};

/// The arguments of a game's own function for profiles.
struct FunctionRequestExample1 : ExecuteFunctionProfileArgs {
    std::string EventID;
    std::string TestInt;

    DERIVED_RECORD_FIELDS(ExecuteFunctionProfileArgs, EventID, TestInt)
};

struct FunctionRequestExample2 : ExecuteFunctionProfileArgs {
    std::string Data;
    std::string TestFloat;

    DERIVED_RECORD_FIELDS(ExecuteFunctionProfileArgs, Data, TestFloat)
};

}  // namespace vorn
