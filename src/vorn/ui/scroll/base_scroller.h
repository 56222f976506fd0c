#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vorn {

/// Makes as many rows as asked and reports each one shown with its index. It keeps every row it
/// has made and reuses them, but does not recycle them while the list scrolls: it suits the short
/// lists that PreloadScroller would be too much for.
class BaseScroller : public engine::Component {
public:
    /// Raised for every row that Resize shows, with its index.
    base::Event<const engine::Object&, int> OnSpawn;

    /// Hides the rows there are and shows `count` rows, made from `itemTemplate` where needed. It
    /// is an answer: a ScrollView that waited for it shows the rows, or its empty text.
    void SpawnItems(const engine::Template& itemTemplate, int count);
    void Clear();
    /// Shows the first `newCount` rows, making those that are missing. Rows past them keep their
    /// state.
    void Resize(int newCount);

    const std::vector<engine::Object>& AllItems() const { return allItems; }

protected:
    /// Draws a row; reports it through OnSpawn unless a subclass draws it itself.
    virtual void OnItemSpawn(const engine::Object& row, int index) { OnSpawn(row, index); }

private:
    engine::Object Root() const;

    /// The parent of the rows; when unset, the content of the ScrollView that the scroller is on,
    /// or else its own object.
    engine::Object root;
    std::vector<engine::Object> allItems;
    engine::Template itemTemplate;

    OPTIONAL_SCENE_FIELDS(root)
};

}  // namespace vorn
