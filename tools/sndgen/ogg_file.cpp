/*
 * Encodes interleaved float stereo to an Ogg Vorbis file in variable bit rate mode. Three header
 * packets go out first, then the samples in chunks, with finished blocks drained into pages after
 * each chunk. A write error is remembered rather than acted on at once, so the encoder is still
 * run to its end and released before the failure is returned.
 */
#include "ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>

namespace {

bool WritePage(FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

// The libvorbis state of one file. dsp refers to info and block to dsp, so they are set up in that
// order and cleared in reverse.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};

// Drains every finished block into pages; flush forces the last page out.
bool Drain(Encoder& e, FILE* f) {
    bool ok = true;
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            // One packet may complete no page or several, hence the inner loop; after a failed
            // write the pages are still taken out but not written.
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) ok = ok && WritePage(f, page);
        }
    }
    return ok;
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const std::vector<float>& stereo, int sample_rate, float quality,
                    int serial, const std::string& title) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    Encoder e;
    vorbis_info_init(&e.info);
    if (vorbis_encode_init_vbr(&e.info, 2, sample_rate, quality) != 0) {
        vorbis_info_clear(&e.info);
        std::fclose(f);
        return false;
    }
    vorbis_comment_init(&e.comment);
    vorbis_comment_add_tag(&e.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, serial);

    bool ok = true;
    ogg_packet header, header_comment, header_code;
    // The headers are flushed to their own pages below, so that audio data starts on a fresh page
    // as the format requires.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &header_comment);
    ogg_stream_packetin(&e.stream, &header_code);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) ok = ok && WritePage(f, page);

    const long frames = static_cast<long>(stereo.size() / 2);
    constexpr long kChunk = 4096;
    for (long done = 0; done < frames; done += kChunk) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const long n = frames - done < kChunk ? frames - done : kChunk;
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (long i = 0; i < n; ++i) {
            buffer[0][i] = stereo[2 * (done + i)];
            buffer[1][i] = stereo[2 * (done + i) + 1];
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        // Drain stands first so that it runs even after an earlier failure.
        ok = Drain(e, f) && ok;
    }
    // Zero samples tells the encoder that the input has ended, which releases its remaining
    // blocks.
    vorbis_analysis_wrote(&e.dsp, 0);
    ok = Drain(e, f) && ok;
    while (ogg_stream_flush(&e.stream, &page)) ok = ok && WritePage(f, page);

    ogg_stream_clear(&e.stream);
    vorbis_block_clear(&e.block);
    vorbis_dsp_clear(&e.dsp);
    vorbis_comment_clear(&e.comment);
    vorbis_info_clear(&e.info);
    // Closing can fail too, when buffered data cannot be written, so its result counts.
    return std::fclose(f) == 0 && ok;
}
