#include "server/rules/operations.h"

#include "server/rules/features.h"

namespace server {
namespace {

/// The time to parse an object grows with the square of its members, and no request has many.
constexpr int kMaxMembers = 2000;

bool HasTooManyMembers(std::string_view json)
{
    int members = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') inText = !inText;
        if (inText && json[i] == '\\')
            ++i;
        else if (!inText && json[i] == ',' && ++members > kMaxMembers)
            return true;
    }
    return false;
}

}  // namespace

const Operations& Operations::All()
{
    static const Operations all = [] {
        Operations operations;
        AddSignInOperations(operations);
        AddRecoveryOperations(operations);
        AddPostSignInOperations(operations);
        AddBanOperations(operations);
        AddProfileOperations(operations);
        AddProfileDataOperations(operations);
        AddAvatarOperations(operations);
        AddTitleDataOperations(operations);
        AddCatalogOperations(operations);
        AddCurrencyOperations(operations);
        AddInventoryOperations(operations);
        AddFriendOperations(operations);
        AddLeaderboardOperations(operations);
        AddChatOperations(operations);
        AddNotificationOperations(operations);
        AddMatchmakingOperations(operations);
        AddClanOperations(operations);
        AddClanMemberOperations(operations);
        AddClanEconomyOperations(operations);
        AddClanTaskOperations(operations);
        return operations;
    }();
    return all;
}

const Operation* Operations::Find(std::string_view path) const
{
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : &found->second;
}

void Operations::ReadBody(std::string_view body, const std::function<void(base::JsonReader)>& read)
{
    if (HasTooManyMembers(body)) throw MalformedRequest{"too many values"};
    const auto parsed = base::ReadJson(body, [&read](base::JsonReader root) {
        if (!root.IsObject()) throw base::JsonError{"expected an object", {}};
        read(root);
    });
    if (!parsed) throw MalformedRequest{parsed.Error()};
}

}  // namespace server
