#pragma once

#include <memory>
#include <string_view>

#include "base/result.h"

namespace engine {

class Recording;

/// A recorded sound. Copies share the samples; an empty clip plays as nothing.
class AudioClip {
public:
    AudioClip() = default;

    /// The sound at a resource path such as "Effects/Shift". One that is missing or unreadable is
    /// logged as an error and gives an empty clip. A long one stays on disk while it plays.
    static AudioClip Load(std::string_view path);
    /// From the bytes of a 16-bit mono or stereo WAV file.
    static base::Result<AudioClip> FromWav(std::string_view bytes);

    explicit operator bool() const { return samples != nullptr; }
    bool operator==(const AudioClip&) const = default;
    float Seconds() const;

private:
    friend class AudioSource;

    std::shared_ptr<const Recording> samples;
};

}  // namespace engine
