/*
 * Looks up a view's show and hide animations by their full name in a constant table, returning a
 * copy of the pair.
 */
#include "engine/ui/view_preset.h"

#include <utility>

namespace ui {

namespace {

// Values run seconds, scale, moveX, moveY, and those left out keep their defaults. "Slide/Top"
// thus spells out scale 1 and moveX 0 to reach moveY.
constexpr std::pair<std::string_view, ViewPreset> kPresets[] = {
    {"None", {}},
    {"Fade/Simple", {{0.18f}, {0.1f}}},
    {"Fade/Popup", {{0.16f}, {0.1f}}},
    {"Fade/Slow", {{0.5f}, {0.35f}}},
    {"Scale/SimpleSlow", {{0.35f, 0.94f}, {0.2f, 0.94f}}},
    {"Scale/Punch", {{0.2f, 1.7f}, {0.15f, 0.8f}}},
    {"Slide/CardLeft", {{0.25f, 0.9f, -0.5f}, {0.28f, 0.9f, -0.5f}}},
    {"Slide/CardRight", {{0.25f, 0.9f, 0.5f}, {0.28f, 0.9f, 0.5f}}},
    {"Slide/Left", {{0.22f, 1, -0.08f}, {0.12f, 1, -0.08f}}},
    {"Slide/Right", {{0.22f, 1, 0.08f}, {0.12f, 1, 0.08f}}},
    {"Slide/Top", {{0.22f, 1, 0, -0.08f}, {0.12f, 1, 0, -0.08f}}},
    {"Slide/Bottom", {{0.22f, 1, 0, 0.08f}, {0.12f, 1, 0, 0.08f}}},
};

}  // namespace

std::optional<ViewPreset> FindViewPreset(std::string_view name)
{
    for (const auto& [presetName, preset] : kPresets) {
        if (presetName == name) return preset;
    }
    // Differs from "None", which is found and takes zero seconds.
    return std::nullopt;
}

}  // namespace ui
