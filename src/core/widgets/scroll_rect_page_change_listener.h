#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/scroll_view.h"

namespace core {

/// Follows which page of a horizontal scroll view the player has scrolled to.
class ScrollRectPageChangeListener : public engine::Component {
public:
    /// The last page and the new one. Not raised for a page that MoveToPage goes to.
    base::Event<int, int> onPageChange;

    /// Measures the pages and begins to listen; runs by itself when the pager starts.
    void GetPageWidth();
    void MoveToPage(int page);
    int GetCurrentPage(float position) const;

private:
    void OnStart() override { GetPageWidth(); }
    void OnUpdate() override;
    void OnScrollValueChanged();

    ui::ScrollView scrollRect;
    std::vector<engine::Object> pages;
    std::vector<float> pageOffsets;  ///< Of each page's middle, from the content's left edge.
    int currentPage = 0;
    bool stopUpdate = false;
    float delay = 0;  ///< Seconds until `stopUpdate` is lifted.
    engine::Tween move;

    SCENE_FIELDS(pages)
    OPTIONAL_SCENE_FIELDS(scrollRect)
    SCENE_OPERATIONS(GetPageWidth)
};

}  // namespace core
