#pragma once

#include "core/model/view_names.h"
#include "engine/scene/component.h"

namespace core {

/// The base of the online screens, which have a registry of their own and make no sound.
class ViewComponenetNetwork : public engine::Component {
public:
    ViewNameType ViewName() const { return viewName; }
    bool IsActive() const;

    virtual void Show();
    virtual void Hide();
    /// Fills the screen. Runs before every show, while the screen may still be switched off.
    virtual void Init() {}

protected:
    ViewComponenetNetwork() = default;

    ViewCategoryType viewCategory = ViewCategoryType::None;
    ViewNameType viewName = core::views::None;

private:
    OPTIONAL_SCENE_FIELDS(viewCategory, viewName)
};

}  // namespace core
