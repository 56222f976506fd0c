/*
 * Gives chat colours by profile, from a table that is copied and shuffled once, when the factory
 * is first needed.
 */
#include "vorn/core/text/chat_color_factory.h"

#include "vorn/core/array_utils.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/package.h"

namespace vorn {
namespace {

const ChatLocalConfig& ChatData()
{
    return VornScriptable::Get<ChatLocalConfig>();
}

}  // namespace

base::Color ChatColorFactory::GetProfileColor(const std::string& profileID)
{
    // An empty table has to stop here, since ColorOf divides by the list's size.
    if (!ChatData().UseUniqueColor || ChatData().ColorTable.empty())
        return ChatData().DefaultTextColor;

    auto& factory = Package::Current().chatColors;
    if (!factory) factory = std::make_unique<ChatColorFactory>();
    return factory->ColorOf(profileID);
}

base::Color ChatColorFactory::GetTagColor()
{
    return ChatData().TagTextColor;
}

ChatColorFactory::ChatColorFactory()
    : colorList(ChatData().ColorTable.begin(), ChatData().ColorTable.end())
{
    ArrayUtils::Shuffle(colorList);
}

base::Color ChatColorFactory::ColorOf(const std::string& profileID)
{
    // The number of profiles seen so far picks the colour: with 3 colours, the fourth profile gets
    // 3 % 3 = 0, the first again. For a known profile try_emplace ignores it and returns the
    // stored one.
    const base::Color next = colorList[cacheProfileColor.size() % colorList.size()];
    return cacheProfileColor.try_emplace(profileID, next).first->second;
}

}  // namespace vorn
