/*
 * Brings a typed mail address into the form by which credentials are stored and looked up, and
 * checks the length of a new password. Both refuse bad input through RequireValid.
 */
#include "server/rules/accounts/mail_and_password.h"

#include <algorithm>

#include "base/text.h"
#include "server/rules/refusal.h"

namespace server {
namespace {

constexpr std::size_t kMaxMailBytes = 254;
constexpr int kMinPasswordLength = 6;
constexpr int kMaxPasswordLength = 200;

/// Nothing that could end an address, or a line, in a mail's header.
bool FitsInAddress(char c)
{
    // The range leaves out spaces, control characters and every byte beyond ASCII, whether char is
    // signed or not.
    return c > ' ' && c <= '~' &&
           std::string_view("<>(),;:\"\\[]").find(c) == std::string_view::npos;
}

}  // namespace

std::string CheckedMail(std::string_view typed)
{
    const std::string mail = base::ToLower(base::Trim(typed));
    const auto parts = base::Split(mail, '@');
    RequireValid(mail.size() <= kMaxMailBytes && std::ranges::all_of(mail, FitsInAddress) &&
                     parts.size() == 2 && !parts[0].empty() &&
                     parts[1].find('.') != std::string::npos,
                 "This is not a valid mail address");
    return mail;
}

void CheckNewPassword(std::string_view password)
{
    // Characters are counted here, not bytes as for the address.
    const int length = base::CharacterCount(password);
    RequireValid(
        length >= kMinPasswordLength && length <= kMaxPasswordLength,
        fmt::format("A password has {} to {} characters", kMinPasswordLength, kMaxPasswordLength));
}

}  // namespace server
