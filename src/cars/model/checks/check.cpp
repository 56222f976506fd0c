/*
 * Compares a price with the player's balance and turns the result into a verdict, leaving it to
 * the caller to show a refusal.
 */
#include "cars/model/checks/check.h"

#include "core/model/currency.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"

namespace cars {

bool Check::CheckCurrency(core::BuyType buyType, float amount)
{
    return amount <= core::Player().GetProfile().Balance(buyType);
}

core::Verdict Check::RequireCurrency(core::BuyType buyType, float amount)
{
    if (CheckCurrency(buyType, amount)) return core::Verdict::Allow();
    using enum core::InGameNotificationType;
    // Any type other than Coins is refused with the second notice.
    return core::Verdict::Refuse(buyType == core::BuyType::Coins ? Not_Enough_Coins
                                                                 : Not_Enoguh_Brask_Coins);
}

}  // namespace cars
