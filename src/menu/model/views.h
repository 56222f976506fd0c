#pragma once

#include "core/model/view_names.h"

/// The hub's tabs, bars, rewards, quests, profile, settings and the popups that it pushes.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define MENU_VIEWS(View) \
    View(Bottom_Bar_Main, 27) \
    View(Main_Race, 28) \
    View(Main_Garage, 29) \
    View(Main_Multiplayer, 30) \
    View(Main_Home, 31) \
    View(Main_Store, 32) \
    View(EnterChampionsPopup, 64) \
    View(WinLootBoxPopup, 81) \
    View(LootBoxDropInfoPopup, 87) \
    View(OpenLootBoxPopup, 88) \
    View(ClaimButtonPopup, 92) \
    View(SentToInvetoryButtonPopup, 93) \
    View(OpenNowButtonPopup, 94) \
    View(SpecialEventsClaimCarPopup, 100) \
    View(SpecialEventsWonAllCarsPopup, 101) \
    View(Background, 102) \
    View(AdOffer, 121) \
    View(DailyReward, 122) \
    View(RightBarQuest, 123) \
    View(Jobs, 124) \
    View(Settings, 125) \
    View(Profile, 126) \
    View(ChooseTeamScreen, 139) \
    View(LuckyWheelSpin, 141) \
    View(LuckyWheelContent, 142) \
    View(WinnerTournament, 143) \
    View(RatePopup, 144) \
    View(ChooseDataScreen, 149) \
    View(FuellPopup, 155) \
    View(JoinDiscordPopup, 156) \
    View(AdOfferPopup, 157) \
    View(ParkingPopup, 158) \
    View(CourierPromotionalPopup, 159) \
    View(DropInfoPopup, 161) \
    View(DoubleWithAdPopup, 163) \
    View(GameTimeRewardScreen, 166) \
    View(DoubleAdOfferPopup, 167)
// clang-format on

namespace menu::views {

DECLARE_VIEWS(MENU_VIEWS);

}  // namespace menu::views
