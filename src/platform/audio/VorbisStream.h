#pragma once
// Reads an Ogg Vorbis file a block at a time (stb_vorbis). Music is streamed through one of these
// per playing voice; effects are read through one once, whole.
#include <cstdint>
#include <filesystem>
#include <string>

struct stb_vorbis;

class VorbisStream {
public:
    VorbisStream() = default;
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // False, with `error` saying why, when the file is missing or is not Ogg Vorbis.
    bool Open(const std::filesystem::path& path, std::string& error);
    int Channels() const { return _channels; }
    int SampleRate() const { return _rate; }
    int64_t Frames() const { return _frames; }
    // Reads up to `frames` interleaved frames into `out` (Channels() floats each); 0 at the end.
    int Read(float* out, int frames);
    void Rewind();

private:
    stb_vorbis* _file = nullptr;
    int _channels = 0, _rate = 0;
    int64_t _frames = 0;
};
