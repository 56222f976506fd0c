#pragma once

#include <vector>

#include "cars/model/values/get_car_values.h"
#include "core/buttons/index_buttons.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/scroll_view.h"

namespace core {

/// A tab of the data sheet.
class SelectInfoCategoryButton : public BraskButtonIndexEvent {
public:
    void SetData(cars::CarComponentType type, int indexButton, base::Callback<int> onClickHelper);
    void MarkSelected(bool selected) { selectedObj.SetActive(selected); }

private:
    ui::Text categoryText;
    engine::Object selectedObj;

    SCENE_FIELDS(categoryText, selectedObj)
};

/// A row of the data sheet.
class AllInfoHolder : public engine::Component {
public:
    void SetData(const ui::Sprite& iconSprite, std::string_view valueName, std::string_view value,
                 std::string_view unit);
    /// `valueName` holds the label and the value, on either side of a colon.
    void SetGearboxData(const ui::Sprite& iconSprite, std::string_view valueName);
    void SetPerformanceData(const ui::Sprite& iconSprite, const cars::LabelledText& data);

private:
    ui::Text valueText;
    ui::Text valueNameText;
    ui::Image iconImage;

    SCENE_FIELDS(valueText, valueNameText, iconImage)
};

/// The data sheet: every value of the car on show, one category at a time.
class AllInfo : public ViewComponenet {
public:
    struct HelperCategory {
        cars::CarComponentType type{};
        engine::Ref<SelectInfoCategoryButton> button;

        RECORD_FIELDS(type, button)
    };

    using ViewComponenet::Hide;
    using ViewComponenet::Show;

    void Init() override;
    void Show() override;
    void Hide() override;

private:
    static constexpr int kNone = -1;

    void OnSelectInfoCategoryButtonClicked(int indexButton);
    void MarkCategory(bool selected);
    void ShowValues(cars::CarComponentType category);

    ui::ScrollView scrollRect;
    std::vector<HelperCategory> helperCategories;
    std::vector<engine::Ref<AllInfoHolder>> allInfoHolders;
    bool changeCar = false;  ///< In the garage, where the car has a race record; not at the dealer.
    int cacheIndex = kNone;

    SCENE_FIELDS(scrollRect, helperCategories, allInfoHolders, changeCar)
};

}  // namespace core
