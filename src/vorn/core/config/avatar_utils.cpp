/*
 * Chooses, by the type of the record, which icon table to ask and which field serves as the key,
 * so that callers need to know neither. The tables are the shared instances of
 * VornScriptable::Get, loaded on first request: a missing table asset throws base::ContentError,
 * whereas an id without a row only gives an empty path.
 */
#include "vorn/core/config/avatar_utils.h"

#include "vorn/core/config/icon_tables.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/currency/currency_pack.h"
#include "vorn/core/records/events/event.h"
#include "vorn/core/records/items/item.h"
#include "vorn/core/records/profile/avatar.h"
#include "vorn/core/records/roulette/roulette.h"
#include "vorn/core/records/store/store.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn::AvatarUtils {

std::string GetSprite(const VornSpriteAvatar& avatar)
{
    return VornScriptable::Get<AvatarIcons>().GetSprite(avatar.ID);
}

std::string GetSprite(const VornBaseItem& item)
{
    return VornScriptable::Get<ItemsIcons>().GetSprite(item.ItemID);
}

std::string GetSprite(const VornCurrency& currency)
{
    return VornScriptable::Get<CurrencyIcons>().GetSprite(currency.Code);
}

std::string GetSprite(const VornCurrencyPack& pack)
{
    // Packs and currencies share one table, so a pack id that equals a currency code gets the same
    // row.
    return VornScriptable::Get<CurrencyIcons>().GetSprite(pack.ID);
}

std::string GetSprite(const VornStoreItem& item)
{
    return VornScriptable::Get<StoreIcons>().GetSprite(item.ItemID);
}

std::string GetSprite(const CalendarInstance& calendar)
{
    return VornScriptable::Get<CalendarIcons>().GetSprite(calendar.ID);
}

std::string GetSprite(const RoulettePosition& position)
{
    return VornScriptable::Get<ItemsIcons>().GetSprite(position.ID);
}

std::string GetSprite(const VornTask& task)
{
    // The ids are joined without a separator, and rows must be spelt alike: pool "daily" and task
    // "1" look up "daily1".
    return VornScriptable::Get<TasksIcons>().GetSprite(task.PoolID + task.ID);
}

std::string GetSprite(const ChatSticker& sticker)
{
    return VornScriptable::Get<StickersIcons>().GetSprite(sticker.ID);
}

std::string GetIconSprite(const VornEvent& event)
{
    return VornScriptable::Get<EventsIcons>().GetSprite(event.ID);
}

std::string GetBackgroundSprite(const VornEvent& event)
{
    return VornScriptable::Get<EventsIcons>().GetBackgroundSprite(event.ID);
}

}  // namespace vorn::AvatarUtils
