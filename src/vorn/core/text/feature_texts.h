#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "vorn/core/records/common/int_filter.h"
#include "vorn/core/records/common/period.h"

/// The sentences that the package's windows show. A countdown reads "End in 2 Days 05:14:09" and
/// stops at zero; each takes its date in the time that the backend sends it in.
namespace vorn {

struct CalendarInstance;
struct CalendarPosition;

namespace UIUtils {
inline constexpr char ALL_MENU_TITLE[] = "All";
}

namespace AchievementsTXTHandler {
std::string GetLockText(int level, IntFilter filter);
}

namespace AuthTXTHandler {
inline constexpr char ErrorTitle[] = "Error";
inline constexpr char InvalidInputs[] = "Invalid inputs";
inline constexpr char PasswordsDiffer[] = "Passwords are not the same";
inline constexpr char SuccessTitle[] = "Success";
inline constexpr char RegistrationTitle[] = "Registration Complete";
inline constexpr char RegistrationBody[] = "You are registered successfully";
std::string GetRecoveryMessage(std::string_view mail);
}  // namespace AuthTXTHandler

namespace BattlePassTXTHandler {
std::string GetBankSlotTitle(int index);
}

namespace BattlePassUtils {
std::string GetFrameTimeLabel(base::DateTime endDateUtc);
std::string GetRewardLimitLabel(base::DateTime endDateLocal);
}  // namespace BattlePassUtils

namespace CalendarTXTHandler {
std::string GetPositionText(const CalendarPosition& position);
std::string GetNotification(const CalendarInstance& calendar);
}  // namespace CalendarTXTHandler

namespace EventsUtils {
std::string GetEndDateNotification(base::DateTime endDateUtc);
std::string GetNextDateNotification(base::DateTime nextDateUtc);
}  // namespace EventsUtils

namespace ItemTXTHandler {
std::string GetUpgradeTitle(int nextLevelIndex, bool isMax);
}

namespace LeaderboardTXTHandler {
std::string GetVersionText(int version);
std::string GetNextResetNotification(base::DateTime resetDateUtc);
}  // namespace LeaderboardTXTHandler

namespace ProfileTXTHandler {
std::string GetAvatarLockText(int level);
/// "Last seen 1d ago", in the largest unit that fits; empty under a minute.
std::string GetLastOnlineNotification(base::TimeSpan span);
}  // namespace ProfileTXTHandler

namespace StoreTXTHandler {
inline constexpr char PurchaseTitle[] = "Success Purchase";
inline constexpr char PurchaseBody[] = "Congratulations! you have successfully purchased an item.";
std::string GetLimitationNotification(DatePeriod period, int left);
std::string GetNextResetLimitNotification(base::DateTime resetDateLocal, DatePeriod period);
/// The time left of a special offer, without a prefix: "2 Days 01:00:00".
std::string GetOfferTimeLeft(base::TimeSpan left);
}  // namespace StoreTXTHandler

namespace TasksTXTHandler {
std::string GetLockText(int level, IntFilter filter);
std::string GetNextResetDateNotification(base::DateTime resetDateLocal);
std::string GetNextResetUTCDateNotification(base::DateTime resetDateUtc);
}  // namespace TasksTXTHandler

namespace TournamnetTXTHandler {
std::string GetPlaceText(int position);
}

}  // namespace vorn
