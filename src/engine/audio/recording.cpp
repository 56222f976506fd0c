/*
 * Walks the chunks of a WAV file to find where its samples lie, then plays them in one of two
 * ways. Open and FromWav both end in Read, which loads small clips, and those without a file, into
 * one OpenAL buffer. MakeVoice later goes by that buffer: if it is there, a plain voice plays it,
 * and otherwise a FileVoice streams the file through four buffers of its own. After Play, a
 * FileVoice's reading happens on the mixer's sound thread.
 */
#include "engine/audio/recording.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// Six seconds of stereo: every effect is smaller, and every piece of music larger.
constexpr size_t kMostBytesInMemory = 1 << 20;
constexpr size_t kFileHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFormatBytes = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kBitsPerSample = 16;

// Starts at the last byte, which weighs most: the bytes 44 AC (hex) give 0xAC44, or 44100. `bytes`
// must reach to offset + count, and a count above 4 would overflow the result.
std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t count)
{
    std::uint32_t value = 0;
    for (size_t i = count; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

/// Fewer if the file ends first.
std::string ReadBytes(std::istream& file, size_t start, size_t count)
{
    std::string bytes(count, 0);
    // An earlier read that ran into the end leaves its failure flag set, and every later read
    // would then yield nothing.
    file.clear();
    file.seekg(static_cast<std::streamoff>(start));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

// `start` lies past the chunk's own header. A size of 0 also stands for a chunk that was not
// found.
struct Chunk {
    size_t start = 0;
    size_t size = 0;
};

/// Empty if the file has none of that name.
Chunk FindChunk(std::istream& file, std::string_view name)
{
    if (ReadBytes(file, 0, 4) != "RIFF") return {};
    const auto end = static_cast<size_t>(file.seekg(0, std::ios::end).tellg());
    for (size_t at = kFileHeaderBytes; at + kChunkHeaderBytes <= end;) {
        const std::string header = ReadBytes(file, at, kChunkHeaderBytes);
        if (header.size() < kChunkHeaderBytes) break;
        const size_t size = LittleEndian(header, 4, 4);
        at += kChunkHeaderBytes;
        // A chunk that claims more than the file holds is cut at the file's end, so callers can
        // allocate `size` bytes without trusting the header.
        if (header.starts_with(name)) return {at, std::min(size, end - at)};
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at += size + size % 2;
    }
    return {};
}

base::Result<WavLayout> ReadLayout(std::istream& file)
{
    const Chunk description = FindChunk(file, "fmt ");
    const Chunk data = FindChunk(file, "data");
    const std::string format =
        ReadBytes(file, description.start, std::min(description.size, kFormatBytes));
    // A missing format chunk has size 0, so nothing was read for it and it fails here too.
    if (format.size() < kFormatBytes || data.size == 0) return base::Failure{"not a WAV file"};

    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t rate = LittleEndian(format, 4, 4);
    if (LittleEndian(format, 0, 2) != kPcm || LittleEndian(format, 14, 2) != kBitsPerSample ||
        channels < 1 || channels > 2 || rate == 0) {
        return base::Failure{"not 16-bit mono or stereo"};
    }
    const size_t frameBytes = channels * kBitsPerSample / 8;
    // Only whole frames count: of 10 bytes of stereo, at 4 bytes a frame, 8 are kept.
    return WavLayout{channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     static_cast<ALsizei>(rate), frameBytes, data.start,
                     data.size - data.size % frameBytes};
}

// OpenAL copies the samples, so they may be freed as soon as this returns.
void Fill(ALuint buffer, const WavLayout& layout, std::string_view samples)
{
    alBufferData(buffer, layout.format, samples.data(), static_cast<ALsizei>(samples.size()),
                 layout.rate);
}

/// Reads its samples from the file, about a second ahead of what is heard.
class FileVoice : public Voice {
public:
    FileVoice(const std::filesystem::path& path, const WavLayout& layout)
        : file(path, std::ios::binary), layout(layout)
    {
    }

    // The order matters. Once removed, the voice is no longer fed, so Feed cannot run while its
    // members go. The source must then let go of the buffers, because OpenAL does not delete a
    // buffer that is still queued, and they are destroyed right after this body.
    ~FileVoice() override
    {
        mixer->Remove(this);
        alSourceStop(Id());
        alSourcei(Id(), AL_BUFFER, 0);
    }

    // Fills the whole queue before joining the mixer, so that the sound thread takes over `file`
    // and `position` only when this thread has finished with them.
    void Play() override
    {
        for (const SampleBuffer& buffer : buffers)
            QueueNextBlock(buffer.Id());
        Voice::Play();
        mixer->Add(this, [this] { Feed(); });
    }

    // While samples are left to read, a source that ran dry for a moment still counts as playing.
    // After that, the blocks still queued decide.
    bool IsPlaying() const override { return !exhausted || Voice::IsPlaying(); }
    void SetLooping(bool on) override { looping = on; }

private:
    // At 44100 Hz in stereo a block lasts 65536 / 176400, or about 0.37 seconds, and four last
    // about 1.5. It is a multiple of both frame sizes, so no frame is split between blocks.
    static constexpr size_t kBlockBytes = 1 << 16;

    void Feed()
    {
        if (exhausted) return;
        ALint played = 0;
        alGetSourcei(Id(), AL_BUFFERS_PROCESSED, &played);
        for (ALuint buffer = 0; played > 0; --played) {
            alSourceUnqueueBuffers(Id(), 1, &buffer);
            QueueNextBlock(buffer);
        }
        // OpenAL stops a source whose queue has run out, and new blocks alone do not start it
        // again.
        if (!Voice::IsPlaying()) Voice::Play();
    }

    void QueueNextBlock(ALuint buffer)
    {
        // The last block is cut to what remains, so `position` lands exactly on the end and can be
        // compared for equality.
        if (looping && position == layout.size) position = 0;
        const std::string block =
            ReadBytes(file, layout.start + position, std::min(kBlockBytes, layout.size - position));
        position += block.size();
        exhausted = block.empty();
        if (exhausted) return;
        Fill(buffer, layout, block);
        alSourceQueueBuffers(Id(), 1, &buffer);
    }

    std::ifstream file;
    const WavLayout layout;
    std::array<SampleBuffer, 4> buffers;
    size_t position = 0;  ///< Bytes into the samples.
    // Atomic because the game sets or reads these two while the sound thread runs Feed.
    std::atomic<bool> looping = false;
    std::atomic<bool> exhausted = false;
};

}  // namespace

// A file that cannot be opened reads as empty, and so fails as "not a WAV file".
Recording::Opened Recording::Open(const std::filesystem::path& file)
{
    std::ifstream wav(file, std::ios::binary);
    return Read(wav, file);
}

// The empty path tells Read that there is nothing to stream from later, so clips of every size
// stay in memory.
Recording::Opened Recording::FromWav(std::string_view bytes)
{
    std::istringstream wav{std::string(bytes)};
    return Read(wav, {});
}

Recording::Opened Recording::Read(std::istream& wav, const std::filesystem::path& file)
{
    const auto layout = ReadLayout(wav);
    if (!layout) return base::Failure{layout.Error()};

    const auto recording = std::make_shared<Recording>();
    recording->layout = *layout;
    recording->file = file;
    if (file.empty() || layout->size <= kMostBytesInMemory) {
        Fill(recording->buffer.emplace().Id(), *layout,
             ReadBytes(wav, layout->start, layout->size));
    }
    return std::shared_ptr<const Recording>(recording);
}

float Recording::Seconds() const
{
    // The division into frames is exact, as ReadLayout has trimmed the size, and it has also
    // refused a rate of 0.
    return static_cast<float>(layout.size / layout.frameBytes) / static_cast<float>(layout.rate);
}

std::unique_ptr<Voice> Recording::MakeVoice(bool looping) const
{
    // Each FileVoice opens the file for itself, so several voices of one recording keep separate
    // positions.
    auto voice = buffer ? std::make_unique<Voice>() : std::make_unique<FileVoice>(file, layout);
    if (buffer) alSourcei(voice->Id(), AL_BUFFER, static_cast<ALint>(buffer->Id()));
    voice->SetLooping(looping);
    return voice;
}

}  // namespace engine
