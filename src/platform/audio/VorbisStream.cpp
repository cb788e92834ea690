/*
 * Wraps one stb_vorbis decoder: Open must succeed before Read and Rewind do anything useful, and
 * they share the decoder's single read position.
 */
#include "platform/audio/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

VorbisStream::~VorbisStream() {
    if (_file) stb_vorbis_close(_file);
}

bool VorbisStream::Open(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "the file is missing";
        return false;
    }
    int code = 0;
    _file = stb_vorbis_open_filename(path.c_str(), &code, nullptr);
    if (!_file) {
        error = "the file is not Ogg Vorbis (stb_vorbis error " + std::to_string(code) + ")";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(_file);
    _channels = info.channels;
    _rate = static_cast<int>(info.sample_rate);
    _frames = stb_vorbis_stream_length_in_samples(_file);
    // A refused file keeps its decoder open until the destructor closes it.
    if (_channels < 1 || _channels > 2 || _frames <= 0) {
        error = "the file has " + std::to_string(_channels) + " channel(s) and " + std::to_string(_frames) +
                " frames; a clip needs one or two channels and some sound";
        return false;
    }
    return true;
}

int VorbisStream::Read(float* out, int frames) {
    if (!_file || frames <= 0) return 0;
    // The library wants the buffer size in floats and returns frames per channel: 512 stereo
    // frames ask for 1024 floats and give back at most 512.
    return stb_vorbis_get_samples_float_interleaved(_file, _channels, out, frames * _channels);
}

void VorbisStream::Rewind() {
    if (_file) stb_vorbis_seek_start(_file);
}
