/*
 * Shows the wheel's engines as a paged table. The screen turns a page number into a range of
 * positions and passes it to the info holder, which fills one row for each position. Rows are
 * created on demand and reused between pages, and those left over are switched off. The number of
 * pages comes from the buttons placed in the scene, not from the number of engines, so the last
 * page takes whatever remains.
 */
#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_overview.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/values/get_car_values.h"
#include "core/buttons/index_buttons.h"
#include "core/screens/view_componenet.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "upgrades/engines/info_engine_popup.h"
#include "upgrades/model/part_component_data.h"

namespace menu {

using cars::CarComponentType;

namespace {

// Page 0 covers positions 0 to 21 and page 1 covers 22 to 43, unless one of them is the last.
constexpr int kEnginesOnPage = 22;  ///< The last page also takes those that are left over.

std::string WithUnit(float value, cars::ValueType type)
{
    // Value and unit are taken from the same conversion, so the number always matches the unit
    // printed after it.
    const cars::DisplayedValue shown = cars::GetCarValues::GetValue(value, "", type);
    return fmt::format("{} {}", base::FormatGeneral(shown.value), shown.unit);
}

/// The nine cells of an engine's row.
std::vector<std::string> InfoTexts(const cars::EngineSwap& engine, float chance)
{
    // An engine with no installed system is listed as naturally aspirated instead of under the
    // name None.
    const bool natural = engine.systemInstall == CarComponentType::None;
    // The order of this list is the order of the cells, so a new figure has to match the columns
    // of the row template.
    return {std::string(base::EnumName(engine.engineName)),
            base::FormatFixed(chance, 2) + "%",
            WithUnit(engine.power, cars::ValueType::Power),
            WithUnit(engine.size, cars::ValueType::EngineSize),
            std::to_string(engine.cylindres),
            std::string(natural ? "Natural Aspiration" : base::EnumName(engine.systemInstall)),
            std::string(upgrades::InfoEnginePopup::ConvertEngineType(engine.engineType)),
            base::FormatGeneral(engine.RPM),
            base::FormatGeneral(engine.inertia)};
}

}  // namespace

/// The table of the wheel's engines; it lives on its list.
class EngineWheelInfoHolder : public engine::Component {
public:
    /// Lists the engines from position `first` up to but excluding `end`.
    void SetData(int first, int end)
    {
        const auto list = Self().As<ui::ScrollView>();
        // Adds just the rows that are missing; a page shorter than the one before creates none.
        while (std::ssize(helpers) < end - first) {
            helpers.push_back(rowTemplate.Instantiate(list.Content()));
        }
        // The position advances only when a row is filled. With 22 rows and the range 44 to 50,
        // the first six rows are filled and the other sixteen are hidden.
        for (int position = first; const engine::Object& row : helpers) {
            row.SetActive(position < end);
            if (position < end) Fill(row, position++);
        }
        // Rows are reused, so without this a new page would open at the old scroll position.
        list.SetPosition(0);
    }

private:
    static void Fill(const engine::Object& row, int position)
    {
        const auto [engine, chance] =
            cars::LoadEngineOverview().GetEngineSwapForLuckyWheelInfo(position);
        row.Set("picture", upgrades::PartComponentData::Get().GetSprite(engine.engineName));
        row.Set("infoTexts", InfoTexts(engine, chance));
    }

    engine::Template rowTemplate;
    // Grows to the longest page shown so far and is not shrunk.
    std::vector<engine::Object> helpers;

    SCENE_FIELDS(rowTemplate)
};

/// Every engine on the wheel with its chance and figures, a page at a time.
class LuckyWheelContentScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        // The buttons learn their page numbers here, before SelectPage marks the first one.
        for (int page = 0; page < PageCount(); ++page) {
            paginationButtons[page]->SetData(page, {this, &LuckyWheelContentScreen::SelectPage});
        }
        SelectPage(0);
    }

private:
    void OnEnable() override
    {
        leftArrowButton->AddListener({WhileEnabled(), [this] { TurnPages(-1); }});
        rightArrowButton->AddListener({WhileEnabled(), [this] { TurnPages(1); }});
    }

    int PageCount() const { return static_cast<int>(paginationButtons.size()); }
    // Adding the page count keeps the left side from going negative, as % would keep the sign: of
    // three pages, one step back from 0 gives (0 - 1 + 3) % 3 = 2. At least one page button is
    // required, since the count is also the divisor.
    void TurnPages(int step) { SelectPage((currentPage + step + PageCount()) % PageCount()); }

    void SelectPage(int page)
    {
        currentPage = page;
        for (int i = 0; i < PageCount(); ++i) {
            paginationButtons[i]->ChangeTextColor(i == page);
            // The button of the current page is locked, so pressing it cannot reload the same
            // page.
            paginationButtons[i]->MakeInteractable(i != page);
        }
        const int first = page * kEnginesOnPage;
        const bool last = page == PageCount() - 1;
        // With three buttons and 70 engines, the last page runs from 44 up to 70 and lists 26 rows
        // instead of 22.
        info->SetData(first,
                      last ? cars::LoadEngineOverview().EngineCount() : first + kEnginesOnPage);
    }

    engine::Ref<EngineWheelInfoHolder> info;
    std::vector<engine::Ref<core::ButtonSelectRaceProperties>> paginationButtons;
    engine::Ref<core::BraskButton> leftArrowButton;
    engine::Ref<core::BraskButton> rightArrowButton;
    int currentPage = 0;

    SCENE_FIELDS(info, paginationButtons, leftArrowButton, rightArrowButton)
};

REGISTER_COMPONENT(EngineWheelInfoHolder);
REGISTER_COMPONENT(LuckyWheelContentScreen);

}  // namespace menu
