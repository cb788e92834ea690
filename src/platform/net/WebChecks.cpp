/*
 * Applies the size limits to response bodies and pictures, and stores bodies on disk. Failures
 * come back as flags, false or an error text in the result. ReadPicture loads a file under the
 * body cap and then shares the decoding in Picture.
 */
#include "platform/net/WebChecks.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/image/ImageDecoder.h"

namespace fs = std::filesystem;

WebChecks::Take WebChecks::Arrive(size_t received, size_t arriving, const WebLimits& limits) {
    Take take;
    // Tested before subtracting because the sizes are unsigned and would wrap. With a cap of 100,
    // 90 received and 20 arriving, room is 10: either 10 bytes are kept and cut is set, or overCap
    // is set.
    const size_t room = received < limits.maxBodyBytes ? limits.maxBodyBytes - received : 0;
    if (arriving <= room) {
        take.keep = arriving;
    } else if (limits.ignoreBodyBeyondCap) {
        take.keep = room;
        take.cut = true;
    } else {
        take.overCap = true;
    }
    return take;
}

std::string WebChecks::TooLarge(const WebLimits& limits) {
    return "the response is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
}

long WebChecks::Milliseconds(double seconds) {
    // The result stays within 1 and 86400000: 0 gives 1, 2.5 gives 2500, and anything above a day
    // counts as a day.
    return seconds > 0.001 ? static_cast<long>(std::min(seconds, 86400.0) * 1000.0) : 1;
}

fs::path WebChecks::TemporaryFor(const fs::path& target) {
    // Stays in the target's own directory so that the rename does not cross file systems; "a.png"
    // becomes ".a.png.download".
    return target.parent_path() / ("." + target.filename().string() + ".download");
}

bool WebChecks::WriteWhole(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    // An error here is not examined, since fopen fails below if the directory is missing.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const fs::path temporary = TemporaryFor(file);
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first in the condition so it runs even after a short write. Its result counts
    // because buffered bytes may fail only when flushed. The target is replaced only once both
    // succeed.
    const bool kept = std::fclose(out) == 0 && written;
    if (kept) fs::rename(temporary, file, ec);
    const bool replaced = kept && !ec;
    if (!replaced) fs::remove(temporary, ec);  // this clears ec: the answer is taken first
    return replaced;
}

WebRequest::Result WebChecks::Picture(std::span<const uint8_t> bytes, const WebLimits& limits) {
    WebRequest::Result result;
    ImageDecoder::Result image = ImageDecoder::Decode(bytes, limits.maxImageSide, limits.fitImageSide);
    result.texture = std::move(image.texture);
    result.error = std::move(image.error);
    result.bytesReceived = bytes.size();
    return result;
}

WebRequest::Result WebChecks::ReadPicture(const fs::path& file, const WebLimits& limits) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        WebRequest::Result result;
        result.error = "cannot read " + file.string();
        return result;
    }
    // One byte over the cap is requested, so a file of exactly the cap passes while a larger one
    // is noticed without being read whole.
    std::string bytes(limits.maxBodyBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > limits.maxBodyBytes) {
        WebRequest::Result result;
        result.error = file.string() + " is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        return result;
    }
    return Picture(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), limits);
}
