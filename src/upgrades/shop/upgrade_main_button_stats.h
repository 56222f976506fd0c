#pragma once

#include "core/buttons/brask_button.h"
#include "core/widgets/timer.h"

namespace upgrades {

/// What a group's button shows in one of its states.
class UpgradeMainButtonStats : public engine::Component {
public:
    void AsignAndShow(std::string_view title);
    /// Only the state of a pending order has a use for this; `time` is in minutes.
    virtual void AsignAndShowWithOrder(std::string_view /*title*/, double /*time*/,
                                       base::Callback<> /*finishOrder*/)
    {
    }

protected:
    /// Acts as a tap on the button that this state is part of.
    void PressOwner() { Self().Invoke("OnPressButtonClicked"); }

private:
    ui::Text titleText;

    SCENE_FIELDS(titleText)
};

/// The system is on its way.
class UpgradeMainButtonOrder : public UpgradeMainButtonStats {
public:
    void AsignAndShowWithOrder(std::string_view title, double time,
                               base::Callback<> finishOrder) override;

private:
    engine::Ref<core::Timer> timer;

    SCENE_FIELDS(timer)
};

/// The system is owned, but another of its kind is equipped.
class UpgradeMainButtonInstall : public UpgradeMainButtonStats {
    void OnEnable() override;

    engine::Ref<core::BraskButton> installButton;

    SCENE_FIELDS(installButton)
};

/// The system can be ordered.
class UpgradeMainButtonPlaceOrder : public UpgradeMainButtonStats {
    void OnEnable() override;

    engine::Ref<core::BraskButton> placeOrderButton;

    SCENE_FIELDS(placeOrderButton)
};

}  // namespace upgrades
