// The lights and neon screens: lists of pictures that the car throws onto the ground.

#include "cars/design/asign_design.h"
#include "upgrades/paint/design_screen.h"

namespace upgrades {

using cars::AsignDesign;

/// One sticker of a list.
class StickerButton : public core::BraskButton {
public:
    const engine::Object& SelectedObj() const { return selectedObj; }

private:
    engine::Object selectedObj;

    SCENE_FIELDS(selectedObj)
};

/// A tapped sticker is only a preview, and is dropped on closing unless it has been equipped.
class StickerScreen : public DesignScreen {
protected:
    void Open() override
    {
        LookFrom(ViewPoint::Usual);
        // A saved index may lie outside the list: with 8 stickers, -1 becomes 0 and 12 becomes 7.
        // The list needs at least one sticker, because std::clamp requires the upper bound not to
        // be below the lower one.
        const int saved = std::clamp<int>(SavedSticker(), 0, std::ssize(stickerButtons) - 1);
        Select(saved);
        ScrollTo(scrollRect, stickerButtons[saved]->Self());
    }

    virtual int SavedSticker() const = 0;
    virtual void SaveSticker(int index) = 0;
    // Puts a sticker on the car without recording it; Select calls this for every choice, the one
    // made on opening included.
    virtual void Preview(int index) = 0;

private:
    void OnEnable() override
    {
        equipButton->Listen(this, &StickerScreen::OnEquipButtonClicked);
        for (int index = 0; index < std::ssize(stickerButtons); ++index) {
            stickerButtons[index]->AddListener({WhileEnabled(), [this, index] { Select(index); }});
        }
    }

    void Select(int index)
    {
        // The old mark is cleared before the new one is set. In the other order, choosing the same
        // index again, as equipping does, would leave nothing marked.
        stickerButtons[currentSticker]->SelectedObj().SetActive(false);
        stickerButtons[index]->SelectedObj().SetActive(true);
        currentSticker = index;
        // Only one of the two shows. If the saved index was clamped on opening, the sticker shown
        // differs from the saved one, so it is offered for equipping.
        equipButton->Self().SetActive(index != SavedSticker());
        equippedButton.SetActive(index == SavedSticker());
        Preview(index);
    }

    void OnEquipButtonClicked()
    {
        SaveSticker(currentSticker);
        // Nothing new is chosen, but the saved index has changed: this swaps the equip button for
        // the equipped sign and lets the neon screen bring up its picker.
        Select(currentSticker);
    }

    engine::Ref<core::BraskButton> equipButton;
    engine::Object equippedButton;
    ui::ScrollView scrollRect;
    std::vector<engine::Ref<StickerButton>> stickerButtons;
    int currentSticker = 0;

    SCENE_FIELDS(equipButton, equippedButton, scrollRect, stickerButtons)
};

// The projector is switched on once the base class has put the saved sticker in place, and
// switched off on closing after that sticker has been put back.
class LightsScreen : public StickerScreen {
    void Open() override
    {
        StickerScreen::Open();
        Painter().CarDesignRenderer().lights.SetActive(true);
    }

    void UndoPreview() override
    {
        Preview(SavedSticker());
        Painter().CarDesignRenderer().lights.SetActive(false);
    }

    int SavedSticker() const override { return Owned().GetLightsSticker(); }
    void SaveSticker(int index) override { Owned().SetLightsStcker(index); }
    void Preview(int index) override { Painter().AsignLightsSticker(index); }
};

/// One neon style takes the player's colour, which can be picked once that style is equipped.
class NeonScreen : public StickerScreen {
    int SavedSticker() const override { return Owned().GetNeonIndex(); }
    void SaveSticker(int index) override { Owned().SetNeonIndex(index); }
    // Puts back both the style and its colour, and hides the neon again if the saved style is
    // none.
    void UndoPreview() override { Painter().AsignNeon(SavedSticker(), Owned().GetNeonColor()); }

    void Preview(int index) override
    {
        Painter().AsignNeon(index, Owned().GetNeonColor());
        // Both conditions matter: while the coloured style is only previewed the picker stays
        // hidden, and equipping it runs this again with the indexes equal. Any other style also
        // cuts the picker's ties to this screen.
        if (index == AsignDesign::kColoredNeon && index == SavedSticker()) {
            AsignColorPicker(Owned().GetNeonColor());
        } else {
            HideColorPicker();
        }
    }

    void OnChangeColor(base::Color color) override
    {
        // Only the colour changes, so the style and its visibility stay as Preview left them. The
        // base screen writes the save when the picker is let go.
        Painter().AsignNeonColor(ColorText(color));
        Owned().SetNeonColor(ColorText(color));
    }
};

REGISTER_COMPONENT(StickerButton);
REGISTER_COMPONENT(StickerScreen);
REGISTER_COMPONENT(LightsScreen);
REGISTER_COMPONENT(NeonScreen);

}  // namespace upgrades
