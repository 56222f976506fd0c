#include "core/popups/base_brask_popup.h"
#include "core/popups/in_game_notification.h"
#include "core/popups/loading_interface.h"
#include "menu/hub/main_manager.h"
#include "online/account/auth_controller.h"
#include "online/model/cloud_schedule.h"
#include "vorn/modules/profile/profile_module.h"

namespace online {

/// Asks a player who has reached for an online feature to sign in.
class ConnectPopup : public core::BaseBraskPopup {
    void OnActionButtonClicked() override { AuthController::Required().OnLoginButtonPress(); }
};

/// Deletes the account and all that the backend holds of it. The device's save stays.
class DeleteAccountPopup : public core::BaseBraskPopup {
    void OnActionButtonClicked() override
    {
        menu::Hub().loadingInterface->Show(core::LoadingInterface::Type::DeleteAccount);
        vorn::VornModule::Get<vorn::VornProfileModule>().DeleteAccount(
            {this, &DeleteAccountPopup::OnDeleted});
    }

    void OnDeleted(const vorn::VornBaseResult& result)
    {
        menu::Hub().loadingInterface->Self().SetActive(false);
        if (!result.IsSuccess) return core::ShowToast(result.Error->Message);
        // Signing out also forgets the saved credential.
        AuthController::Required().LogOutAfterDeleteAccount();
        core::ShowToast("Your account has been successfully deleted!");
        ForgetCountedWins();
        Hide();
    }
};

REGISTER_COMPONENT(ConnectPopup);
REGISTER_COMPONENT(DeleteAccountPopup);

}  // namespace online
