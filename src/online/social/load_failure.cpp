/*
 * Marks the area as failed in either case, and adds the toast only when an error is given.
 */
#include "online/social/load_failure.h"

#include "core/popups/in_game_notification.h"

namespace online {

void ShowLoadFailure(const ui::LoadArea& area, const std::optional<vorn::VornError>& error)
{
    area.Failed();
    if (error) core::ShowToast(error->Message);
}

}  // namespace online
