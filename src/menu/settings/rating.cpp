/*
 * Chooses between the review prompt and the store page by a stored flag, which is set and saved
 * before the prompt is requested.
 */
#include "menu/settings/rating.h"

#include "core/player/player_manager.h"
#include "menu/model/rate_data.h"
#include "services/platform.h"

namespace menu {

void RateTheGame()
{
    RateData& rate = core::Player().GetRateData();
    if (rate.pressOnRateButton) return services::OpenLink(services::Links().storePage);
    rate = {.showFirstTime = true, .pressOnRateButton = true};
    core::Player().SaveRate();
    services::RequestReview();
}

}  // namespace menu
