/*
 * Drives libvorbis and libogg to turn mono 16-bit samples into a finished Ogg file. The encoder is
 * set up first, its three header packets are written, then the samples pass in chunks through
 * analysis, bitrate handling, packets and pages to the disk. An empty chunk marks the end of the
 * sound, and the library states are released in reverse order of dependence. The result is false
 * if the encoder refuses the settings or the stream has failed.
 */
#include "tools/artgen/OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace artgen {

namespace {

// Any fixed number: the file is the same on every build.
constexpr int kSerial = 0x746f7772;
constexpr size_t kChunk = 4096;

void writePage(std::ofstream& f, const ogg_page& page) {
    f.write(reinterpret_cast<const char*>(page.header), page.header_len);
    f.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool writeOggVorbis(const std::string& path, const std::vector<int16_t>& pcm, int rate, float quality,
                    bool looping) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only info exists yet, so it is all there is to clear.
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fprintf(stderr, "artgen: the Vorbis encoder refuses %d Hz at quality %.2f\n", rate, quality);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    // The tags must be in place before the header packets are built below. The sound is mono, so
    // the sample count is also the loop length.
    if (looping) {
        vorbis_comment_add_tag(&comment, "LOOPSTART", "0");
        vorbis_comment_add_tag(&comment, "LOOPLENGTH", std::to_string(pcm.size()).c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    std::ofstream f(path, std::ios::binary);
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // The headers stand on pages of their own, as players expect.
    while (ogg_stream_flush(&stream, &page) != 0) writePage(f, page);

    size_t at = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096 and 1808, then a round with n = 0; an empty sound
        // starts with that round.
        const size_t n = std::min(kChunk, pcm.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the samples
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = float(pcm[at + i]) / 32768.0f;
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because the bitrate stage hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(f, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Ends the loop even if no page with the end mark has come out; the flush below writes
        // what is left.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) writePage(f, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!f) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return bool(f);
}

}  // namespace artgen
