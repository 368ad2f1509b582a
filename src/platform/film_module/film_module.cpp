/*
 * Plays the video stream of a file through FFmpeg, always decoding one picture ahead. The
 * constructor opens the file and decodes the first picture into next_. Advance moves pictures from
 * next_ to shown_ until the next one lies in the future, and CopyPicture converts shown_ to RGBA
 * at the size found on opening. Opening errors are thrown, while errors during decoding just end
 * the stream.
 */
#include "platform/film_module/film_module.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <cstring>
#include <stdexcept>

#include "platform/owned.h"

namespace lantern {
namespace {

// FFmpeg's own functions want the address of the pointer, to clear it. These wrappers take the
// plain pointer that Owned passes.
void CloseInput(AVFormatContext* input) { avformat_close_input(&input); }
void FreeCodec(AVCodecContext* codec) { avcodec_free_context(&codec); }
void FreePacket(AVPacket* packet) { av_packet_free(&packet); }
void FreeFrame(AVFrame* frame) { av_frame_free(&frame); }

using OwnedFrame = Owned<AVFrame, FreeFrame>;

// Hands a good result back, so that a call can be checked and its value used in one expression, as
// with the stream index below.
int Checked(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  throw std::runtime_error(av_make_error_string(reason.data(), reason.size(), result));
}

class FfmpegStream final : public VideoStream {
 public:
  explicit FfmpegStream(const std::string& file) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* input = nullptr;
    // The prefix keeps a file name with a colon in it from being read as another protocol.
    // Ownership is taken only after success, since FFmpeg frees the context itself when opening
    // fails.
    Checked(avformat_open_input(&input, ("file:" + file).c_str(), nullptr, nullptr));
    input_.reset(input);
    Checked(avformat_find_stream_info(input, nullptr));

    const AVCodec* decoder = nullptr;
    stream_ =
        input
            ->streams[Checked(av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
    codec_.reset(avcodec_alloc_context3(decoder));
    Checked(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
    Checked(avcodec_open2(codec_.get(), decoder, nullptr));

    converted_->format = AV_PIX_FMT_RGBA;
    converted_->width = codec_->width;
    converted_->height = codec_->height;
    // The buffer is laid out from the format and size, which must be set before this.
    Checked(av_frame_get_buffer(converted_.get(), 0));
    has_next_ = DecodeNext();
    if (!has_next_) throw std::runtime_error("it has no pictures");
    // Films need not start at stamp 0, so times are counted from the first picture.
    first_stamp_ = next_->best_effort_timestamp;
  }

  int width() const override { return converted_->width; }
  int height() const override { return converted_->height; }
  double Seconds() const override { return static_cast<double>(input_->duration) / AV_TIME_BASE; }

  bool Advance(double seconds) override {
    bool changed = false;
    // With a time base of 1/25 and a first stamp of 10, a picture stamped 60 is due at (60 - 10) /
    // 25 = 2 seconds. After a long gap the loop passes over every picture but the last one due. At
    // the end of the film shown_ keeps the final picture.
    while (has_next_ && static_cast<double>(next_->best_effort_timestamp - first_stamp_) *
                                av_q2d(stream_->time_base) <=
                            seconds) {
      std::swap(shown_, next_);
      has_next_ = DecodeNext();
      changed = true;
    }
    return changed;
  }

  // By way of a padded frame, because the converter writes past the end of a tight row.
  void CopyPicture(std::span<std::uint8_t> rgba) override {
    // The old converter is released first because this call either returns it or frees it and
    // makes another. Size and format come from the picture, as they may change within a stream.
    // Advance must have returned true once before, or shown_ is still empty.
    scaler_.reset(sws_getCachedContext(scaler_.release(), shown_->width, shown_->height,
                                       static_cast<AVPixelFormat>(shown_->format), width(),
                                       height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    if (!scaler_) return;
    sws_scale(scaler_.get(), shown_->data, shown_->linesize, 0, shown_->height, converted_->data,
              converted_->linesize);
    // The target has no gaps between rows, while the frame's linesize may be longer. At 640 by 360
    // a row is 921600 / 360 = 2560 bytes.
    const std::size_t row_bytes = rgba.size() / height();
    for (std::ptrdiff_t row = 0; row < height(); ++row) {
      std::memcpy(&rgba[row * row_bytes], converted_->data[0] + row * converted_->linesize[0],
                  row_bytes);
    }
  }

 private:
  // A film that is damaged part of the way through stays on its last good picture.
  bool DecodeNext() {
    // The decoder is emptied before it is fed, and asks for more with EAGAIN. Packets of other
    // streams, such as sound, are skipped. At the end of the file a null packet makes it give up
    // the pictures it still holds, after which receiving reports the end and this returns false.
    for (;;) {
      const int received = avcodec_receive_frame(codec_.get(), next_.get());
      if (received != AVERROR(EAGAIN)) return received == 0;
      av_packet_unref(packet_.get());
      const bool ended = av_read_frame(input_.get(), packet_.get()) < 0;
      if (!ended && packet_->stream_index != stream_->index) continue;
      if (avcodec_send_packet(codec_.get(), ended ? nullptr : packet_.get()) < 0) return false;
    }
  }

  // The stream pointer points into this context and must not outlive it.
  Owned<AVFormatContext, CloseInput> input_;
  const AVStream* stream_ = nullptr;
  Owned<AVCodecContext, FreeCodec> codec_;
  Owned<AVPacket, FreePacket> packet_{av_packet_alloc()};
  OwnedFrame shown_{av_frame_alloc()};
  OwnedFrame next_{av_frame_alloc()};
  OwnedFrame converted_{av_frame_alloc()};
  Owned<SwsContext, sws_freeContext> scaler_;
  std::int64_t first_stamp_ = 0;
  bool has_next_ = false;
};

}  // namespace

void LanternOpenVideo(const std::string& file, std::unique_ptr<VideoStream>& stream) {
  stream = std::make_unique<FfmpegStream>(file);
}

}  // namespace lantern
