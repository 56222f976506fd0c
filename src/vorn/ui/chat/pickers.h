#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/ui/scroll/preload_scroller.h"

/// The chat's pickers: the stickers, and the player's items, to send to a chat.
namespace vorn {

class IVornChat;
class IVornInventory;
struct ChatTemplates;

/// A row of a picker: the record's picture on a toggle of the picker's group. Switching it on
/// picks the record.
template <class T>
class PickerRow : public IScrollableItem<T> {
public:
    void Display(const T& record) override;
    void Configure(base::Callback<const T&> selectAction, const ui::ToggleGroup& group);

private:
    void OnBound() override;

    ui::Image icon;
    ui::Toggle Toggle;
    std::optional<T> Shown;
    base::Callback<const T&> SelectAction;

    SCENE_FIELDS(icon)
};

class StickerDrawer : public PickerRow<ChatSticker> {};
class SimpleItemDrawer : public PickerRow<VornInventoryItem> {};

class StickerScroller : public PreloadScroller<ChatSticker> {
    float DeltaToPreload() const override { return 0.75f; }
};
class SimpleItemScroller : public PreloadScroller<VornInventoryItem> {
    float DeltaToPreload() const override { return 0.75f; }
};

/// A picker popup: it loads its records, offers one row for each, and hands the pick to the action
/// that it was shown with when the player sends it. Its list waits for the records, says that
/// there are none only once the answer has, and that they could not be loaded when the read fails.
template <class T, class Scroller>
class SelectPopup : public engine::Component {
public:
    void Show(base::Callback<const T&> onSelect);
    void SelectItemHandler();
    void ClosePicker() { Self().SetActive(false); }
    const std::optional<T>& Selected() const { return SelectedItem; }

protected:
    /// Reads the records, answering the handler that Read gives.
    virtual void Load() = 0;
    /// The handler of the read that Show begins; the list waits for it. An answer that comes
    /// after the picker closed, or after it was shown again, is dropped.
    template <class Handler>
    auto Read(Handler&& handler)
    {
        return scroller->Area().Read(Requests(), std::forward<Handler>(handler));
    }
    /// Shows the loaded records with rows of the template, or the load's error.
    void Loaded(const VornBaseResult& result, const std::vector<T>& records,
                const TemplatePath& row);

    const ChatTemplates* Templates = nullptr;

private:
    void OnSelect(const T& record);

    engine::Ref<Scroller> scroller;
    engine::Object sendButton;
    ui::ToggleGroup group;
    base::Callback<const T&> SelectAction;
    std::optional<T> SelectedItem;

    SCENE_FIELDS(scroller, sendButton, group)
    SCENE_OPERATIONS(SelectItemHandler, ClosePicker)
};

/// The stickers of the chat module.
class SelectStickerPopup : public SelectPopup<ChatSticker, StickerScroller> {
private:
    void OnBound() override;
    void Load() override;

    IVornChat* Chat = nullptr;
};

/// The player's items that are not equipped.
class SelectItemPopup : public SelectPopup<VornInventoryItem, SimpleItemScroller> {
private:
    void OnBound() override;
    void Load() override;

    IVornInventory* VornInventory = nullptr;
};

}  // namespace vorn
