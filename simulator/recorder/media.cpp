/*
 * Builds small AVI and WAV files in memory from pseudo-random bytes seeded with the file's path,
 * then fits them to the wanted size and writes them. Chunk nests the RIFF structure from the
 * inside out, so each length is known when its header is made. Large files are written in two
 * pieces, the head first and then the tail at its offset.
 */
#include "simulator/recorder/media.h"

#include "framework/handles.h"
#include "simulator/support/files.h"

#include <mmsystem.h>
#include <vfw.h>

#include <stdexcept>

namespace sim
{
namespace
{
class Noise
{
public:
    // The lowest bit is set because xorshift never leaves a state of zero.
    explicit Noise(const std::string& seed) : m_state(std::hash<std::string>()(seed) | 1) {}

    /// Marsaglia's 32-bit xorshift.
    uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        return m_state ^= m_state << 5;
    }

    std::string Bytes(size_t count)
    {
        // One spare word lets the last copy run past the count: for 3 bytes the buffer has 7, one
        // word fills the first 4, and the resize cuts it to 3.
        std::string bytes(count + sizeof m_state, '\0');
        for (size_t at = 0; at < count; at += sizeof m_state)
        {
            const uint32_t word = Next();
            std::memcpy(&bytes[at], &word, sizeof word);
        }
        bytes.resize(count);
        return bytes;
    }

private:
    uint32_t m_state;
};

// Copies the object's memory as it lies, so it suits only plain structures without pointers.
template <typename Value>
std::string BytesOf(const Value& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The id must have four characters. RIFF wants a pad byte after data of odd length and none is
// added here, so the data must be of even length.
std::string Chunk(const char* id, const std::string& data)
{
    return id + BytesOf<uint32_t>(data.size()) + data;
}

/// A few uncompressed frames of a faint speckle on one colour.
std::string MakeVideo(Noise& noise)
{
    constexpr DWORD kWidth = 32;
    constexpr DWORD kHeight = 24;
    constexpr DWORD kFrames = 4;
    constexpr DWORD kFramesPerSecond = 2;
    constexpr DWORD kMicroseconds = 1'000'000;
    constexpr WORD kBitsPerPixel = 24;
    // 32 * 24 * 3 = 2304 bytes. A row takes 96, a multiple of four, so the rows need none of the
    // padding that a bitmap otherwise has; another width may need it.
    constexpr DWORD kFrameSize = kWidth * kHeight * sizeof(RGBTRIPLE);
    constexpr char kSpeckle = 0x1F;

    MainAVIHeader main{};
    main.dwMicroSecPerFrame = kMicroseconds / kFramesPerSecond;
    main.dwFlags = AVIF_HASINDEX;
    main.dwTotalFrames = kFrames;
    main.dwStreams = 1;
    main.dwWidth = kWidth;
    main.dwHeight = kHeight;

    AVIStreamHeader stream{};
    stream.fccType = streamtypeVIDEO;
    stream.dwScale = 1;
    stream.dwRate = kFramesPerSecond;
    stream.dwLength = kFrames;
    stream.dwSuggestedBufferSize = kFrameSize;

    const BITMAPINFOHEADER format{sizeof format, kWidth, kHeight, 1, kBitsPerPixel, BI_RGB, kFrameSize, 0, 0, 0, 0};

    const std::string colour = noise.Bytes(sizeof(RGBTRIPLE));
    std::string frames = "movi";
    std::string index;
    for (DWORD frame = 0; frame < kFrames; ++frame)
    {
        std::string pixels = noise.Bytes(kFrameSize);
        // Only the low five bits vary; the upper three come from the colour, whose three bytes
        // repeat for each pixel.
        for (size_t at = 0; at < pixels.size(); ++at)
            pixels[at] = colour[at % colour.size()] ^ (pixels[at] & kSpeckle);
        // Offsets count from the "movi" tag, so the entry must be made before the frame is
        // appended: the first is 4 and the second 4 + 8 + 2304 = 2316.
        index += BytesOf(AVIINDEXENTRY{mmioFOURCC('0', '0', 'd', 'b'), AVIIF_KEYFRAME, frames.size(), kFrameSize});
        frames += Chunk("00db", pixels);
    }

    const std::string streams = Chunk("LIST", "strl" + Chunk("strh", BytesOf(stream)) + Chunk("strf", BytesOf(format)));
    const std::string headers = Chunk("LIST", "hdrl" + Chunk("avih", BytesOf(main)) + streams);
    return Chunk("RIFF", "AVI " + headers + Chunk("LIST", frames) + Chunk("idx1", index));
}

/// A second of quiet hiss.
std::string MakeAudio(Noise& noise)
{
    constexpr DWORD kSamplesPerSecond = 8000;
    constexpr WORD kBitsPerSample = 8;
    constexpr int kLoudness = 0x0F;
    constexpr int kLowestLevel = 0x78;

    std::string samples = noise.Bytes(kSamplesPerSecond);
    // The levels run from 120 to 135, close around 128, which is silence in unsigned 8-bit sound.
    for (char& sample : samples)
        sample = static_cast<char>(kLowestLevel + (sample & kLoudness));
    const PCMWAVEFORMAT format{{WAVE_FORMAT_PCM, 1, kSamplesPerSecond, kSamplesPerSecond, 1}, kBitsPerSample};
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(format)) + Chunk("data", samples));
}

// The file must exist already. Writing beyond its end extends it, and the gap reads as zeros. A
// failed opening also ends in the exception, since the seek then fails.
void WriteAt(const std::string& path, uint64_t offset, const std::string& bytes)
{
    const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER position;
    position.QuadPart = offset;
    DWORD written = 0;
    if (!SetFilePointerEx(file.Get(), position, nullptr, FILE_BEGIN) ||
        !WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr))
        throw std::runtime_error("cannot extend " + path);
}
} // namespace

uint64_t WriteMediaFile(const std::string& path, FileKind kind, std::optional<uint64_t> size)
{
    constexpr size_t kOtherSize = 3000;
    constexpr size_t kLargestSolid = 64 << 20;
    constexpr size_t kSparseEnd = 64 << 10;

    Noise noise(path);
    std::string bytes = kind == FileKind::Video   ? MakeVideo(noise)
                        : kind == FileKind::Audio ? MakeAudio(noise)
                                                  : noise.Bytes(kOtherSize);
    const uint64_t total = size.value_or(bytes.size());
    // A file of exactly 64 MiB is still written whole. One of 100 MiB gets 64 KiB here and another
    // 64 KiB at 100 MiB - 64 KiB.
    const size_t solid = total > kLargestSolid ? kSparseEnd : total;
    if (solid > bytes.size())
        bytes += noise.Bytes(solid - bytes.size());
    // Cuts a clip that is longer than the wanted size; a size of 0 leaves an empty file.
    bytes.resize(solid);

    WriteWholeFile(path, bytes);
    if (solid < total)
        WriteAt(path, total - kSparseEnd, noise.Bytes(kSparseEnd));
    return total;
}
} // namespace sim
