/*
 * Encodes mono samples into an Ogg Vorbis stream in memory, and reads a file's length or its
 * samples back. Encoding needs a fixed order of calls on one Encoder: begin() once for the
 * headers, write() for each block, then finish() for the remainder. Reading goes through OpenFile,
 * which closes the file on every way out.
 */
#include "backends/common/VorbisFile.hpp"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>


namespace backends {

namespace {

// A voice needs little: about 48 kbit/s at 44.1 kHz, mono.
constexpr float kQuality = 0.2f;
// Samples per channel, at most, given to the encoder or asked of the decoder in one call.
constexpr int kBlock = 1024;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // These three are set up only in begin(), after its one failure exit. They go before
        // info_, which the dsp state points to.
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library's structs point at one another, block_ at dsp_ and dsp_ at info_, so a copy
    // would share and doubly free their memory.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool begin(int sampleRate) {
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, kQuality) != 0) return false;
        vorbis_comment_add_tag(&comment_, "ENCODER", "lumobook");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The serial number marks the pages of one stream; the mask keeps it a non-negative int.
        ogg_stream_init(&stream_, int(std::time(nullptr) & 0x7fffffff));
        started_ = true;
        ogg_packet id, comments, codes;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codes);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codes);
        // Flushing forces out pages that are not yet full, so the first audio packet starts a new
        // page, as the format demands.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) append(page);
        return true;
    }

    void write(const float* samples, int count) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            std::copy(samples, samples + count, buffer[0]);
        }
        vorbis_analysis_wrote(&dsp_, count);  // 0: the end of the stream
        // The encoder may hold samples back until it has a whole block, so a call can yield no
        // packet at all.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) append(page);
            }
        }
    }

    std::vector<unsigned char> finish() {
        // Marks the end of the stream and brings out the blocks held back; no write() may follow.
        write(nullptr, 0);
        // The last page is seldom full, and pageout alone could leave it behind.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) append(page);
        return std::move(bytes_);
    }

private:
    // Copies at once, because the page points into memory of stream_ that later calls reuse.
    void append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool started_ = false;
    std::vector<unsigned char> bytes_;
};

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) { ok_ = ov_fopen(file.c_str(), &file_) == 0; }
    ~OpenFile() {
        if (ok_) ov_clear(&file_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    explicit operator bool() const { return ok_; }
    OggVorbis_File* get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool ok_ = false;
};

}  // namespace

std::vector<unsigned char> encodeVorbis(const std::vector<float>& samples, int sampleRate) {
    Encoder encoder;
    if (sampleRate <= 0 || !encoder.begin(sampleRate)) return {};
    // 2500 samples go in as 1024, 1024 and 452.
    for (size_t at = 0; at < samples.size(); at += kBlock)
        encoder.write(samples.data() + at, int(std::min<size_t>(kBlock, samples.size() - at)));
    return encoder.finish();
}

std::optional<double> vorbisLengthMs(const std::filesystem::path& file) {
    OpenFile f(file);
    if (!f) return std::nullopt;
    // -1 asks for the total over all chained streams in the file; errors come back negative.
    double seconds = ov_time_total(f.get(), -1);
    if (seconds < 0) return std::nullopt;
    return seconds * 1000.0;
}

std::optional<VorbisSamples> decodeVorbis(const std::filesystem::path& file) {
    OpenFile f(file);
    if (!f) return std::nullopt;
    const vorbis_info* info = ov_info(f.get(), -1);
    if (!info || info->channels < 1) return std::nullopt;
    VorbisSamples out;
    out.sampleRate = int(info->rate);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(f.get(), &pcm, kBlock, &section);
        // A hole is a gap in the data: decoding goes on after it, while any other error drops
        // everything decoded so far.
        if (n == OV_HOLE) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        // Chained streams may differ in channel count, so it is asked for the section just read.
        const int channels = ov_info(f.get(), section)->channels;
        for (long i = 0; i < n; ++i) {
            // The mean, not the sum, keeps the mix within the channels' range: 0.5 and -0.1 give
            // 0.2.
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][i];
            out.samples.push_back(sum / float(channels));
        }
    }
    return out;
}

}  // namespace backends
