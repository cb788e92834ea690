#pragma once
// A sound: an Ogg Vorbis file under the content folder, decoded once when first played, or streamed
// while it plays when `stream` is set (music). A clip without a file is silence of `length` seconds.
#include <string>

#include "platform/content/DataAsset.h"

template <class T> class TypeBuilder;

class AudioClip : public DataAsset {
public:
    std::string file;     // relative to the content folder, e.g. "audio/sfx/Coin.ogg"
    bool stream = false;  // read from the file while playing instead of decoded whole
    float length = 1.0f;  // seconds, for a clip without a file

    // The file's length once the audio system has read it, else `length`.
    float Length() const { return _fileLength >= 0 ? _fileLength : length; }
    void SetFileLength(float seconds) { _fileLength = seconds; }

    static void Describe(TypeBuilder<AudioClip>& type);

private:
    float _fileLength = -1;
};
