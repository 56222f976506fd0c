/*
 * Tracks the newest Account in `current` and puts the one before it back when that account is
 * destroyed; SignedIn yields null without a login.
 */
#include "menu/model/account.h"

#include <utility>

namespace menu {

namespace {
Account* current = nullptr;
}

Account::Account() : outer(std::exchange(current, this)) {}

Account::~Account()
{
    if (current == this) current = outer;
}

Account& Account::Current()
{
    return *current;
}

Account* Account::SignedIn()
{
    return current && current->IsLogin() ? current : nullptr;
}

}  // namespace menu
