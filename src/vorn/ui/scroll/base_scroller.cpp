/*
 * Shows a short list by reusing the rows it already has and making only those it lacks; a subclass
 * or a listener fills each row by its index.
 */
#include "vorn/ui/scroll/base_scroller.h"

#include <algorithm>

#include "engine/ui/load_area.h"
#include "engine/ui/scroll_view.h"

namespace vorn {

REGISTER_COMPONENT(BaseScroller);

engine::Object BaseScroller::Root() const
{
    // The kit's scroll views call themselves `root` inside, which a field of that name finds too.
    if (root && root != Self()) return root;
    if (Self().Has("container")) return Self().As<ui::ScrollView>().Content();
    return Self();
}

void BaseScroller::SpawnItems(const engine::Template& rowTemplate, int count)
{
    itemTemplate = rowTemplate;
    Self().As<ui::LoadArea>().Answered(count == 0);
    // Hides everything first, since Resize leaves rows past the count as they are.
    Clear();
    Resize(count);
}

void BaseScroller::Clear()
{
    for (const engine::Object& row : allItems)
        row.SetActive(false);
}

void BaseScroller::Resize(int newCount)
{
    const int made = static_cast<int>(allItems.size());
    // With 5 rows made, a count of 3 redraws rows 0 to 2; a count of 7 redraws all 5 and makes 2
    // more.
    for (int i = 0; i < std::min(made, newCount); ++i) {
        allItems[i].SetActive(true);
        OnItemSpawn(allItems[i], i);
    }
    for (int i = made; i < newCount; ++i) {
        allItems.push_back(itemTemplate.Instantiate(Root()));
        allItems.back().SetActive(true);
        OnItemSpawn(allItems.back(), i);
    }
}

}  // namespace vorn
