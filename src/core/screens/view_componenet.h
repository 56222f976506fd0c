#pragma once

#include <string_view>

#include "core/model/sfx_type.h"
#include "core/model/view_names.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"

namespace core {

/// The base of every screen, popup, bar and overlay. One with a category is an animated view; one
/// without is simply switched on and off, in silence.
class ViewComponenet : public engine::Component {
public:
    ViewNameType ViewName() const { return viewName; }
    bool IsActive() const;
    /// Shown and not on its way out: a hidden view counts as active until it has faded out.
    bool IsOpen() const;

    /// These two play no sound, and their preset stays on the view for later shows and hides.
    virtual void Show(std::string_view animCategory, std::string_view anim);
    virtual void Hide(std::string_view animCategory, std::string_view anim);
    virtual void Show();
    virtual void Hide();

    /// Fills the screen. Runs before every show, while the screen may still be switched off.
    virtual void Init() {}
    virtual void OnBackButtonClicked() { Hide(); }

protected:
    ViewComponenet() = default;

    ViewCategoryType viewCategory = ViewCategoryType::None;
    ViewNameType viewName = core::views::None;
    SFXType soundTypeIn = SFXType::None;
    SFXType soundTypeOut = SFXType::None;

private:
    /// The screen's own object, if that is a view.
    ui::View OwnView() const;
    void ShowHideWithSound(bool show);

    OPTIONAL_SCENE_FIELDS(viewCategory, viewName, soundTypeIn, soundTypeOut)
    SCENE_OPERATIONS(OnBackButtonClicked)
};

}  // namespace core
