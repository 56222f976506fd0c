/*
 * Finds the boxes that a car's nose enters by testing its straight path over a physics step, not
 * just its end points. Sweep only records hits in a list shared by all cars; DeliverEntries later
 * sorts them by moment and notifies the cars.
 */
#include "cars/scene/trigger_volume.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/node.h"

namespace cars {
namespace {

struct Entry {
    double moment = 0;  ///< As a share of the step.
    engine::Object car;
    engine::Object volume;
};

std::vector<TriggerVolume*> enabledVolumes;
std::vector<Entry> entries;

/// How far along a path it enters a box that it started outside of.
std::optional<double> EntryShare(glm::dvec2 from, glm::dvec2 to, glm::dvec2 low, glm::dvec2 high)
{
    // The path is inside the box while it is between the bounds on both axes, so the latest entry
    // and the earliest exit are kept. Going from x = -1 to 3 past a box from 0 to 1 gives shares
    // of 0.25 and 0.5.
    double enter = 0;
    double leave = 1;
    for (const int axis : {0, 1}) {
        const double travel = to[axis] - from[axis];
        // Without travel on this axis the division below would be by zero; the path is then
        // between these bounds for the whole step or not at all.
        if (travel == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return std::nullopt;
            continue;
        }
        const double atLow = (low[axis] - from[axis]) / travel;
        const double atHigh = (high[axis] - from[axis]) / travel;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
    // A share of 0 means it started inside or on the edge. A step ending exactly on the edge
    // counts with share 1, and the next one, starting there, doesn't count again.
    return enter > 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(TriggerVolume);

std::string TriggerVolume::TagOf(const engine::Object& object)
{
    const auto volume = object.GetComponent<TriggerVolume>();
    return volume ? volume->tag : std::string();
}

void TriggerVolume::Sweep(const engine::Object& car, glm::dvec2 from, glm::dvec2 to)
{
    for (const TriggerVolume* volume : enabledVolumes) {
        const glm::vec3 position = engine::Node(volume->Self()).Position();
        const glm::dvec2 centre(position.x, position.z);
        const glm::dvec2 reach(volume->width / 2, volume->depth / 2);
        if (const auto moment = EntryShare(from, to, centre - reach, centre + reach)) {
            entries.push_back({*moment, car, volume->Self()});
        }
    }
}

void TriggerVolume::DeliverEntries()
{
    // The list is emptied before anything is sent, so handlers can't disturb the loop and a second
    // call in the same step finds nothing to deliver.
    auto due = std::exchange(entries, {});
    std::ranges::stable_sort(due, {}, &Entry::moment);
    for (const Entry& entry : due) {
        entry.car.SendTriggerEnter(entry.volume);
    }
}

void TriggerVolume::OnEnable()
{
    enabledVolumes.push_back(this);
}

void TriggerVolume::OnDisable()
{
    // The list holds plain pointers, so a volume must leave it before it goes away.
    std::erase(enabledVolumes, this);
}

}  // namespace cars
