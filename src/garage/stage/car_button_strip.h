#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/buttons/car_buttons.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace garage {

/// A scrolling row of cars, one of which is marked.
class CarButtonStrip : public engine::Component {
public:
    /// Removes every button.
    void Clear();
    /// Adds a button at the end. Its note is a few words or, after a currency's picture, a price.
    core::CarButtons& Add(const std::string& carName, const std::string& note,
                          const ui::Sprite& noteSprite = {});
    void SetNote(int index, const std::string& note);

    void MarkSelected(int index);
    int SelectedButton() const { return selectedButton; }
    void ScrollToSelected() const;

private:
    static constexpr int kNone = -1;

    engine::Template carButtonsTemplate;
    ui::ScrollView scrollRect;
    std::vector<engine::Ref<core::CarButtons>> carButtonsList;
    int selectedButton = kNone;

    SCENE_FIELDS(carButtonsTemplate, scrollRect)
};

}  // namespace garage
