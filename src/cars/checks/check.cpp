/*
 * Compares a price with the player's balance in one currency, and answers a shortfall with a sound
 * and a toast.
 */
#include "cars/checks/check.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"

namespace cars {

bool Check::CheckCurrency(core::BuyType buyType, float amount)
{
    return amount <= core::Player().GetProfile().Balance(buyType);
}

bool Check::RequireCurrency(core::BuyType buyType, float amount)
{
    if (CheckCurrency(buyType, amount)) return true;
    using enum core::InGameNotificationType;
    core::Audio().PlaySFX(core::SFXType::Error);
    // Any type other than Coins gets the second toast.
    core::ShowToast(buyType == core::BuyType::Coins ? Not_Enough_Coins : Not_Enoguh_Brask_Coins);
    return false;
}

}  // namespace cars
