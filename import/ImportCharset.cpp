#include "ImportCharset.h"

#include "GoStream.h"
#include "SGFFile.h"
#include "TextBytes.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

struct TConverterClose {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using TConverter = std::unique_ptr<UConverter, TConverterClose>;

struct TDetectorClose {
  void operator()(UCharsetDetector* d) const { ucsdet_close(d); }
};

std::string Lower(std::string_view s) {
  std::string out;
  for (const char c : s)
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c);
  return out;
}

std::string Trimmed(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos)
    return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

/* The converter that decodes what a label says. Files labelled with a national standard are
   written by Windows programs in that standard's Windows superset (GB2312 files hold GBK
   characters, Shift-JIS files NEC and IBM extensions), so the superset decodes them. */
std::string DecoderFor(std::string_view label) {
  const std::string l = Lower(label);
  if (l == "gb2312" || l == "gbk" || l == "cp936" || l == "euc-cn" || l == "gb18030" || l == "x-gbk" ||
      l == "windows-936" || l == "gb_2312-80")
    return "GB18030";
  if (l == "shift_jis" || l == "shift-jis" || l == "sjis" || l == "cp932" || l == "ms_kanji" || l == "windows-31j" ||
      l == "x-sjis")
    return "windows-31j";
  if (l == "euc-kr" || l == "cp949" || l == "ks_c_5601-1987" || l == "uhc" || l == "windows-949")
    return "windows-949";
  if (l == "big5" || l == "cp950" || l == "windows-950" || l == "big-5")
    return "windows-950";
  if (l == "iso-8859-1" || l == "latin1" || l == "latin-1" || l == "iso8859-1" || l == "us-ascii" || l == "ascii")
    return "windows-1252";
  if (l == "utf8")
    return "UTF-8";
  return std::string(label);
}

bool IsUtf8Label(std::string_view label) {
  const std::string l = Lower(label);
  return l == "utf-8" || l == "utf8";
}

// Single-byte code pages decode every byte, so their declaration cannot be contradicted by
// failing; it is checked against the detector instead.
bool IsSingleByte(const std::string& decoder) {
  TConverter c(nullptr);
  UErrorCode status = U_ZERO_ERROR;
  c.reset(ucnv_open(decoder.c_str(), &status));
  return U_SUCCESS(status) && ucnv_getMaxCharSize(c.get()) == 1;
}

bool IsMultiByteCjk(std::string_view name) {
  return name == "GB18030" || name == "Big5" || name == "Shift_JIS" || name == "EUC-KR" || name == "EUC-JP" ||
         name == "ISO-2022-JP" || name == "ISO-2022-CN" || name == "ISO-2022-KR";
}

// The result of decoding with one converter.
struct TAttempt {
  bool Known = false;     // the converter exists
  std::string Utf8;
  std::size_t Bad = 0;    // bytes that did not decode
  std::size_t FirstBad = 0;
};

/* Decode through UTF-16, keeping count of undecodable bytes: ICU's substitution callback puts
   U+FFFD (or U+001A for single-byte converters) in their place, and the callback context is
   wrapped to count them and remember where the first one was. */
struct TBadCount {
  UConverterToUCallback Next = nullptr;
  const void* NextContext = nullptr;
  std::size_t Bad = 0;
  std::int64_t FirstBad = -1;
  const char* Base = nullptr;
};

void CountingCallback(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits, int32_t length,
                      UConverterCallbackReason reason, UErrorCode* status) {
  auto* count = static_cast<TBadCount*>(const_cast<void*>(context));
  if (reason == UCNV_ILLEGAL || reason == UCNV_UNASSIGNED || reason == UCNV_IRREGULAR) {
    count->Bad += static_cast<std::size_t>(std::max(length, 1));
    if (count->FirstBad < 0)
      count->FirstBad = (args->source - length) - count->Base;
    // A replacement character, never the converter's own substitute (SUB in single-byte pages).
    const UChar replacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
    *status = U_ZERO_ERROR;
    return;
  }
  if (count->Next != nullptr)
    count->Next(count->NextContext, args, codeUnits, length, reason, status);
}

TAttempt Decode(std::string_view raw, const std::string& encoding) {
  TAttempt a;
  // Declared before the converter, which calls its callback once more as it closes.
  TBadCount count;
  count.Base = raw.data();
  UErrorCode status = U_ZERO_ERROR;
  TConverter from(ucnv_open(encoding.c_str(), &status));
  if (U_FAILURE(status))
    return a;
  a.Known = true;
  ucnv_setToUCallBack(from.get(), CountingCallback, &count, &count.Next, &count.NextContext, &status);

  std::u16string wide(raw.size() + 8, u'\0');
  status = U_ZERO_ERROR;
  int32_t n = ucnv_toUChars(from.get(), wide.data(), static_cast<int32_t>(wide.size()), raw.data(),
                            static_cast<int32_t>(raw.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    wide.assign(static_cast<std::size_t>(n) + 1, u'\0');
    count.Bad = 0;
    count.FirstBad = -1;
    status = U_ZERO_ERROR;
    n = ucnv_toUChars(from.get(), wide.data(), static_cast<int32_t>(wide.size()), raw.data(),
                      static_cast<int32_t>(raw.size()), &status);
  }
  if (U_FAILURE(status)) {
    a.Bad = raw.size();
    return a;
  }
  wide.resize(static_cast<std::size_t>(n));

  status = U_ZERO_ERROR;
  TConverter utf8(ucnv_open("UTF-8", &status));
  a.Utf8.assign(wide.size() * 3 + 8, '\0');
  const int32_t m = ucnv_fromUChars(utf8.get(), a.Utf8.data(), static_cast<int32_t>(a.Utf8.size()), wide.data(),
                                    static_cast<int32_t>(wide.size()), &status);
  a.Utf8.resize(U_SUCCESS(status) ? static_cast<std::size_t>(m) : 0);
  a.Bad = count.Bad;
  a.FirstBad = count.FirstBad < 0 ? 0 : static_cast<std::size_t>(count.FirstBad);
  return a;
}

// How many bytes the detector sees at most, and how many bytes of 0x80 and above it needs.
constexpr std::size_t kDetectorSample = 1 << 16;
constexpr std::size_t kDetectorHighBytes = 64;

// A detector's candidate.
struct TCandidate {
  std::string Name;
  int Confidence = 0;
};

// The detector's candidates, best first; only the encodings an SGF file plausibly uses.
std::vector<TCandidate> DetectCandidates(std::string_view raw) {
  std::vector<TCandidate> out;
  const bool hasZero = raw.find('\0') != std::string_view::npos;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCharsetDetector, TDetectorClose> detector(ucsdet_open(&status));
  if (U_FAILURE(status))
    return out;
  /* The detector judges a multi-byte encoding by how many of its characters are common ones,
     but only past ten characters; a problem's comment is often three ("黑先活"). A short text
     is repeated until it is long enough: the share of common characters, which decides, stays
     the same. */
  std::string sample(raw.substr(0, kDetectorSample));
  const std::size_t high = static_cast<std::size_t>(
      std::count_if(sample.begin(), sample.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
  if (high > 0 && high < kDetectorHighBytes)
    for (std::size_t copies = kDetectorHighBytes / high; copies > 1 && sample.size() + raw.size() <= kDetectorSample;
         --copies)
      sample.append(raw);
  ucsdet_setText(detector.get(), sample.data(), static_cast<int32_t>(sample.size()), &status);
  int32_t found = 0;
  const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &found, &status);
  if (U_FAILURE(status))
    return out;
  for (int32_t i = 0; i < found; ++i) {
    UErrorCode s = U_ZERO_ERROR;
    const char* name = ucsdet_getName(matches[i], &s);
    const int confidence = ucsdet_getConfidence(matches[i], &s);
    if (U_FAILURE(s) || name == nullptr)
      continue;
    const std::string n = name;
    // UTF-16 without a mark shows itself by its zero bytes; other texts must not be read as it.
    const bool wide = n == "UTF-16BE" || n == "UTF-16LE";
    if (!(IsMultiByteCjk(n) || (wide && hasZero) || n.rfind("ISO-8859-", 0) == 0 || n.rfind("windows-125", 0) == 0))
      continue;
    out.push_back({n, confidence});
  }
  return out;
}

// The next code point of well-formed UTF-8 at i, which moves past it.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

/* How plausible a decoded text is as the comments of Go problems: the words of problems in
   Chinese, Japanese and Korean count most, kana, hangul, CJK punctuation and accented letters
   within words count, and what a wrong decoding typically yields (half-width katakana, private
   use, rare extension characters, hangul fragments, box drawing, Latin signs) counts against.
   Common CJK characters are neutral. */
long ScoreCharacters(std::string_view utf8) {
  static const std::u32string kGoWords =
      U"黑白先后活杀殺死劫正解确確失败敗错錯误誤变變化图圖参參考手吃黒番生眼打提子目棋盘盤题題흑백선삶죽정답실패";
  auto isLetter = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  long score = 0;
  char32_t before = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    std::size_t peek = i;
    const char32_t after = i < utf8.size() ? NextCodePoint(utf8, peek) : 0;
    const char32_t previous = before;
    before = c;
    if (c < 0x80)
      continue;
    if (c >= 0x80 && c <= 0xFF) {
      // An accented letter beside a plain one is Latin text; other Latin-1 signs are a misreading.
      const bool accented = c >= 0xC0 && c != 0xD7 && c != 0xF7;
      score += accented && (isLetter(previous) || isLetter(after)) ? 3 : -2;
    } else if (kGoWords.find(c) != std::u32string::npos)
      score += 4;
    else if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3000 && c <= 0x303F) ||
             (c >= 0xFF01 && c <= 0xFF5E))
      score += 1;
    else if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFF61 && c <= 0xFF9F) ||
             (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0x2500 && c <= 0x257F) ||
             c >= 0x10000 || c == 0xFFFD)
      score -= 2;
  }
  return score;
}

void Accept(TDecodedText& d, TAttempt&& a, std::string encoding) {
  d.Utf8 = std::move(a.Utf8);
  d.Encoding = std::move(encoding);
  d.Replaced = a.Bad;
  d.FirstReplaced = a.FirstBad;
}

struct TBom {
  std::string_view Bytes;
  const char* Encoding;
};

}  // namespace

std::string FindRootCA(std::string_view raw) {
  TMemoryStream stream{std::string(raw)};
  TSGFFile reader(stream);
  reader.Parse();
  return reader.Root != nullptr ? Trimmed(GetPropText(reader.Root, "CA")) : std::string();
}

bool ConvertFromUtf8(std::string_view utf8, const char* encoding, std::string& out) {
  UErrorCode status = U_ZERO_ERROR;
  TConverter to(ucnv_open(encoding, &status));
  if (U_FAILURE(status))
    return false;
  ucnv_setFromUCallBack(to.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::string result(utf8.size() * 4 + 8, '\0');
  const int32_t n = ucnv_convert(encoding, "UTF-8", result.data(), static_cast<int32_t>(result.size()), utf8.data(),
                                 static_cast<int32_t>(utf8.size()), &status);
  if (U_FAILURE(status))
    return false;
  // ucnv_convert substitutes; a round trip tells whether anything was lost.
  TAttempt back = Decode(std::string_view(result.data(), static_cast<std::size_t>(n)), encoding);
  if (back.Bad != 0 || back.Utf8 != utf8)
    return false;
  result.resize(static_cast<std::size_t>(n));
  out = std::move(result);
  return true;
}

TDecodedText DecodeSgfBytes(std::string_view raw) {
  TDecodedText d;
  static const std::array<TBom, 5> kBoms{{{"\xEF\xBB\xBF", "UTF-8"},
                                          {std::string_view("\xFF\xFE\0\0", 4), "UTF-32LE"},
                                          {std::string_view("\0\0\xFE\xFF", 4), "UTF-32BE"},
                                          {"\xFF\xFE", "UTF-16LE"},
                                          {"\xFE\xFF", "UTF-16BE"}}};
  for (const TBom& bom : kBoms)
    if (raw.substr(0, bom.Bytes.size()) == bom.Bytes) {
      d.Source = TCharsetSource::Bom;
      Accept(d, Decode(raw.substr(bom.Bytes.size()), bom.Encoding), bom.Encoding);
      d.FirstReplaced += bom.Bytes.size();
      return d;
    }

  d.Declared = FindRootCA(raw);
  const bool hasEscape = raw.find('\x1B') != std::string_view::npos;
  if (IsAscii(raw) && !hasEscape) {
    d.Utf8 = raw;
    d.Encoding = "ASCII";
    return d;
  }
  const bool validUtf8 = !hasEscape && FindInvalidUtf8(raw) == std::string_view::npos;

  // An honest declaration wins; a UTF-8 text that says otherwise was re-saved by an editor that
  // kept the old label, which is far likelier than other text that happens to be valid UTF-8.
  if (!d.Declared.empty() && !(validUtf8 && !IsUtf8Label(d.Declared))) {
    const std::string decoder = DecoderFor(d.Declared);
    TAttempt a = Decode(raw, decoder);
    bool honest = a.Known && a.Bad == 0;
    if (honest && IsSingleByte(decoder)) {
      const std::vector<TCandidate> c = DetectCandidates(raw);
      honest = c.empty() || !IsMultiByteCjk(c.front().Name) || c.front().Confidence < 50;
    }
    if (honest) {
      d.Source = TCharsetSource::Declared;
      Accept(d, std::move(a), IsUtf8Label(d.Declared) ? "UTF-8" : d.Declared);
      return d;
    }
    d.Overruled = a.Known;
  } else if (!d.Declared.empty()) {
    d.Overruled = true;
  }
  if (validUtf8) {
    d.Source = TCharsetSource::Utf8;
    d.Utf8 = raw;
    d.Encoding = "UTF-8";
    return d;
  }

  /* The detector ranks, but on a short text (a problem's comment is often "黑先活") its ranking
     says little, and GB18030, Big5, Shift-JIS and EUC-KR decode each other's bytes without a
     fault, and single-byte pages decode anything. So every candidate is scored by the
     characters it gives, fewest undecodable bytes first and the detector's order breaking ties. */
  d.Source = TCharsetSource::Detected;
  std::vector<TCandidate> candidates = DetectCandidates(raw);
  for (const char* cjk : {"GB18030", "Big5", "Shift_JIS", "EUC-KR"})
    if (std::none_of(candidates.begin(), candidates.end(), [cjk](const TCandidate& c) { return c.Name == cjk; }))
      candidates.push_back({cjk, 0});
  TAttempt best;
  std::string bestName;
  int bestConfidence = 0;
  long bestScore = 0;
  for (const TCandidate& c : candidates) {
    TAttempt a = Decode(raw, DecoderFor(c.Name));
    if (!a.Known)
      continue;
    const long score = ScoreCharacters(a.Utf8);
    if (bestName.empty() || a.Bad < best.Bad || (a.Bad == best.Bad && score > bestScore)) {
      best = std::move(a);
      bestName = c.Name;
      bestConfidence = c.Confidence;
      bestScore = score;
    }
  }
  Accept(d, std::move(best), bestName);
  d.Confidence = bestConfidence;
  return d;
}
