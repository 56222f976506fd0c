/*
 * Finds emojis by numeric id and plays their frames. Templates below Emoji/EmojiHolder/ are built
 * on demand by ProvideEmoji, and SetEmoji looks one up under the same prefix to borrow its
 * sprites. PlayFrames then cycles through them, while EmojiHolder reports a click with its index
 * through the callback from SetData.
 */
#include "core/decorations/emoji.h"

#include "base/text.h"
#include "engine/scene/pictures.h"
#include "engine/scene/template.h"

namespace core {

REGISTER_COMPONENT(EmojiAnim);
REGISTER_COMPONENT(EmojiHolder);

namespace {

constexpr float kFrameSeconds = 0.03f;

engine::Template ProvideEmoji(std::string_view name)
{
    const auto id = base::ParseNumber<int>(name);
    // Picture 0 stands for the whole emoji: without it, or with a name that is no number, the
    // template stays empty.
    if (!id || !engine::FindPicture(fmt::format("Emoji/{}/0", *id))) return {};
    return engine::Template::Load("core/Emoji").With("emojiId", *id);
}

const engine::TemplateProvider kEmojiTemplates("Emoji/EmojiHolder/", ProvideEmoji);

}  // namespace

void EmojiAnim::SetEmoji(int id)
{
    emojiSprites.clear();
    if (const auto emoji = engine::Template::Find(fmt::format("Emoji/EmojiHolder/{}", id))) {
        const auto source = emoji.With("visible", false).Instantiate<EmojiAnim>(Self());
        // The sprites are copied out before the hidden helper instance is destroyed.
        emojiSprites = source->emojiSprites;
        source->Self().Destroy();
    }
    imageFaceEmoji.SetSprite(emojiSprites.empty() ? "" : emojiSprites.front());
    // A loop that still runs picks up the new sprites by itself, so a second one is not started.
    if (IsEnabled() && !loop) loop = StartRoutine(PlayFrames());
}

void EmojiAnim::OnEnable()
{
    loop = StartRoutine(PlayFrames());
}

engine::Routine EmojiAnim::PlayFrames()
{
    for (std::size_t frame = 0; !emojiSprites.empty(); ++frame) {
        // Size and emptiness are read anew after each wait, so SetEmoji may swap the list in
        // between; frame 7 of 5 sprites shows sprite 2.
        imageFaceEmoji.SetSprite(emojiSprites[frame % emojiSprites.size()]);
        co_await engine::Seconds(kFrameSeconds);
    }
}

void EmojiHolder::SetData(int newIndex, base::Callback<int> onClick)
{
    index = newIndex;
    OnClick = std::move(onClick);
}

void EmojiHolder::OnEnable()
{
    emojiButton->Listen(this, &EmojiHolder::OnEmojiButtonClicked);
}

}  // namespace core
