#pragma once

#include "core/model/sfx_type.h"
#include "core/screens/holder_info.h"
#include "engine/ui/button.h"

namespace core {

/// The component on every button of the kit: a click runs its handlers, then plays its sound.
class BraskButton : public HolderInfo {
public:
    /// For a screen's OnEnable: the handler stays until that screen is next disabled.
    template <class Screen, class Base>
    void Listen(Screen* screen, void (Base::*handler)())
    {
        AddListener({screen->WhileEnabled(), [screen, handler] { (screen->*handler)(); }});
    }

    /// The same handler added twice runs twice.
    void AddListener(base::Callback<> handler) { action.Add(std::move(handler)); }
    /// Removes the latest handler that was added as the same `{target, method}`.
    void RemoveListener(const base::Callback<>& handler) { action.Remove(handler); }
    void RemoveAllListener() { action.Clear(); }

    virtual void OnClick();
    void PlayButtonSound() const;

    void MakeInteractable(bool interactable) { Button().SetInteractable(interactable); }
    bool IsInteractable() const { return Button().IsInteractable(); }

    /// The control itself, for its pointer events.
    ui::Button Button() const { return Self().As<ui::Button>(); }

protected:
    void OnEnable() override;

    SFXType soundType = SFXType::None;

private:
    base::Event<> action;

    OPTIONAL_SCENE_FIELDS(soundType)
};

}  // namespace core
