#pragma once

#include "engine/scene/component.h"

namespace core {

/// A pedal: reports every frame a value that rises from 0 to 1 while its control is held.
class BraskControllerButton : public engine::Component {
public:
    void AddListener(base::Callback<float> handler) { action.Add(std::move(handler)); }
    void RemoveListener(const base::Callback<float>& handler) { action.Remove(handler); }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void Release();

    float increaseValue = 1;  ///< Rise for each second.
    float input = 0;
    bool isPressing = false;
    base::Event<float> action;

    OPTIONAL_SCENE_FIELDS(increaseValue)
};

}  // namespace core
