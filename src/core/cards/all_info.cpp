/*
 * Fills the data sheet: a click on a category tab reaches AllInfo by index, which moves the mark
 * and rewrites a fixed pool of rows. The values come from the scene's CarValueSource, the icons
 * and the list of values from the loaded sheet. Init must run first, since it gives the tabs their
 * indices and handler.
 */
#include "core/cards/all_info.h"

#include "base/text.h"
#include "cars/model/values/car_data_to_display.h"
#include "core/cards/car_value_source.h"

namespace core {

REGISTER_COMPONENT(SelectInfoCategoryButton);
REGISTER_COMPONENT(AllInfoHolder);
REGISTER_COMPONENT(AllInfo);

namespace {

const CarValueSource& FindCarManager()
{
    // CarValueSource is not itself a component type, so the scan goes over all components and
    // tests each with a dynamic_cast. The first match wins, and a scene without one throws.
    for (const auto& component : engine::FindComponents<engine::Component>()) {
        if (const auto* source = dynamic_cast<CarValueSource*>(component.Get())) return *source;
    }
    throw base::ContentError("the scene of a data sheet needs a CarValueSource");
}

}  // namespace

void SelectInfoCategoryButton::SetData(cars::CarComponentType type, int indexButton,
                                       base::Callback<int> onClickHelper)
{
    SetOnClick(indexButton, std::move(onClickHelper));
    categoryText.SetText(base::ToUpper(base::EnumName(type)));
}

void AllInfoHolder::SetData(const ui::Sprite& iconSprite, std::string_view valueName,
                            std::string_view value, std::string_view unit)
{
    // "Power" with unit "HP" becomes "Power (HP)"; an empty unit leaves the name without brackets.
    valueNameText.SetText(unit.empty() ? valueName : fmt::format("{} ({})", valueName, unit));
    valueText.SetText(value);
    iconImage.SetSprite(iconSprite);
}

void AllInfoHolder::SetGearboxData(const ui::Sprite& iconSprite, std::string_view valueName)
{
    // The colon stays with the label: "1:95" gives valueStart 2, so "1:" and "95". Without a
    // colon, npos + 1 wraps to 0, which leaves the label empty and puts the whole text in the
    // value.
    const std::size_t valueStart = valueName.find(':') + 1;
    SetData(iconSprite, valueName.substr(0, valueStart), valueName.substr(valueStart), "");
}

void AllInfoHolder::SetPerformanceData(const ui::Sprite& iconSprite, const cars::LabelledText& data)
{
    SetData(iconSprite, data.label, data.text, "");
}

void AllInfo::Init()
{
    // Unmarks the old tab while cacheIndex still names it. The reset to kNone then keeps the
    // selection of tab 0 below from being ignored as a repeat.
    MarkCategory(false);
    cacheIndex = kNone;
    for (int i = 0; i < std::ssize(helperCategories); ++i) {
        const auto& [type, button] = helperCategories[i];
        // The index handed out is the position in helperCategories, which the click handler uses
        // to look the entry up again.
        button->SetData(type, i, {this, &AllInfo::OnSelectInfoCategoryButtonClicked});
    }
    OnSelectInfoCategoryButtonClicked(0);
}

void AllInfo::Show()
{
    ViewComponenet::Show();
    helperCategories.at(0).button->Show();
    scrollRect.SetPosition(0);
}

void AllInfo::Hide()
{
    ViewComponenet::Hide();
    MarkCategory(false);
}

void AllInfo::OnSelectInfoCategoryButtonClicked(int indexButton)
{
    if (indexButton == cacheIndex) return;
    // The order matters: MarkCategory works on cacheIndex, so the old tab is unmarked before the
    // index moves.
    MarkCategory(false);
    cacheIndex = indexButton;
    MarkCategory(true);
    ShowValues(helperCategories[cacheIndex].type);
}

void AllInfo::MarkCategory(bool selected)
{
    if (cacheIndex != kNone) helperCategories.at(cacheIndex).button->MarkSelected(selected);
}

void AllInfo::ShowValues(cars::CarComponentType category)
{
    const CarValueSource& car = FindCarManager();
    const auto& sheet = cars::CarDataToDisplay::Load();
    std::size_t used = 0;

    for (const cars::ValueType value : sheet.GetValueTypes(category, changeCar)) {
        // The pool does not grow; values beyond the number of holders are left out.
        if (used == allInfoHolders.size()) break;
        if (category != cars::CarComponentType::Performance) {
            const cars::DisplayedValue row = car.GetValue(value);
            // used advances only when a row is written. A performance value with an empty label is
            // skipped without leaving a gap.
            allInfoHolders[used++]->SetData(sheet.GetSpirte(value), row.label, row.ValueText(),
                                            row.unit);
        } else if (const auto run = car.GetCarPerformance(value); !run.label.empty()) {
            allInfoHolders[used++]->SetPerformanceData(sheet.GetSpirte(value), run);
        }
    }
    // Gear lines follow the category's ordinary values and share the same limit; all of them use
    // the Gearbox_Swap icon.
    if (category == cars::CarComponentType::Gearbox) {
        for (const std::string& gear : car.GearboxTopSpeedGear()) {
            if (used == allInfoHolders.size()) break;
            allInfoHolders[used++]->SetGearboxData(sheet.GetSpirte(cars::ValueType::Gearbox_Swap),
                                                   gear);
        }
    }
    for (std::size_t i = 0; i < allInfoHolders.size(); ++i) {
        // With 10 holders and used at 6, rows 0 to 5 are on and 6 to 9 are off, which hides rows
        // left from a longer category.
        allInfoHolders[i]->Self().SetActive(i < used);
    }
}

}  // namespace core
