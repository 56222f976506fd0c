#pragma once

#include <string>

namespace vorn {

struct CalendarInstance;
struct ChatSticker;
struct RoulettePosition;
struct VornBaseItem;
struct VornCurrency;
struct VornCurrencyPack;
struct VornEvent;
struct VornSpriteAvatar;
struct VornStoreItem;
struct VornTask;

/// The resource path of a record's picture; empty when its icon table has none.
namespace AvatarUtils {

std::string GetSprite(const VornSpriteAvatar& avatar);
std::string GetSprite(const VornBaseItem& item);
std::string GetSprite(const VornCurrency& currency);
std::string GetSprite(const VornCurrencyPack& pack);
std::string GetSprite(const VornStoreItem& item);
std::string GetSprite(const CalendarInstance& calendar);
std::string GetSprite(const RoulettePosition& position);
std::string GetSprite(const VornTask& task);
std::string GetSprite(const ChatSticker& sticker);
std::string GetIconSprite(const VornEvent& event);
std::string GetBackgroundSprite(const VornEvent& event);

}  // namespace AvatarUtils

}  // namespace vorn
