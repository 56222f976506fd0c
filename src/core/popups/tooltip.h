#pragma once

#include <string>

#include "core/abstract_singleton.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace core {

/// A few words that hang below the pointer.
class Tooltip : public ViewComponenet {
public:
    void SetText(std::string_view content, std::string_view header);

private:
    void OnUpdate() override;

    ui::Text headerText;
    ui::Text contentText;
    int characterWrapLimit = 0;  ///< A longer text is wrapped.

    SCENE_FIELDS(headerText, contentText, characterWrapLimit)
};

/// Holds the scene's tooltip.
class TooltipManager : public AbstractSingleton<TooltipManager> {
public:
    void ShowToolTip(std::string_view content, std::string_view header);
    void HideToolTip();

private:
    engine::Ref<Tooltip> tooltip;

    SCENE_FIELDS(tooltip)
};

/// Shows the tooltip while its control is pressed and, with `showOnEnter`, pointed at.
class TooltipTrigger : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void SetShowing(bool show);

    std::string header;
    std::string content;
    bool showOnEnter = false;
    bool showing = false;

    SCENE_FIELDS(content)
    OPTIONAL_SCENE_FIELDS(header, showOnEnter)
};

}  // namespace core
