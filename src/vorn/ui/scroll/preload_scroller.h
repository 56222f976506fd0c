#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/load_area.h"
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

/// What any pooled list tells of its rows, whatever its records, so that a check can draw the
/// record that a row shows into a new row and compare the two looks.
class PooledList : public engine::Component {
public:
    /// The rows, in their order on screen, shown or not.
    virtual const std::vector<engine::Object>& PoolItems() const = 0;
    /// Makes a row from the list's row template under `parent` and draws into it the record that
    /// the list gives the pooled row `row`. None when the list gives that row no record.
    virtual engine::Object DrawAnew(const engine::Object& row,
                                    const engine::Object& parent) const = 0;
    /// How many records the list holds, shown in its rows or not.
    virtual std::size_t RecordCount() const = 0;

    /// The list's ScrollView as the place of content read from the server. Spawn marks it
    /// answered; the window marks it waiting (LoadArea::Read) and failed.
    ui::LoadArea Area() const { return Self().As<ui::LoadArea>(); }
};

/// A list of any length drawn by a fixed pool of rows. The rows are made at the first Spawn; while
/// the list glides, the row that leaves one end moves to the other and shows the next item. Spawn
/// is an answer: the list shows its rows, or its empty text when there are none.
///
/// It lives on the list's ScrollView. Each kind of list derives a small class that names its row
/// type and how far from an end it starts to recycle.
///
/// The list, not its rows, holds the truth: a row is only a view of whichever record it shows now.
/// A list whose records change after they are drawn names how a record's id is found, as `Key`: a
/// member (`&VornTask::ID`) or a function of the record. Then a reply or an event changes a record
/// by its id with Update, Replace or Remove, and only the row that shows that record, if any, is
/// drawn again; a row that scrolls back later draws the record as it is now.
template <class T, auto Key = nullptr>
class PreloadScroller : public PooledList {
public:
    static constexpr bool kHasKey = !std::is_null_pointer_v<decltype(Key)>;

    /// Shows `items` from the first on; the rows are made from `rowTemplate` as the pool needs
    /// them.
    const std::vector<engine::Object>& Spawn(const engine::Template& rowTemplate,
                                             std::vector<T> items)
    {
        list = std::move(items);
        uiTemplate = rowTemplate;
        // Before the rows draw: a row that is out of sight does not load its pictures.
        Area().Answered(list.empty());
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

    /// Changes the record with this id by `change(T&)` and redraws the row that shows it. False if
    /// the list holds no such record.
    template <class Id, std::invocable<T&> Change>
    bool Update(const Id& id, Change change)
    {
        const int index = IndexOf(id);
        if (index < 0) return false;
        change(list[index]);
        Redraw(index);
        return true;
    }

    /// Puts a record in place of the one with the same id.
    bool Replace(T record)
    {
        const auto id = IdOf(record);
        return Update(id, [&](T& kept) { kept = std::move(record); });
    }

    /// Takes the record out of the list, and moves the records after it up into the rows, so that
    /// no row stands empty or keeps a record that is gone.
    template <class Id>
    bool Remove(const Id& id)
    {
        const int index = IndexOf(id);
        if (index < 0) return false;
        list.erase(list.begin() + index);
        Relay();
        return true;
    }

    /// The record with this id, or none.
    template <class Id>
    const T* Find(const Id& id) const
    {
        const int index = IndexOf(id);
        return index < 0 ? nullptr : &list[index];
    }

    /// The list of this kind that `row` is a pooled row of, or none for a row drawn on its own. A
    /// row that asked about its record gives the answer to the list, since by the time it comes
    /// the row may show another record.
    static engine::Ref<PreloadScroller> Holding(const engine::Object& row)
    {
        const auto list = row.GetComponentInParent<PreloadScroller>();
        if (!list || !std::ranges::count(list->poolItems, row)) return {};
        return list;
    }

    /// The row that shows the record with this id, or none while it is out of the rows' reach.
    template <class Id>
    engine::Object RowOf(const Id& id) const
    {
        const int row = RowIndexOf(IndexOf(id));
        return row < 0 ? engine::Object() : poolItems[row];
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
    const std::vector<engine::Object>& PoolItems() const override { return poolItems; }
    std::size_t RecordCount() const override { return list.size(); }
    bool NeedToExtend() const { return static_cast<int>(list.size()) > poolCount; }
    ui::ScrollView Scroll() const { return Self().template As<ui::ScrollView>(); }

    engine::Object DrawAnew(const engine::Object& row, const engine::Object& parent) const override
    {
        const auto found = std::ranges::find(poolItems, row);
        const int index = poolIndex + static_cast<int>(found - poolItems.begin());
        if (found == poolItems.end() || found - poolItems.begin() >= poolCount ||
            index >= static_cast<int>(list.size())) {
            return {};
        }
        const engine::Object drawn = uiTemplate.Instantiate(parent);
        Draw(drawn, list[index]);
        return drawn;
    }

    static decltype(auto) IdOf(const T& record)
    {
        static_assert(kHasKey, "this list names no Key for its records");
        return std::invoke(Key, record);
    }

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
        if (poolItems.empty()) AddRow();
        FitPoolToView();
        while (static_cast<int>(poolItems.size()) < poolCount)
            AddRow();
    }

    void AddRow()
    {
        const engine::Object row = uiTemplate.Instantiate(Scroll().Content());
        row.SetActive(false);
        poolItems.push_back(row);
    }

    /// A pool that does not cover the view and a row beyond each end would show gaps while it
    /// recycles: it grows to that size. A list that the pool holds whole never recycles.
    void FitPoolToView()
    {
        if (!NeedToExtend()) return;
        const float length = RowLength(poolItems.front());
        const float view = Scroll().ViewportLength();
        if (length <= 0 || view <= 0) return;
        const int lanes =
            Scroll().Has("lanes") ? std::max(1, Scroll().template Get<int>("lanes")) : 1;
        const int needed = (static_cast<int>(std::ceil(view / length)) + 2) * lanes;
        if (poolCount >= needed) return;
        base::log::Warning("a list's pool of {} rows is too few for its view; it makes {}",
                           poolCount, needed);
        poolCount = needed;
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

    template <class Id>
    int IndexOf(const Id& id) const
    {
        const auto found =
            std::ranges::find_if(list, [&](const T& record) { return IdOf(record) == id; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    /// The pooled row that shows the item of this index, or -1.
    int RowIndexOf(int index) const
    {
        const int row = index - poolIndex;
        if (index < 0 || row < 0 || row >= std::min(poolCount, static_cast<int>(poolItems.size())))
            return -1;
        return poolItems[row].ActiveSelf() ? row : -1;
    }

    void Redraw(int index)
    {
        if (const int row = RowIndexOf(index); row >= 0) Draw(poolItems[row], list[index]);
    }

    /// Draws the rows again from the same place after the list has shrunk, moving back where the
    /// end of the list is nearer than a pool's length.
    void Relay()
    {
        if (poolItems.empty()) return;
        const int count = static_cast<int>(list.size());
        const int first = NeedToExtend() ? std::min(poolIndex, count - poolCount) : 0;
        if (first < poolIndex) {
            Scroll().SetOffset(Scroll().GetOffset() + static_cast<float>(poolIndex - first) *
                                                          RowLength(poolItems.front()));
        }
        poolIndex = first;
        for (int row = 0; row < static_cast<int>(poolItems.size()); ++row) {
            const bool shows = row < poolCount && first + row < count;
            poolItems[row].SetActive(shows);
            if (shows) Draw(poolItems[row], list[first + row]);
        }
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
