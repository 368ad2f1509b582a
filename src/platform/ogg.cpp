/*
 * Looks a clip up among the resources, opens it with vorbisfile, and either asks for its length or
 * decodes it whole into the mixer's format. OggFile closes the stream however the function ends.
 */
#include "platform/ogg.h"

#include <SDL.h>
#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/log.h"
#include "engine/resources.h"

namespace lantern {
namespace {

constexpr int kBytesPerSample = 2;

[[noreturn]] void Fail(const std::string& clip, std::string_view fault) {
  throw FatalError(
      fmt::format("the asset {}.ogg is {}; build or install the game again", clip, fault));
}

struct OggFile : OggVorbis_File {
  explicit OggFile(const std::string& clip) : OggVorbis_File{} {
    const auto file = Resources::Locate(clip + ".ogg");
    if (!file) Fail(clip, "missing");
    // The destructor does not run after this throw, but vorbisfile clears the struct itself when
    // opening fails.
    if (ov_fopen(file->c_str(), this) != 0) Fail(clip, "damaged");
  }
  OggFile(const OggFile&) = delete;
  ~OggFile() { ov_clear(this); }
};

}  // namespace

double OggSeconds(const std::string& clip) {
  OggFile file(clip);
  return ov_time_total(&file, -1);
}

std::vector<std::uint8_t> DecodeOgg(const std::string& clip) {
  OggFile file(clip);
  const vorbis_info& info = *ov_info(&file, -1);
  SDL_AudioCVT conversion{};
  if (SDL_BuildAudioCVT(&conversion, AUDIO_S16LSB, info.channels, static_cast<int>(info.rate),
                        AUDIO_S16SYS, kSpeakers, kSampleRate) < 0) {
    Fail(clip, "in a form that cannot be played");
  }

  // Decoded and converted in place, since a minute of music is 11 MB.
  const auto length = static_cast<int>(ov_pcm_total(&file, -1) * info.channels * kBytesPerSample);
  // Room for the largest step of the conversion. One second of mono at 44100 Hz is read as 88,200
  // bytes and ends as 176,400 in stereo.
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(length) * conversion.len_mult);
  conversion.buf = samples.data();
  // ov_read gives a little at a time; conversion.len is both the count so far and the next place
  // to write.
  while (conversion.len < length) {
    char* end = reinterpret_cast<char*>(samples.data()) + conversion.len;
    const long read = ov_read(&file, end, length - conversion.len, 0, kBytesPerSample, 1, nullptr);
    if (read <= 0) break;
    conversion.len += static_cast<int>(read);
  }
  if (conversion.len == 0 || SDL_ConvertAudio(&conversion) != 0) Fail(clip, "damaged");
  samples.resize(conversion.len_cvt);
  samples.shrink_to_fit();
  return samples;
}

}  // namespace lantern
