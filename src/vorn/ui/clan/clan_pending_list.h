#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/load_area.h"
#include "vorn/core/completion.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_replies.h"
#include "vorn/ui/clan/clan_screen.h"
#include "vorn/ui/scroll/base_scroller.h"

namespace vorn {

/// A clan sub-screen that lists what waits for an answer, each `Record` in a `Row` that answers
/// for itself. The list is loaded again each time the screen is switched on, and only the newest
/// load is drawn.
template <class Row, class Record>
class ClanPendingList : public IClanScreen {
protected:
    /// Asks the clan module for the list, with a completion made by ShowingList.
    virtual void Load() = 0;
    virtual void DrawRow(Row& row, const Record& record) { row.Display(record); }

    /// Ends a load: the result's `records`, each in a row of the clan template `rowTemplate`, or
    /// the error popup and the list's failed line. An earlier load's answer is dropped.
    template <class Result>
    Completion<Result> ShowingList(std::vector<Record> Result::*records,
                                   TemplatePath ClanTemplates::*rowTemplate)
    {
        return Area().Read(Requests(), [this, records, rowTemplate](const Result& result) {
            if (!result.IsSuccess) return PopupViewer().ShowLoadError(Area(), result.Error);
            Records = result.*records;
            scroller->SpawnItems(
                engine::Template::Load(VornScriptable::Get<ClanTemplates>().*rowTemplate),
                static_cast<int>(Records.size()));
        });
    }

    IClan* VornClan = nullptr;

private:
    void OnCreate() final
    {
        VornClan = &VornModule::Get<VornClanModule>();
        scroller->OnSpawn.Add({this, &ClanPendingList::DrawRowAt});
    }
    void OnEnable() final
    {
        scroller->Clear();
        Load();
    }
    ui::LoadArea Area() const { return scroller->Self().As<ui::LoadArea>(); }
    void DrawRowAt(const engine::Object& row, int index)
    {
        DrawRow(*row.GetComponent<Row>(), Records.at(index));
    }

    engine::Ref<BaseScroller> scroller;
    std::vector<Record> Records;

    SCENE_FIELDS(scroller)
};

}  // namespace vorn
