#pragma once

#include "core/model/view_names.h"
#include "engine/scene/component.h"

namespace core {

/// A small part of a screen that shows and hides: as the view that it names or, without a
/// category, by switching its own object.
class HolderInfo : public engine::Component {
public:
    void Show();
    void Hide();
    bool IsActive() const;

protected:
    ViewCategoryType category = ViewCategoryType::None;
    ViewNameType viewName = core::views::None;

private:
    OPTIONAL_SCENE_FIELDS(category, viewName)
};

}  // namespace core
