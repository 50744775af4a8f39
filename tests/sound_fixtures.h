// Sound files made on the spot for the sound tests and the sound benchmark: tiny WAVs of any
// layout, and Ogg Vorbis encoded with libvorbisenc.
#pragma once

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One sample of channel `channel` at frame `frame`, -1..1 (Ogg) or the raw integer (WAV).
using SampleAt = std::function<double(int64_t frame, int channel)>;

// Appends the low `bytes` bytes of value, least significant first, whatever the host's byte order:
// 0x1234 with bytes = 2 adds 0x34, then 0x12. Higher bits are dropped, and bytes must not exceed
// 4, the width of value.
inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A RIFF/WAVE PCM file; an 8-bit sample is the stored unsigned byte, a 16-bit one the signed value.
inline std::vector<uint8_t> MakeWav(int bits, int channels, int rate, int64_t frames,
                                    const SampleAt& sample) {
    const uint32_t data_size = static_cast<uint32_t>(frames * channels * bits / 8);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte chunk header but counts the pad byte: three 8-bit
    // mono frames give 36 + 3 + 1 = 40 in a 48-byte file.
    PutLe(out, 36 + data_size + (data_size & 1), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * bits / 8, 4);
    PutLe(out, channels * bits / 8, 2);
    PutLe(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, data_size, 4);
    for (int64_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            // The step through int32_t keeps negative samples defined, since converting a negative
            // double straight to unsigned is not. A 16-bit -2 becomes 0xFFFFFFFE and is stored as
            // FE FF.
            PutLe(out, static_cast<uint32_t>(static_cast<int32_t>(sample(f, c))), bits / 8);
        }
    }
    // RIFF chunks are padded to an even length; data_size itself stays odd.
    if (data_size & 1) out.push_back(0);
    return out;
}

// Ogg Vorbis at the given VBR quality (-0.1 .. 1).
inline std::vector<uint8_t> EncodeOgg(int channels, int rate, int64_t frames, float quality,
                                      const SampleAt& sample) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_page page;
    ogg_packet packet;
    // The page only points into the stream's own buffers, so its bytes are copied out before the
    // next call on the stream.
    auto append_page = [&out, &page] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    // A decoder needs these three headers first and in this order. The flush below closes their
    // last page, so audio starts on a fresh one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    while (ogg_stream_flush(&stream, &page) != 0) append_page();
    // Moves every block that is ready through analysis and bitrate management into the stream.
    // Only full pages come out here; the remainder waits for the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append_page();
            }
        }
    };
    constexpr int CHUNK = 4096;
    for (int64_t at = 0; at < frames; at += CHUNK) {
        // The last chunk may be short: 5000 frames go in as 4096 and 904.
        const int count = static_cast<int>(frames - at < CHUNK ? frames - at : CHUNK);
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int c = 0; c < channels; ++c) {
            for (int i = 0; i < count; ++i) buffer[c][i] = static_cast<float>(sample(at + i, c));
        }
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    // A count of zero marks the end of input, so the drain after it yields the remaining blocks
    // and the end-of-stream packet.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) append_page();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write, and a failure in its final flush also returns false.
    return std::fclose(f) == 0 && ok;
}
