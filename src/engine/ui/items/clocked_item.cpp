/*
 * Advances an item each frame while it is clocked. Tick never returns by itself, so its life hangs
 * on the ties of `ticks`.
 */
#include "engine/ui/items/clocked_item.h"

#include "engine/time/time.h"

namespace ui {

void ClockedItem::SetClocked(bool on)
{
    if (clocked == on) return;
    clocked = on;
    ticks.DropTies();
    if (on) engine::StartRoutine(&ticks, Tick());
}

engine::Routine ClockedItem::Tick()
{
    while (true) {
        co_await engine::NextFrame();
        Advance(engine::time::Delta(), engine::time::RealDelta());
    }
}

}  // namespace ui
