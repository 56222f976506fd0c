/*
 * Declares a button that is set up once, by binding or by the first Display, and can then be given
 * a new price and action at will. A press reads the stored fields, so it reports the latest
 * Display.
 */
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorn {

struct CurrencyIcons;
struct VornPrice;

/// A price in one currency on a button; a press reports that currency and amount.
class PurchaseButton : public engine::Component {
public:
    using PressAction = base::Callback<const std::string&, int>;

    void Init();
    virtual void Display(const std::string& code, int value, PressAction onPress);
    virtual void Display(const VornPrice& price, PressAction onPress);
    // Button is assigned in Init, so this needs the component to be bound or displayed first.
    void SetActivity(bool active) const { Button.SetInteractable(active); }

    const std::string& Code() const { return code; }
    int Value() const { return value; }

private:
    void OnBound() override { Init(); }
    void OnClick() const { OnPress(code, value); }

    ui::Image currencyIcon;
    ui::Text currencyValue;
    PressAction OnPress;
    std::string code;
    int value = 0;
    ui::Button Button;
    // Borrowed from the configuration in Init, not owned.
    const CurrencyIcons* Icons = nullptr;
    bool isInited = false;

    SCENE_FIELDS(currencyIcon, currencyValue)
};

}  // namespace vorn
