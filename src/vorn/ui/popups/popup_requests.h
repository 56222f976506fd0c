#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "vorn/core/records/clan/clan_role.h"

namespace vorn {

/// A message with an OK button.
struct PopupRequest {
    std::string Title;
    std::string Body;
    base::Callback<> OnOkAction;  ///< May be empty.
};

/// A question answered yes or no.
struct YesOrNoPopupRequest {
    std::string Title;
    std::string Body;
    base::Callback<> OnYesAction;
    base::Callback<> OnNoAction;
};

/// A line of text to write or change.
struct EditTextPopupRequest {
    std::string Title;
    std::string InitialInput;
    base::Callback<const std::string&> SaveAction;
    base::Callback<> CancelAction;
};

/// The choice of a clan member's role.
struct ChangeRolePopupRequest {
    std::string CurrentRoleID;
    std::vector<ClanRoleInfo> Roles;
    base::Callback<const std::string&> SelectAction;  ///< Gets the chosen role's id.
    base::Callback<> CancelAction;
};

}  // namespace vorn
