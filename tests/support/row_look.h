#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/driver.h"
#include "vorn/ui/scroll/preload_scroller.h"

/// Shows whether a pooled row keeps something of the record it drew before. A row's Display must
/// set every look it draws, or a row that scrolls around shows a mix of two records.
///
///     EXPECT_THAT(support::RecycledRowFaults<Entry>(*this, rowTemplate, ann, bob), IsEmpty());
namespace support {

/// What a player sees of an item and of the shown items inside it: visibility, opacity, texts,
/// colours, pictures, icons, fills, toggles and whether it takes presses, keyed by the item's
/// place in the tree ("0/2 text"). Of a hidden item, only that it is hidden.
std::map<std::string, std::string> LookOf(const engine::Object& item);

/// Each look in which `reused` differs from `fresh`, as "PLACE PROPERTY: reused | fresh". A hidden
/// item that only one of them has, as a spare icon of a pool, is no difference.
std::vector<std::string> LookDifferences(const engine::Object& reused, const engine::Object& fresh);

/// Draws `first` and then `second` into one row, and `second` alone into a new row of the same
/// template, under `parent` (the window when none is given), and gives how the two rows differ.
/// `draw` shows a record in a row; by default that is the row's IScrollableItem<T>.
template <class T>
std::vector<std::string> RecycledRowFaults(
    Driver& driver, const engine::Template& row, const T& first, const T& second,
    std::function<void(const engine::Object&, const T&)> draw = {}, engine::Object parent = {})
{
    if (!draw) {
        draw = [](const engine::Object& shown, const T& record) {
            shown.GetComponent<vorn::IScrollableItem<T>>()->Display(record);
        };
    }
    if (!parent) parent = engine::scenes::PersistentRoot();
    const engine::Object reused = row.Instantiate(parent);
    const engine::Object fresh = row.Instantiate(parent);
    draw(reused, first);
    driver.RunFrames();
    draw(reused, second);
    draw(fresh, second);
    driver.RunFrames();
    std::vector<std::string> faults = LookDifferences(reused, fresh);
    reused.Destroy();
    fresh.Destroy();
    return faults;
}

/// Each shown row of a pooled list on the stage that looks otherwise than a new row drawn from the
/// record that its list gives it, as "LIST row N: PLACE PROPERTY: shown | new"; a shown row to
/// which its list gives no record is one too. A checked or selected row is left out: the player's
/// choice is no part of its record. It plays a frame or two, so that the new rows settle, and names
/// only what still differs when it looks a second time.
std::vector<std::string> ShownRowFaults(Driver& driver);

/// Each shown pooled list that shows its empty text while it holds records, as "LIST: N records".
std::vector<std::string> EmptyListFaults();

/// The shown places of content read from the server (ui::LoadArea) that still wait for an answer.
std::vector<std::string> WaitingAreas();

}  // namespace support
