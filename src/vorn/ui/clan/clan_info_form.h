#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "vorn/core/records/clan/clan_entity.h"

namespace vorn {

class ClanAvatarDrawer;
class IClan;
class IProfile;

/// Any clan, with the button that joins it when it is open or asks to when it is not; the
/// player's own clan has neither.
class ClanInfoForm : public engine::Component {
public:
    /// After a successful join.
    base::Callback<> OnJoin;

    void Display(const ClanEntity& clanEntity);
    void SendJoinRequest();
    void JoinHandler();
    /// The close button of the popup that shows the form.
    void Close() { Self().SetActive(false); }

private:
    void OnBound() override;

    ui::Text displayName;
    ui::Text members;
    ui::Text level;
    ui::Text description;
    engine::Object requestButton;
    engine::Object joinButton;
    engine::Ref<ClanAvatarDrawer> avatar;
    IClan* Clan = nullptr;
    IProfile* Profile = nullptr;
    ClanEntity ShownClan;

    SCENE_FIELDS(displayName, members, level, description, requestButton, joinButton, avatar)
    SCENE_OPERATIONS(SendJoinRequest, JoinHandler, Close)
};

}  // namespace vorn
