#include "engine/ui/load_area.h"

#include <array>
#include <string>

namespace ui {

namespace {

constexpr char kProperty[] = "loadState";

/// The names that the kit's QML reads; "" is an area that no window drives.
constexpr std::array<const char*, 4> kNames{"waiting", "shown", "empty", "failed"};

}  // namespace

bool LoadArea::CanLoad() const
{
    return *this && Has(kProperty);
}

LoadState LoadArea::State() const
{
    if (!CanLoad()) return LoadState::Shown;
    const auto name = Get<std::string>(kProperty);
    for (std::size_t state = 0; state < kNames.size(); ++state) {
        if (name == kNames[state]) return static_cast<LoadState>(state);
    }
    return LoadState::Shown;
}

void LoadArea::SetState(LoadState state) const
{
    if (CanLoad()) Set(kProperty, std::string(kNames[static_cast<std::size_t>(state)]));
}

}  // namespace ui
