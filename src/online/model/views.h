#pragma once

#include "core/model/view_names.h"

/// The online screens: sign-in, social, parties and the multiplayer race.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define ONLINE_VIEWS(View) \
    View(LoginForm, 97) \
    View(RegisterForm, 98) \
    View(FailedToConnectRealtimePopup, 104) \
    View(QuickRaceMultiplayer, 105) \
    View(LeaveQuickRaceMpPopup, 106) \
    View(Chat, 112) \
    View(Leaderboards, 113) \
    View(Friends, 114) \
    View(RightBar, 115) \
    View(UserInfoPopup, 116) \
    View(SocialPrivate, 117) \
    View(StickersPopup, 120) \
    View(ChatRules, 127) \
    View(ConnectPopup, 128) \
    View(JoinFriendParty, 132) \
    View(RightBarMpFriends, 133) \
    View(MpFriends, 134) \
    View(CreateFriendParty, 135) \
    View(InviteFriendsMp, 136) \
    View(ConnectToRealtimePopup, 137) \
    View(DeleteAccountPopup, 148)
// clang-format on

namespace online::views {

DECLARE_VIEWS(ONLINE_VIEWS);

}  // namespace online::views
