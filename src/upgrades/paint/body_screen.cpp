/*
 * Lets the player try, buy, equip and recolour body materials. A click on a swatch changes the
 * selection and the painted car, then AsignRightButtons redraws the swatches, the action button
 * and the colour picker from the selection and the owned car. Equipping and buying save the player
 * and go through the same redraw. Ownership and price are worked out afresh on each use rather
 * than kept here.
 */
#include "core/buttons/buy_buttons.h"
#include "core/player/player_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/material_data.h"
#include "upgrades/paint/design_screen.h"

namespace upgrades {

using cars::MaterialType;

/// The swatch of one body material.
class BodyMaterialButton : public core::BraskButton {
public:
    void SetData(const MaterialData::Helper& material, bool owned, bool selected) const
    {
        materialImage.SetSprite(fmt::format("Swatches/{}", base::EnumName(material.type)));
        nameText.SetText(material.title);
        ownedObj.SetActive(owned);
        selectedObj.SetActive(selected);
    }

private:
    ui::Image materialImage;
    ui::Text nameText;
    engine::Object ownedObj;
    engine::Object selectedObj;

    SCENE_FIELDS(materialImage, nameText, ownedObj, selectedObj)
};

/// Previews, sells and equips body materials, and recolours the equipped one.
class BodyScreen : public TwoColorScreen {
    void OnEnable() override
    {
        TwoColorScreen::OnEnable();
        buyButton->Listen(this, &BodyScreen::OnBuyButtonClicked);
        equipButton->Listen(this, &BodyScreen::OnEquipButtonClicked);
        for (const MaterialData::Helper& material : MaterialData::Get().materialData) {
            ButtonOf(material.type).AddListener({WhileEnabled(), [this, type = material.type] {
                                                     OnMaterialButtonClicked(type);
                                                 }});
        }
    }

    void Open() override
    {
        // Goes through the click handler so that the preview and the buttons are set in one way.
        // This needs a selection other than the equipped type, or the early return there would
        // skip both.
        OnMaterialButtonClicked(Owned().GetEquippedMaterialType());
        ScrollTo(scrollRect, ButtonOf(selectedButton).Self());
    }

    void UndoPreview() override
    {
        // Lets the next Open select the equipped material again instead of meeting that early
        // return.
        selectedButton = MaterialType::None;
        Painter().AsignBodyMaterial();
    }

    BodyMaterialButton& ButtonOf(MaterialType type) const
    {
        // The enum value is the index, so the scene's list must follow the order of the enum; at()
        // throws past its end.
        return *helpers.at(static_cast<size_t>(type));
    }

    static bool IsOwned(MaterialType type)
    {
        // The equipped material counts as owned even if CheckIfMaterialExist does not find it, so
        // it is not put up for sale.
        return type == Owned().GetEquippedMaterialType() || Owned().CheckIfMaterialExist(type);
    }

    OptionPrice Price() const
    {
        return BodyMaterialPrice(selectedButton, Owned().GetBoughtValue());
    }

    void OnMaterialButtonClicked(MaterialType materialType)
    {
        if (materialType == selectedButton) return;
        selectedButton = materialType;
        if (IsOwned(materialType)) {
            Painter().ChangeBoughtBodyMaterial(materialType);
        } else {
            Painter().ChangeMaterial(materialType);
        }
        AsignRightButtons();
    }

    /// Brings the swatches, the action button and the picker into line with the selection.
    void AsignRightButtons()
    {
        for (const MaterialData::Helper& material : MaterialData::Get().materialData) {
            ButtonOf(material.type)
                .SetData(material, IsOwned(material.type), material.type == selectedButton);
        }
        const bool equipped = selectedButton == Owned().GetEquippedMaterialType();
        const bool bought = IsOwned(selectedButton);
        // Equipped implies bought, so exactly one of these three is active.
        equippedButton.SetActive(equipped);
        equipButton->Self().SetActive(bought && !equipped);
        buyButton->Self().SetActive(!bought);
        buyButton->SetData(Price().currency, Price().amount);

        const cars::CarDesignData paint = Owned().GetBodyDesign();
        // A colour is editable only with a property to apply it to. Two colours and one property
        // give 1: the picker opens on the first colour, without the pair of buttons. Materials
        // that are not equipped give 0, because colour edits go to the equipped one.
        const size_t colors = equipped ? std::min(paint.colors.size(), paint.properties.size()) : 0;
        ShowColorButtons(colors > 1);
        if (colors == 0) return HideColorPicker();
        SelectColor(0);
    }

    std::string SavedColor(int index) const override
    {
        return Owned().GetBodyDesign().colors.at(index);
    }

    void OnChangeColor(base::Color color) override
    {
        // selectedColor picks both the property and the stored colour, which keeps the painted car
        // and the owned one in step.
        Painter().ChangeMaterialColor(color, Owned().GetBodyDesign().properties.at(selectedColor));
        Owned().ChangeBodyColor(ColorText(color), selectedColor);
    }

    void OnEquipButtonClicked()
    {
        Owned().EquipNewBodyMaterial(selectedButton);
        core::Player().Save({"Cars"});
        AsignRightButtons();
    }

    void OnBuyButtonClicked()
    {
        // Charges the same Price() that the button shows; a failed payment stops before the
        // material is added.
        if (!CustomisationScene::Required().TryPay(Price())) return;
        Painter().AdNewBodyMaterial(selectedButton);
        core::Player().Save({"Cars", "Profile"});
        AsignRightButtons();
    }

    engine::Object equippedButton;
    engine::Ref<core::BraskButton> equipButton;
    engine::Ref<core::BuyButton> buyButton;
    ui::ScrollView scrollRect;
    std::vector<engine::Ref<BodyMaterialButton>> helpers;  ///< Indexed by MaterialType.
    MaterialType selectedButton = MaterialType::None;

    SCENE_FIELDS(equippedButton, equipButton, buyButton, scrollRect, helpers)
};

REGISTER_COMPONENT(BodyMaterialButton);
REGISTER_COMPONENT(BodyScreen);

}  // namespace upgrades
