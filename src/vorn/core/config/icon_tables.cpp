/*
 * Finds picture paths by id in the row lists of the icon tables, and removes rows from the clan
 * lists. The public methods mostly just pick a list; SpriteOf and RemoveRow do the work, and both
 * search through FindRow, so reading and removing treat ids alike.
 */
#include "vorn/core/config/icon_tables.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {
namespace {

const IconData* FindRow(const std::vector<IconData>& rows, std::string_view id)
{
    // An empty id matches nothing, not even a row whose own ID is empty, so an unset id can
    // neither show nor remove such a row.
    return id.empty() ? nullptr : FindBy(rows, &IconData::ID, id);
}

SpritePath SpriteOf(const std::vector<IconData>& rows, std::string_view id)
{
    const IconData* row = FindRow(rows, id);
    return row ? row->Sprite : "";
}

void RemoveRow(std::vector<IconData>& rows, std::string_view id)
{
    if (const IconData* row = FindRow(rows, id)) EraseFirst(rows, *row);
}

}  // namespace

SpritePath IconsData::GetSprite(std::string_view id) const
{
    return SpriteOf(AllSprites, id);
}

SpritePath EventsIcons::GetBackgroundSprite(std::string_view id) const
{
    return SpriteOf(BackgroundSprites, id);
}

SpritePath ClanIcons::GetBackgroundIcon(std::string_view id) const
{
    return SpriteOf(Backgrounds, id);
}

SpritePath ClanIcons::GetForegroundIcon(std::string_view id) const
{
    return SpriteOf(Foregrounds, id);
}

SpritePath ClanIcons::GetEmblemIcon(std::string_view id) const
{
    return SpriteOf(Emblems, id);
}

base::Color ClanIcons::GetColorByIndex(int index) const
{
    // With three colours the indices 0 to 2 are valid; an empty list gives white for every index.
    if (index < 0 || index >= std::ssize(ColorsToSet)) return base::kWhite;
    return ColorsToSet[index];
}

bool ClanIcons::ComplexIconsExist() const
{
    return !Backgrounds.empty() || !Foregrounds.empty() || !Emblems.empty();
}

void ClanIcons::RemoveBackground(std::string_view id)
{
    RemoveRow(Backgrounds, id);
}

void ClanIcons::RemoveForeground(std::string_view id)
{
    RemoveRow(Foregrounds, id);
}

void ClanIcons::RemoveEmblems(std::string_view id)
{
    RemoveRow(Emblems, id);
}

}  // namespace vorn
