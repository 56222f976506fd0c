#pragma once

#include "engine/scene/component.h"
#include "vorn/core/records/clan/clan_entity.h"

namespace vorn {

/// The component of the clan-info popup: one clan, as the clan windows' info form shows it.
class IClanInfoView : public engine::Component {
public:
    virtual void Display(const ClanEntity& clanEntity) = 0;
};

}  // namespace vorn
