/*
 * Holds display strings as inline constexpr arrays, so the files that include this header share
 * one copy and no source file has to define them. None has a placeholder, so they can be shown
 * without formatting.
 */
#pragma once

/// The fixed texts of the clan windows.
namespace vorn::ClanTXTHandler {

inline constexpr char ErrorTitle[] = "Error";
inline constexpr char WarningTitle[] = "Warning";
inline constexpr char TransferTitle[] = "Transfer Item";
inline constexpr char SuccessTitle[] = "Success";
inline constexpr char InvalidInput[] = "Invalid inputs";
inline constexpr char ClanCreated[] = "Congratulations! You have successfully created a clan";
// A join request and an invite both still wait for the other side, so these two texts promise no
// membership; JoinClan is the one that reports it.
inline constexpr char ClanSendJoin[] = "Request sent to clan. Waiting for accept";
inline constexpr char ClanSendInvite[] = "Invite sent. Waiting for accept";
inline constexpr char NameAllreadyExist[] =
    "Something went wrong. Most likely the guild name is already taken";
inline constexpr char RemoveClan[] = "You have successfully deleted the clan";
inline constexpr char LeaveClan[] = "You have successfully leave the clan";
inline constexpr char JoinClan[] = "You have successfully join the clan";
// From here on, the four texts are questions for before the act, while RemoveClan and LeaveClan
// report it as done.
inline constexpr char LeaveClanWarning[] = "Are you sure you want to leave the clan?";
inline constexpr char DisbandClanWarning[] = "Are you sure you want to disband the clan?";
inline constexpr char RemoveClanWarning[] = "Are you sure you want to remove the clan?";
inline constexpr char RemoveMemberWarning[] = "Are you sure you want to remove this member?";
inline constexpr char ClanNotExistTitle[] = "Not Exist";
inline constexpr char EditNameTitle[] = "Edit Name";
inline constexpr char EditDescriptionTitle[] = "Edit Description";
// The two transfer questions differ in direction: this one moves an item into the clan's
// inventory, the next one out to the player's.
inline constexpr char TransferItemToClan[] =
    "Are you sure you want to move the item to the clan's inventory?";
inline constexpr char TransferItemToProfile[] =
    "Are you sure you want to move the item to yours inventory?";

}  // namespace vorn::ClanTXTHandler
