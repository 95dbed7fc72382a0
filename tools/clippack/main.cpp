// clippack: every WAV clip of a folder written again as Ogg Vorbis, for the browser's page, where the
// clips were most of what a phone downloads. Only clips newer than their Ogg are written again.
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// libsndfile's scale, 0 the best quality and 1 the smallest file: 0.3 is Vorbis quality 7, above the
// quality listeners tell from the source.
constexpr double kCompression = 0.3;

bool Pack(const fs::path& from, const fs::path& to, std::string& error) {
  SF_INFO info{};
  SNDFILE* in = sf_open(from.c_str(), SFM_READ, &info);
  if (!in) {
    error = sf_strerror(nullptr);
    return false;
  }
  std::vector<short> samples(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t frames = sf_readf_short(in, samples.data(), info.frames);
  sf_close(in);
  SF_INFO outInfo{};
  outInfo.samplerate = info.samplerate;
  outInfo.channels = info.channels;
  outInfo.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  const fs::path partial = fs::path(to).concat(".part");
  SNDFILE* out = sf_open(partial.c_str(), SFM_WRITE, &outInfo);
  if (!out) {
    error = sf_strerror(nullptr);
    return false;
  }
  double compression = kCompression;
  sf_command(out, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  const bool written = sf_writef_short(out, samples.data(), frames) == frames;
  if (!written) error = sf_strerror(out);
  sf_close(out);
  std::error_code ec;
  if (written) fs::rename(partial, to, ec);
  if (ec) error = ec.message();
  if (!written || ec) fs::remove(partial, ec);
  return written && error.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: clippack WAV_DIR OGG_DIR\n");
    return 2;
  }
  const fs::path from = argv[1], to = argv[2];
  std::error_code ec;
  fs::create_directories(to, ec);
  int packed = 0, failed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    if (entry.path().extension() != ".wav") continue;
    const fs::path ogg = to / entry.path().filename().replace_extension(".ogg");
    std::error_code timeError;
    if (fs::exists(ogg, timeError) && fs::last_write_time(ogg, timeError) >= entry.last_write_time())
      continue;
    std::string error;
    if (Pack(entry.path(), ogg, error)) {
      ++packed;
    } else {
      ++failed;
      std::fprintf(stderr, "clippack: %s: %s\n", entry.path().c_str(), error.c_str());
    }
  }
  if (ec) {
    std::fprintf(stderr, "clippack: cannot read %s: %s\n", from.c_str(), ec.message().c_str());
    return 1;
  }
  // Clips removed from the recipes leave the page too.
  for (const fs::directory_entry& entry : fs::directory_iterator(to, ec))
    if (entry.path().extension() == ".ogg" &&
        !fs::exists(from / fs::path(entry.path().filename()).replace_extension(".wav"), ec))
      fs::remove(entry.path(), ec);
  std::printf("clippack: %d clips written as Ogg Vorbis into %s\n", packed, to.c_str());
  if (failed) return 1;
  std::ofstream(to / "clips.stamp") << packed << "\n";
  return 0;
}
