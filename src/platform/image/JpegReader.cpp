/*
 * Drives libjpeg over a byte span, turning its errors, its warnings and an excess of scans into
 * one error text. Read wires the callbacks and owns the state, the inner Decode runs the library
 * calls in their required order, and the callbacks reach that state through client_data. Every
 * failure raised inside a callback goes through Fail, which jumps back to the setjmp in Decode.
 */
#include "platform/image/JpegReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// Everything the decoding touches lives here, so nothing local is clobbered by the long jump out
// of libjpeg's error handler.
struct JpegState {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    std::span<const uint8_t> bytes;
    int maxSide = 0;
    int fitSide = 0;
    PixelImage* texture = nullptr;
};

JpegState& StateOf(j_common_ptr info) { return *reinterpret_cast<JpegState*>(info->client_data); }

// libjpeg requires error_exit not to return, hence the jump. A message that is already set, as by
// OnProgress, is kept; otherwise the library formats its own.
[[noreturn]] void Fail(j_common_ptr info) {
    JpegState& state = StateOf(info);
    if (state.message[0] == '\0') info->err->format_message(info, state.message);
    std::longjmp(state.jump, 1);
}

// Levels of zero and above are trace messages and are ignored.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) Fail(info);  // a warning: corrupt or truncated data
}

// Called by libjpeg as it works, so a stream with too many scans is stopped part way instead of
// after all of them have been processed.
void OnProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > JpegReader::MaxScans) {
        std::snprintf(StateOf(info).message, JMSG_LENGTH_MAX, "more than %d scans", JpegReader::MaxScans);
        Fail(info);
    }
}

// Returns false with state.message set; the caller destroys the decompressor either way.
bool Decode(JpegState& state) {
    // A jump from Fail lands here with a nonzero value. Keep objects with destructors out of scope
    // during libjpeg calls, because the jump would skip them; the string below lives only in a
    // block that makes no such call.
    if (setjmp(state.jump)) return false;
    jpeg_create_decompress(&state.info);
    state.info.mem->max_memory_to_use = 64L * 1024 * 1024;
    // Set after jpeg_create_decompress, which clears the struct except for err and client_data.
    state.info.progress = &state.progress;
    jpeg_mem_src(&state.info, state.bytes.data(), static_cast<unsigned long>(state.bytes.size()));
    jpeg_read_header(&state.info, TRUE);
    const unsigned limit = static_cast<unsigned>(state.maxSide);
    if (state.info.image_width > limit || state.info.image_height > limit) {
        std::string error = ImageDecoder::SizeError(state.info.image_width, state.info.image_height, state.maxSide);
        std::snprintf(state.message, JMSG_LENGTH_MAX, "%s", error.c_str());
        return false;
    }
    state.info.out_color_space = JCS_EXT_RGBA;
    if (state.fitSide > 0) {
        // Halves while the longer side stays at or above fitSide. For 4000 x 3000 and fitSide 900,
        // 2000 and 1000 pass but 500 does not, so the scale is 1/4 and the output 1000 x 750.
        unsigned longer = std::max(state.info.image_width, state.info.image_height);
        unsigned denominator = 1;
        while (denominator < 8 && longer / (denominator * 2) >= static_cast<unsigned>(state.fitSide)) denominator *= 2;
        state.info.scale_num = 1;
        state.info.scale_denom = denominator;
    }
    jpeg_start_decompress(&state.info);
    PixelImage& texture = *state.texture;
    // The output size includes the scaling and is final only once decompression has started.
    texture.width = static_cast<int>(state.info.output_width);
    texture.height = static_cast<int>(state.info.output_height);
    texture.rgba.resize(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row.
    while (state.info.output_scanline < state.info.output_height) {
        JSAMPROW row = texture.rgba.data() + static_cast<size_t>(state.info.output_scanline) * texture.width * 4;
        jpeg_read_scanlines(&state.info, &row, 1);
    }
    jpeg_finish_decompress(&state.info);
    return true;
}

}  // namespace

ImageDecoder::Result JpegReader::Read(std::span<const uint8_t> bytes, int maxSide, int fitSide) {
    auto texture = std::make_shared<PixelImage>();
    auto state = std::make_unique<JpegState>();
    // The error manager and client_data must be in place before Decode creates the decompressor,
    // since creation itself can fail and call Fail.
    state->info.err = jpeg_std_error(&state->errors);
    state->errors.error_exit = Fail;
    state->errors.emit_message = OnMessage;
    state->progress.progress_monitor = OnProgress;
    state->info.client_data = state.get();
    state->bytes = bytes;
    state->maxSide = maxSide;
    state->fitSide = fitSide;
    state->texture = texture.get();
    bool decoded = Decode(*state);
    // Runs on success and failure alike. The zero-initialised info makes this harmless even if
    // creation failed before a memory manager existed.
    jpeg_destroy_decompress(&state->info);
    if (!decoded) return {nullptr, std::string("JPEG: ") + state->message};
    return {texture, ""};
}
