#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/ui/load_area.h"
#include "vorn/ui/popups/popup_requests.h"

namespace vorn {

struct ChatMessage;
struct ChatSticker;
struct RewardObject;
struct VornError;
struct VornInventoryItem;

/// How a view of the package tells that a read for its content failed. Unset, it is
/// PopupViewer::ShowLoadError; a screen of the game that embeds the view gives its own way
/// (online::ShowLoadFailure, the toast), which marks the area failed as well.
using LoadErrorAction = base::Callback<const ui::LoadArea&, const std::optional<VornError>&>;

/// The one way to show a popup of the package, also from the game's own online screens. It holds
/// nothing: make one where it is needed. Each popup is a single window, so a second request for
/// the same popup takes over the one on screen.
class PopupViewer {
public:
    void ShowSimplePopup(PopupRequest request) const;
    void ShowYesNoPopup(YesOrNoPopupRequest request) const;
    void ShowEditTextPopup(EditTextPopupRequest request) const;
    void ShowChangeRolePopup(ChangeRolePopupRequest request) const;
    /// A backend call failed: "Error" over the error's message, as plain text.
    void ShowFabError(const VornError& error) const;
    void ShowStackError(const VornError& error) const { ShowFabError(error); }
    /// A read for `area` failed: the error as ShowFabError tells it, and behind it, in the
    /// content's place, the line that it could not be loaded.
    void ShowLoadError(const ui::LoadArea& area, const std::optional<VornError>& error) const;
    /// The same, or `told` where a screen of the game gave one.
    void ShowLoadError(const LoadErrorAction& told, const ui::LoadArea& area,
                       const std::optional<VornError>& error) const;
    /// Covers the windows with a spinner until HideLoadingPopup, which the caller makes in its
    /// completion callback, on success and on failure alike.
    void ShowLoadingPopup() const;
    void HideLoadingPopup() const;
    void ShowRewardPopup(const RewardObject& reward) const;
    void ShowItemPopup(const std::string& itemID, const std::string& title,
                       base::Callback<> onOk) const;

    /// One chat message with its actions; `onModify` hears of an edit or a delete.
    void ShowMessagePopup(const ChatMessage& message,
                          base::Callback<const ChatMessage&> onModify) const;
    void ShowStickersPopup(base::Callback<const ChatSticker&> onSelect) const;
    void ShowItemsPopup(base::Callback<const VornInventoryItem&> onSelect) const;
    /// Another player's card; nothing for an empty id or the player's own.
    void ShowUserInfo(const std::string& profileID) const;
    /// Loads the clan, then shows its card, from which the player may join it or ask to; nothing
    /// for an empty id or a clan that does not load.
    void ShowClanInfo(const std::string& clanID) const;
    static bool HasClanInfo();
};

}  // namespace vorn
