/*
 * Wraps recordings in clips, either from a resource path, where each success is kept in a map so
 * that later requests share its samples, or straight from WAV bytes, which are not kept.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <string>

#include "base/content.h"
#include "base/log.h"
#include "engine/audio/recording.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view path)
{
    static std::map<std::string, AudioClip, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    const auto file = base::FindContent(fmt::format("sounds/{}.wav", path));
    const auto recording = file ? Recording::Open(*file) : base::Failure{"there is no such file"};
    if (!recording) {
        base::log::Error("Sound \"{}\": {}", path, recording.Error());
        // Failures are not remembered, so the next request for this path looks for the file again.
        return {};
    }
    AudioClip clip;
    clip.samples = *recording;
    return loaded[std::string(path)] = clip;
}

base::Result<AudioClip> AudioClip::FromWav(std::string_view bytes)
{
    const auto recording = Recording::FromWav(bytes);
    if (!recording) return base::Failure{recording.Error()};
    AudioClip clip;
    clip.samples = *recording;
    return clip;
}

float AudioClip::Seconds() const
{
    // An empty clip has no recording to ask and lasts 0 seconds.
    return samples ? samples->Seconds() : 0;
}

}  // namespace engine
