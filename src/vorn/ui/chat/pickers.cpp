/*
 * Fills a popup with rows of records and hands the picked one to the caller's action. Show clears
 * the last pick and calls the subclass's Load, whose answer goes to Loaded, which spawns the rows
 * and gives each one OnSelect as its action. Switching a row on stores its record in SelectedItem,
 * and SelectItemHandler sends it and closes the popup.
 */
#include "vorn/ui/chat/pickers.h"

#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(StickerDrawer);
REGISTER_COMPONENT(SimpleItemDrawer);
REGISTER_COMPONENT(StickerScroller);
REGISTER_COMPONENT(SimpleItemScroller);
REGISTER_COMPONENT(SelectStickerPopup);
REGISTER_COMPONENT(SelectItemPopup);

template <class T>
void PickerRow<T>::OnBound()
{
    Toggle = this->Self().template As<ui::Toggle>();
    Toggle.OnValueChanged().Add({this, [this](bool on) {
                                     // Switching off is ignored, so moving from one row to another
                                     // reports just the new pick.
                                     if (on && Shown) SelectAction(*Shown);
                                 }});
}

template <class T>
void PickerRow<T>::Display(const T& record)
{
    Shown = record;
    const std::string sprite = AvatarUtils::GetSprite(record);
    icon.SetSprite(sprite.empty() ? SimpleIcon::UnknownSprite : sprite);
    // A row can be drawn again for another record, so it must not keep the old one's mark; the
    // listeners are not told, as this is no choice of the player's.
    Toggle.SetOnWithoutNotify(false);
}

template <class T>
void PickerRow<T>::Configure(base::Callback<const T&> selectAction, const ui::ToggleGroup& group)
{
    SelectAction = std::move(selectAction);
    Toggle.SetGroup(group);
}

template <class T, class Scroller>
void SelectPopup<T, Scroller>::Show(base::Callback<const T&> onSelect)
{
    SelectAction = std::move(onSelect);
    SelectedItem.reset();
    // The send button stays hidden until OnSelect has a record to send.
    sendButton.SetActive(false);
    scroller->HideAll();
    Load();
}

template <class T, class Scroller>
void SelectPopup<T, Scroller>::Loaded(const VornBaseResult& result, const std::vector<T>& records,
                                      const TemplatePath& row)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    // The pool is sized to the answer before the rows are spawned from it.
    scroller->SetPoolCount(static_cast<int>(records.size()));
    for (const engine::Object& spawned : scroller->Spawn(engine::Template::Load(row), records)) {
        if (const auto drawer = spawned.GetComponent<PickerRow<T>>())
            drawer->Configure({this, &SelectPopup::OnSelect}, group);
    }
}

template <class T, class Scroller>
void SelectPopup<T, Scroller>::OnSelect(const T& record)
{
    // Holds a copy of the record, so the pick does not depend on what its row shows later.
    SelectedItem = record;
    sendButton.SetActive(true);
}

template <class T, class Scroller>
void SelectPopup<T, Scroller>::SelectItemHandler()
{
    if (!SelectedItem) return;
    SelectAction(*SelectedItem);
    Self().SetActive(false);
}

void SelectStickerPopup::OnBound()
{
    Chat = &VornModule::Get<VornChatModule>();
    Templates = &VornScriptable::Get<ChatTemplates>();
}

void SelectStickerPopup::Load()
{
    Chat->GetStickersPack(Read([this](const VornGetStickersResult& result) {
        Loaded(result, result.Stickers, Templates->StickerSlot);
    }));
}

void SelectItemPopup::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
    Templates = &VornScriptable::Get<ChatTemplates>();
}

void SelectItemPopup::Load()
{
    VornInventory->GetInventory(Read([this](const VornGetInventoryResult& result) {
        Loaded(result, result.NonEquippedItems(), Templates->ItemSlot);
    }));
}

// The template bodies are in this .cpp, so each record type needs its instantiation here for other
// sources to link against it. A new kind of picker needs a PickerRow and a SelectPopup line.
template class PickerRow<ChatSticker>;
template class PickerRow<VornInventoryItem>;
template class SelectPopup<ChatSticker, StickerScroller>;
template class SelectPopup<VornInventoryItem, SimpleItemScroller>;

}  // namespace vorn
