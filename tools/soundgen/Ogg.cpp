// Writes a music loop as Ogg Vorbis, mono at kSampleRate: a minute of music is a tenth of its
// WAV size. The stream's serial number is fixed, so an unchanged recipe gives the same bytes.
#include <fstream>

#include <vorbis/vorbisenc.h>

#include "Recipe.h"

namespace soundgen {
namespace {

constexpr float kQuality = 0.1f;  // Vorbis VBR quality (-0.1 to 1): about 55 kbit/s for the game's mono loops
constexpr int kSerial = 0x567a;
constexpr int kBlock = 4096;      // samples handed to the encoder at a time

class Encoder {
public:
    explicit Encoder(std::ofstream& out) : out_(out) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, kQuality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses mono at this rate");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kSerial);
        ogg_packet id, tags, books;
        vorbis_analysis_headerout(&state_, &comment_, &id, &tags, &books);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &tags);
        ogg_stream_packetin(&stream_, &books);
        while (ogg_stream_flush(&stream_, &page_)) writePage();  // the headers on pages of their own
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void add(const float* samples, int count) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&state_, count);
            std::copy(samples, samples + count, buffer[0]);
        }
        vorbis_analysis_wrote(&state_, count);  // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_)) writePage();
            }
        }
        if (count == 0)
            while (ogg_stream_flush(&stream_, &page_)) writePage();
    }

private:
    void writePage() {
        out_.write(reinterpret_cast<const char*>(page_.header), page_.header_len);
        out_.write(reinterpret_cast<const char*>(page_.body), page_.body_len);
    }

    std::ofstream& out_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
};

}  // namespace

void writeOgg(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    {
        Encoder encoder(out);
        for (std::size_t at = 0; at < samples.size(); at += kBlock)
            encoder.add(samples.data() + at, int(std::min<std::size_t>(kBlock, samples.size() - at)));
        encoder.add(nullptr, 0);
    }
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundgen
