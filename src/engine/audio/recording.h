#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "base/result.h"
#include "engine/audio/mixer.h"

namespace engine {

/// How a WAV file's samples are stored, and where in it they lie.
struct WavLayout {
    ALenum format = 0;
    ALsizei rate = 0;
    size_t frameBytes = 0;
    size_t start = 0;  ///< Bytes.
    size_t size = 0;   ///< Bytes.
};

/// The samples of a clip: in memory, or if there are many, in their file. Private to engine/audio.
class Recording {
public:
    using Opened = base::Result<std::shared_ptr<const Recording>>;

    static Opened Open(const std::filesystem::path& file);
    static Opened FromWav(std::string_view bytes);

    float Seconds() const;
    /// A voice that is ready to play from the beginning. It must not outlive the recording.
    std::unique_ptr<Voice> MakeVoice(bool looping) const;

private:
    static Opened Read(std::istream& wav, const std::filesystem::path& file);

    WavLayout layout;
    std::filesystem::path file;
    std::optional<SampleBuffer> buffer;
};

}  // namespace engine
