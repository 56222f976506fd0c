#pragma once

#include <array>

#include "core/abstract_singleton.h"
#include "engine/ui/animation.h"

namespace race {

/// Plays the race's prepared sequences: the kicks of a shift, and all that slows or stops time.
class Effects : public core::AbstractSingleton<Effects> {
public:
    NESTED_ENUM(EffectType, FrezeTime, LateShift, Shift);

    void PlayEffect(EffectType type) const { effects.at(base::Index(type)).Play(); }
    void StopEffect(EffectType type) const { effects.at(base::Index(type)).Stop(); }
    bool IsEffectPlaying(EffectType type) const
    {
        return effects.at(base::Index(type)).IsPlaying();
    }

    /// Stops time for a hint, or lets it go on.
    void PlayFreezeEffect(bool freezeIn) const;
    void PlayFreezeFinal() const { freezeFinal.Play(); }
    void PauseGame() const { pause.Play(); }
    void UnPauseGame() const { unPause.Play(); }

private:
    void SetTimeScale(float scale) { engine::time::SetScale(scale); }

    std::array<ui::Feedback, 3> effects;
    std::array<ui::Feedback, 2> freeze;  ///< In, out.
    ui::Feedback freezeFinal;
    ui::Feedback pause;
    ui::Feedback unPause;

    SCENE_FIELDS(effects, freeze, freezeFinal, pause, unPause)
    SCENE_OPERATIONS(SetTimeScale)
};

}  // namespace race
