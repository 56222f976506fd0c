#include "cars/checks/check.h"

#include "core/player/player_manager.h"

namespace cars {

bool Check::CheckCurrency(core::BuyType buyType, float amount)
{
    core::PlayerManager& player = core::Player();
    return amount <=
           (buyType == core::BuyType::Coins ? player.CoinsAmonut() : player.BraskCoinsAmonut());
}

}  // namespace cars
