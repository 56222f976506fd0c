#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace vorn {

/// The axis of a list.
NAMED_ENUM(ScrollerSide, VERTICAL, HORISONTAL, NONE);

/// A row of a pooled list: it draws whichever item the list gives it.
template <class T>
class IScrollableItem : public engine::Component {
public:
    virtual void Display(const T& item) = 0;
};

/// A list of any length drawn by a fixed pool of rows. The rows are made at the first Spawn; while
/// the list glides, the row that leaves one end moves to the other and shows the next item.
///
/// It lives on the list's ScrollView. Each kind of list derives a small class that names its row
/// type and how far from an end it starts to recycle.
template <class T>
class PreloadScroller : public engine::Component {
public:
    /// Shows `items` from the first on; the rows are made from `rowTemplate` as the pool needs
    /// them.
    const std::vector<engine::Object>& Spawn(const engine::Template& rowTemplate,
                                             std::vector<T> items)
    {
        list = std::move(items);
        uiTemplate = rowTemplate;
        Init();
        ResetSroll();
        const int shown = NeedToExtend() ? poolCount : static_cast<int>(list.size());
        for (int i = 0; i < shown; ++i)
            Show(i, list[i]);
        return poolItems;
    }

    /// Appends an item, as a chat does for a new message. Once the pool is full the oldest item
    /// leaves, so the list keeps its length, and the rows move on to the newest.
    void PushNew(T item)
    {
        while (MoveNext()) {
        }
        list.push_back(std::move(item));
        if (!NeedToExtend()) return Show(static_cast<int>(list.size()) - 1, list.back());
        list.erase(list.begin());
        RotateFirstToEnd();
        poolItems.back().SetActive(true);
        Draw(poolItems.back(), list[poolIndex + poolCount - 1]);
    }

    void HideAll()
    {
        for (const engine::Object& row : poolItems)
            row.SetActive(false);
    }

    void ResetSroll()
    {
        poolIndex = 0;
        Scroll().StopMovement();
        Scroll().SetOffset(0);
    }

    /// Shows one item further on, if there is one.
    bool MoveNext()
    {
        if (!NeedToExtend() || poolIndex + poolCount >= static_cast<int>(list.size())) return false;
        const int shown = poolIndex + poolCount;
        ++poolIndex;
        const float step = RowLength(poolItems.front());
        RotateFirstToEnd();
        Draw(poolItems.back(), list[shown]);
        Scroll().SetOffset(std::max(0.0f, Scroll().GetOffset() - step));
        return true;
    }

    /// Shows one item further back, if there is one.
    bool MovePrev()
    {
        if (!NeedToExtend() || poolIndex <= 0) return false;
        --poolIndex;
        const engine::Object row = poolItems.back();
        poolItems.pop_back();
        poolItems.insert(poolItems.begin(), row);
        row.SetSiblingIndex(0);
        Draw(row, list[poolIndex]);
        Scroll().SetOffset(Scroll().GetOffset() + RowLength(row));
        return true;
    }

    void SetPoolCount(int count) { poolCount = count; }
    int PoolCount() const { return poolCount; }
    /// The index of the item that the first row shows.
    int PoolIndex() const { return poolIndex; }
    const std::vector<T>& Items() const { return list; }
    const std::vector<engine::Object>& PoolItems() const { return poolItems; }
    bool NeedToExtend() const { return static_cast<int>(list.size()) > poolCount; }
    ui::ScrollView Scroll() const { return Self().template As<ui::ScrollView>(); }

protected:
    /// The share of the scroll range past which the list recycles.
    virtual float DeltaToPreload() const = 0;

    void OnEnable() override
    {
        Scroll().OnScrolled().Add({WhileEnabled(), [this] { OnScrollMove(); }});
    }

    int poolCount = 10;
    ScrollerSide direction = ScrollerSide::VERTICAL;

private:
    /// Makes the rows that the pool lacks: all at the first Spawn, and those of a pool that has
    /// grown since.
    void Init()
    {
        HideAll();
        while (static_cast<int>(poolItems.size()) < poolCount) {
            const engine::Object row = uiTemplate.Instantiate(Scroll().Content());
            row.SetActive(false);
            poolItems.push_back(row);
        }
    }

    void OnScrollMove()
    {
        if (moving || !NeedToExtend() || direction == ScrollerSide::NONE ||
            Scroll().template Get<bool>("dragging")) {
            return;
        }
        // Moving a row shifts the content, which reports a scroll of its own.
        moving = true;
        // 0 at the first item, 1 at the last, along either axis.
        const float position = Scroll().GetPosition();
        const float delta = DeltaToPreload();
        if (position >= delta) {
            MoveNext();
        } else if (position <= 1 - delta) {
            MovePrev();
        }
        moving = false;
    }

    void Show(int row, const T& item)
    {
        poolItems[row].SetActive(true);
        Draw(poolItems[row], item);
    }

    static void Draw(const engine::Object& row, const T& item)
    {
        if (const auto drawer = row.GetComponent<IScrollableItem<T>>()) drawer->Display(item);
    }

    void RotateFirstToEnd()
    {
        const engine::Object row = poolItems.front();
        poolItems.erase(poolItems.begin());
        poolItems.push_back(row);
        row.SetSiblingIndex(static_cast<int>(poolItems.size()) - 1);
    }

    float RowLength(const engine::Object& row) const
    {
        const bool across = direction == ScrollerSide::HORISONTAL;
        return row.Get<float>(across ? "width" : "height") +
               Scroll().Content().template Get<float>("spacing");
    }

    std::vector<engine::Object> poolItems;
    std::vector<T> list;
    engine::Template uiTemplate;
    bool moving = false;
    int poolIndex = 0;

    SCENE_FIELDS(poolCount)
    OPTIONAL_SCENE_FIELDS(direction)
};

}  // namespace vorn
