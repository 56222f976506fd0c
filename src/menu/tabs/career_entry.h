#pragma once

#include "core/model/view_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// What the career buttons of the home and race tabs share.
namespace menu {

void ShowCareerProgress(const ui::Text& percentageText, const ui::Image& bar);

/// Opens the career map in place of a tab, which returns when the map is left.
void OpenCareerFrom(core::ViewNameType tab);

}  // namespace menu
