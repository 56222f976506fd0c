#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/profile/profile_parts.h"

namespace vorn {

/// The kind of a chat.
NAMED_ENUM(ChatAccess, GROUP, PRIVATE);

/// Who wrote a message: a player or the backend.
NAMED_ENUM(ChatTarget, DEFAULT, SYSTEM);

/// What a message carries.
NAMED_ENUM(MessageContent, MESSAGE, STICKER, ITEM);

/// What has happened to a message since it was sent.
NAMED_ENUM(MessageState, ORIGIN, MODIFIED, DELETED);

/// A sticker; its picture is in StickersIcons.
struct ChatSticker {
    std::string ID;

    RECORD_FIELDS(ID)
};

/// A participant as shown in a chat.
struct ChatMember {
    std::string ProfileID;
    std::string DisplayName;
    std::optional<AvatarInfo> Avatar;

    RECORD_FIELDS(ProfileID, DisplayName, Avatar)
};

/// One stored message.
struct ChatMessage {
    std::string MessageID;
    std::string ChatID;
    MessageContent ContentType = MessageContent::MESSAGE;
    ChatTarget Target = ChatTarget::DEFAULT;
    ChatAccess Visibility = ChatAccess::GROUP;
    MessageState State = MessageState::ORIGIN;
    std::optional<ChatMember> Sender;
    std::optional<ChatMember> TaggedProfile;
    base::DateTime CreationDateUTC;
    std::string ContentRawData;  ///< The text, or the JSON of a sticker or item instance.
    std::string CustomData;

    const std::string& GetMessageBody() const { return ContentRawData; }

    RECORD_FIELDS(MessageID, ChatID, ContentType, Target, Visibility, State, Sender, TaggedProfile,
                  CreationDateUTC, ContentRawData, CustomData)
};

/// One row of the player's list of private dialogs.
struct ChatDialogEntry {
    ChatMember InterlocutorProfile;
    std::optional<ChatMessage> LastMessage;
    int BadgeCount = 0;  ///< Unread messages.

    RECORD_FIELDS(InterlocutorProfile, LastMessage, BadgeCount)
};

}  // namespace vorn
