/*
 * Shows loot boxes being opened, won or inspected. An opening runs through `Present`, which
 * dresses the popup, and `StartAnim`, which deals the cards and keeps the prizes until `Hide`
 * claims them. A box won in a race stops after `Present` until the player chooses to open it. The
 * drop list and the item description only inform and grant nothing.
 */
#include "menu/popups/loot_box_popups.h"

#include "base/number_format.h"
#include "base/table.h"
#include "core/model/drop_prize.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/time/tween.h"
#include "garage/loot/loot_box_cards.h"
#include "garage/loot/loot_box_manager.h"
#include "menu/model/views.h"

namespace menu {

REGISTER_COMPONENT(OpenLootBoxPopup);
REGISTER_COMPONENT(WinLootBoxPopup);
REGISTER_COMPONENT(LootBoxDropInfoPopup);
REGISTER_COMPONENT(DropPrizeInfo);

using core::ViewNameType;
using garage::LootBoxManager;
using garage::LootBoxType;

namespace {

/// Where the list of drops scrolls to when it opens, and in how many seconds.
constexpr std::pair<float, float> kScrollHint[] = {{1, 0.1f}, {0, 0.5f}};

std::string BoxTitle(LootBoxType type)
{
    return fmt::format("{} Loot Box", type);
}

void ShowButton(ViewNameType name, bool show)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Popup, name, show);
}

void ShowUnopenedChoices(bool show)
{
    ShowButton(menu::views::SentToInvetoryButtonPopup, show);
    ShowButton(menu::views::OpenNowButtonPopup, show);
}

}  // namespace

void OpenLootBoxPopup::OnEnable()
{
    BaseBraskPopup::OnEnable();
    claimButton->Listen(this, &OpenLootBoxPopup::OnBackButtonClicked);
}

void OpenLootBoxPopup::SetData(Prizes drawn, LootBoxType lootBoxType)
{
    Present(lootBoxType);
    StartAnim(std::move(drawn));
}

// Leaves the box closed and idle with the claim button hidden. `StartAnim` must come after it,
// since the "Idle" animation played here would otherwise replace "Open".
void OpenLootBoxPopup::Present(LootBoxType lootBoxType)
{
    lootBoxImages->AsignImages(lootBoxType);
    titleText.SetText(BoxTitle(lootBoxType));
    Self().Set("rarity", static_cast<int>(lootBoxType));
    ShowButton(menu::views::ClaimButtonPopup, false);
    Show();
    lootBoxAnim.Play("Idle");
}

// Stores the prizes before dealing them, so closing the popup in the middle of the animation still
// claims them. There must be a holder for each prize, as `at` throws beyond the last one.
void OpenLootBoxPopup::StartAnim(Prizes drawn)
{
    prizes = std::move(drawn);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        holders.at(i)->SetData(prizes[i].icon,
                               base::FormatGroupedOrZero(prizes[i].GrantedAmount()));
    }
    // The animator gets the count before "Open" starts; three prizes give 3.0.
    lootBoxAnim.SetParameter("CardCount", static_cast<float>(prizes.size()));
    lootBoxAnim.Play("Open");
}

void OpenLootBoxPopup::Hide()
{
    BaseBraskPopup::Hide();
    // The list is emptied before `Claim` runs, so a second `Hide` finds nothing to grant. A won
    // box that was never opened has no prizes either and simply stays in the inventory.
    if (!prizes.empty()) LootBoxManager::Required().Claim(std::exchange(prizes, {}));
}

void WinLootBoxPopup::OnEnable()
{
    OpenLootBoxPopup::OnEnable();
    openLootBoxButton->Listen(this, &WinLootBoxPopup::OnOpenLootBoxButtonClicked);
}

void WinLootBoxPopup::SetData(LootBoxType wonType)
{
    boxType = wonType;
    Present(boxType);
    ShowUnopenedChoices(true);
}

// Turns the stored box into drawn prizes: it leaves the inventory, the two choices disappear, and
// the draw waits in the base class to be claimed.
void WinLootBoxPopup::OnOpenLootBoxButtonClicked()
{
    --core::Player().GetProfile().inventory.LootBoxes(boxType);
    ShowUnopenedChoices(false);
    StartAnim(LootBoxManager::Required().OpenLootBox(boxType));
}

void LootBoxDropInfoPopup::SetData(const garage::LootBoxDrop::Tiers& rows, LootBoxType lootBoxType)
{
    // Hides the tiers listed for an earlier box, which might be absent from this one.
    for (const auto& category : categories)
        category->Self().SetActive(false);
    for (int place = 0; const auto& row : rows) {
        garage::LootBoxPrizesCategory& category = *categories.at(base::Index(row.lootBoxType));
        // Tiers appear in the order of `rows`, not of the enum: the first row gets sibling index 0
        // whatever its type.
        category.Self().SetSiblingIndex(place++);
        category.SetData(base::FormatGeneral(row.percentage), row.prizes, row.percentage);
    }
    const int count = LootBoxManager::Required().GetNumberOfPrizes(lootBoxType);
    itemsNumberText.SetText(fmt::format("{} random {} drop", count, count == 1 ? "item" : "items"));
    titleText.SetText(BoxTitle(lootBoxType));
    Show();
    StartRoutine(HintAtScrolling());
}

// Runs to position 1 in 0.1 seconds, then back to 0 in 0.5, to show that the list moves. Each leg
// starts from wherever the list is at that moment.
engine::Routine LootBoxDropInfoPopup::HintAtScrolling()
{
    for (const auto& [to, seconds] : kScrollHint) {
        const auto scroll = [this, from = scrollRect.GetPosition(), to = to](float share) {
            scrollRect.SetPosition(std::lerp(from, to, share));
        };
        const engine::Tween move = engine::Tween::Run(seconds, {WhileEnabled(), scroll});
        // Without this wait both legs would pull at the list at once.
        co_await move.Finished();
    }
}

void DropPrizeInfo::SetData(core::DropPrize dropPrize)
{
    // Read from disk on the first call only and shared by later ones.
    static const base::Table descriptions = base::LoadTable("data/menu/prize_descriptions.csv");
    for (const base::TableRow& row : descriptions) {
        if (row.Get<core::DropPrize>("prize") != dropPrize) continue;
        const auto paragraphs = row.Get<std::vector<std::string>>("paragraphs");
        // Indents each paragraph by two spaces and parts them with a blank line: "A" and "B"
        // become "  A", an empty line and "  B".
        questionText.SetText(fmt::format("  {}", fmt::join(paragraphs, "\n\n  ")));
        Self().Set("title", row.Text("title"));
    }
    Self().Set("picture", fmt::format("Prizes/{}", dropPrize));
    Show();
}

}  // namespace menu
