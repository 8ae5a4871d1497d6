/*
 * Parses each embedded WAVE sound with a small RIFF reader and checks its format, rate, length,
 * fades, peak and DC offset against per-sound expectations. ReadWave walks the chunks and reads
 * little-endian fields through Le. The parameterised suite names each test after the alias without
 * its folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

struct TWave {
  int Format = 0;
  int Channels = 0;
  int Rate = 0;
  int Bits = 0;
  std::vector<int16_t> Samples;
};

uint32_t Le(const QByteArray& b, qsizetype at, int bytes)
{
  uint32_t v = 0;
  // Builds the value from the highest byte down, so the byte at at is the lowest; e.g. bytes 0x44
  // 0xAC read as 2 give 0xAC44 = 44100.
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

// Reads the fmt and data chunks of a RIFF WAVE image; fields stay 0 when a chunk is missing.
TWave ReadWave(const QByteArray& b)
{
  TWave w;
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
    return w;
  qsizetype at = 12;
  while (at + 8 <= b.size()) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype size = Le(b, at + 4, 4);
    const qsizetype body = at + 8;
    // A chunk claiming more bytes than remain stops the walk, keeping whatever was read before it.
    if (body + size > b.size())
      break;
    if (id == "fmt " && size >= 16) {
      w.Format = Le(b, body, 2);
      w.Channels = Le(b, body + 2, 2);
      w.Rate = Le(b, body + 4, 4);
      // Offsets 4 and 14 within the fmt chunk hold the sample rate and bits per sample in the RIFF
      // WAVE layout.
      w.Bits = Le(b, body + 14, 2);
    } else if (id == "data") {
      for (qsizetype i = 0; i + 1 < size; i += 2)
        w.Samples.push_back(static_cast<int16_t>(Le(b, body + i, 2)));
    }
    // Chunks are padded to an even length, so an odd size skips one pad byte.
    at = body + size + (size & 1);
  }
  return w;
}

struct TSoundCase {
  const char* Alias;
  int Rate;
  double MaxSeconds;
};

void PrintTo(const TSoundCase& c, std::ostream* os)
{
  *os << c.Alias;
}

class SoundTest : public testing::TestWithParam<TSoundCase> {};

TEST_P(SoundTest, IsShortMono16BitPcmWithoutClicks)
{
  QFile file(QStringLiteral(":/") + QString::fromLatin1(GetParam().Alias));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const TWave w = ReadWave(file.readAll());
  EXPECT_EQ(w.Format, 1);
  EXPECT_EQ(w.Channels, 1);
  EXPECT_EQ(w.Bits, 16);
  EXPECT_EQ(w.Rate, GetParam().Rate);
  ASSERT_FALSE(w.Samples.empty());
  // Sample count over rate is the length in seconds; move at 22050 Hz may last at most 0.15 s,
  // about 3307 samples.
  EXPECT_LE(static_cast<double>(w.Samples.size()) / w.Rate, GetParam().MaxSeconds);

  // Faded in and out: the ends are near silence, so starting or cutting off makes no click.
  EXPECT_LT(std::abs(w.Samples.front()), 600);
  EXPECT_LT(std::abs(w.Samples.back()), 600);
  int peak = 0;
  double sum = 0;
  for (const int16_t s : w.Samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += s;
  }
  // Normalised, and no DC offset.
  EXPECT_GT(peak, 16000);
  EXPECT_LT(std::abs(sum / w.Samples.size()), 200);
}

INSTANTIATE_TEST_SUITE_P(
  Sounds, SoundTest,
  testing::Values(TSoundCase{"wave/move", 22050, 0.15}, TSoundCase{"wave/success_01", 11025, 3.0},
                  TSoundCase{"wave/success_02", 11025, 3.0},
                  TSoundCase{"wave/success_03", 11025, 3.0},
                  TSoundCase{"wave/failure_01", 11025, 3.0},
                  TSoundCase{"wave/failure_02", 11025, 3.0},
                  TSoundCase{"wave/failure_03", 11025, 3.0}),
  [](const testing::TestParamInfo<TSoundCase>& info) {
    // Skipping 5 characters drops the "wave/" prefix, giving test names like move or success_01.
    std::string name = info.param.Alias + 5;
    return name;
  });

} // namespace
