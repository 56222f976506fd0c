#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <map>
#include <string>

#include "base/content.h"
#include "base/log.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr size_t kFileHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFormatBytes = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kBitsPerSample = 16;

std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t count)
{
    std::uint32_t value = 0;
    for (size_t i = count; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

/// The contents of a WAV file's chunk; empty if it has none of that name.
std::string_view FindChunk(std::string_view file, std::string_view name)
{
    if (file.size() < kFileHeaderBytes || !file.starts_with("RIFF")) return {};
    for (size_t at = kFileHeaderBytes; at + kChunkHeaderBytes <= file.size();) {
        const size_t size = LittleEndian(file, at + 4, 4);
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeaderBytes, size);
        at += kChunkHeaderBytes + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path)
{
    static std::map<std::string, AudioClip, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    const auto file = base::FindContent(fmt::format("sounds/{}.wav", path));
    const auto bytes = file ? base::ReadFile(*file) : std::nullopt;
    const auto clip = bytes ? FromWav(*bytes) : base::Failure{"there is no such file"};
    if (!clip) {
        base::log::Error("Sound \"{}\": {}", path, clip.Error());
        return {};
    }
    return loaded[std::string(path)] = *clip;
}

base::Result<AudioClip> AudioClip::FromWav(std::string_view bytes)
{
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    if (format.size() < kFormatBytes || data.empty()) return base::Failure{"not a WAV file"};

    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t rate = LittleEndian(format, 4, 4);
    if (LittleEndian(format, 0, 2) != kPcm || LittleEndian(format, 14, 2) != kBitsPerSample ||
        channels < 1 || channels > 2 || rate == 0) {
        return base::Failure{"not 16-bit mono or stereo"};
    }

    const size_t frameBytes = channels * kBitsPerSample / 8;
    const size_t frames = data.size() / frameBytes;
    const auto buffer = std::make_shared<SampleBuffer>();
    alBufferData(buffer->Id(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.data(),
                 static_cast<ALsizei>(frames * frameBytes), static_cast<ALsizei>(rate));
    buffer->seconds = static_cast<float>(frames) / static_cast<float>(rate);
    AudioClip clip;
    clip.samples = buffer;
    return clip;
}

float AudioClip::Seconds() const
{
    return samples ? samples->seconds : 0;
}

}  // namespace engine
