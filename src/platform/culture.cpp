#include "platform/culture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/os.h"

namespace plat {
namespace {

// Languages whose decimal separator is a comma, and regions that differ
// from their language.
constexpr std::array<std::string_view, 44> kCommaLanguages = {
    "ru", "uk", "be", "de", "es", "fr", "it", "pt", "nl", "pl", "cs", "sk", "tr", "sv", "fi",
    "nb", "nn", "no", "da", "el", "hu", "ro", "bg", "sr", "hr", "sl", "lt", "lv", "et", "id",
    "vi", "kk", "az", "ca", "eu", "gl", "ka", "hy", "mk", "sq", "is", "af", "bs", "uz"};
constexpr std::array<std::string_view, 7> kPointRegions = {"es-MX", "es-US", "es-419", "es-PR",
                                                          "de-CH", "de-LI", "it-CH"};
constexpr std::array<std::string_view, 1> kCommaRegions = {"en-ZA"};
// Languages writing U+2212 as the minus sign.
constexpr std::array<std::string_view, 10> kMinusSignLanguages = {"sv", "fi", "nb", "nn", "no",
                                                                 "et", "lt", "sl", "hr", "eu"};
constexpr std::string_view kUnicodeMinus = "\u2212";
// Every non-finite symbol any culture writes, so a save reads back anywhere.
constexpr std::array<std::string_view, 4> kInfinitySymbols = {"\u221e", "Infinity", "infinity", "inf"};
constexpr std::array<std::string_view, 4> kNanSymbols = {"NaN", "\u043d\u0435 \u0447\u0438\u0441\u043b\u043e",
                                                        "nan", "NAN"};

template <size_t N>
bool In(const std::array<std::string_view, N>& list, std::string_view v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Takes a leading sign off `s`; returns true for a negative one.
bool TakeSign(std::string_view& s) {
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
  } else if (!s.empty() && s.front() == '-') {
    s.remove_prefix(1);
    return true;
  } else if (s.substr(0, kUnicodeMinus.size()) == kUnicodeMinus) {
    s.remove_prefix(kUnicodeMinus.size());
    return true;
  }
  return false;
}

constexpr uint64_t kPow10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                               100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                               1000000000000ull, 10000000000000ull, 100000000000000ull,
                               1000000000000000ull};
// 10^-8 .. 10^19, for a first guess of a decimal exponent (the guess is checked).
constexpr double kPow10Double[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                                   1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
constexpr uint64_t kPow10Wide64[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull,
    1000000000000000ull, 10000000000000000ull, 100000000000000000ull, 1000000000000000000ull,
    10000000000000000000ull};
constexpr unsigned __int128 kPow10Wide[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull,
    1000000000000000ull, 10000000000000000ull, 100000000000000000ull, 1000000000000000000ull,
    10000000000000000000ull, static_cast<unsigned __int128>(10000000000000000000ull) * 10,
    static_cast<unsigned __int128>(10000000000000000000ull) * 100,
    static_cast<unsigned __int128>(10000000000000000000ull) * 1000};

// n / 10^k with a constant divisor per case, so each is a multiplication.
uint64_t DivPow10(uint64_t n, int k) {
  switch (k) {
#define BOSS_DIV_CASE(K) \
  case K:                \
    return n / kPow10Wide64[K];
    BOSS_DIV_CASE(0) BOSS_DIV_CASE(1) BOSS_DIV_CASE(2) BOSS_DIV_CASE(3) BOSS_DIV_CASE(4) BOSS_DIV_CASE(5)
    BOSS_DIV_CASE(6) BOSS_DIV_CASE(7) BOSS_DIV_CASE(8) BOSS_DIV_CASE(9) BOSS_DIV_CASE(10) BOSS_DIV_CASE(11)
    BOSS_DIV_CASE(12) BOSS_DIV_CASE(13) BOSS_DIV_CASE(14) BOSS_DIV_CASE(15) BOSS_DIV_CASE(16)
    BOSS_DIV_CASE(17) BOSS_DIV_CASE(18) BOSS_DIV_CASE(19)
#undef BOSS_DIV_CASE
    default:
      return 0;
  }
}

// v * 10^s as an integer, rounded with ties to even (the rounding of the
// general format), for v = m * 2^q exactly (m < 2^53); false when it does
// not fit the arithmetic below.
bool ScaleToInteger(uint64_t m, int q, int s, uint64_t& out) {
  using u128 = unsigned __int128;
  if (s >= 0) {
    if (s > 22 || q > 0 || q < -126) return false;  // 10^22 * 2^53 still fits
    const u128 num = static_cast<u128>(m) * kPow10Wide[s];
    const u128 whole = q == 0 ? num : num >> -q;
    if (whole > UINT64_MAX) return false;
    out = static_cast<uint64_t>(whole);
    if (q < 0) {
      const u128 rest = num & ((static_cast<u128>(1) << -q) - 1);
      const u128 half = static_cast<u128>(1) << (-q - 1);
      if (rest > half || (rest == half && (out & 1))) ++out;
    }
    return true;
  }
  const int k = -s;
  if (k > 19) return false;
  const uint64_t pow = kPow10Wide64[k];
  uint64_t n = m;
  int shift = 0;  // v = n / 2^shift
  if (q >= 0) {
    if (q > 10) return false;  // m * 2^q within 64 bits
    n <<= q;
  } else {
    shift = -q;
    if (shift > 10 || pow > (UINT64_MAX >> shift)) return false;
  }
  // floor(n / (10^k 2^shift)) is floor(floor(n / 2^shift) / 10^k).
  out = DivPow10(n >> shift, k);
  const uint64_t den = pow << shift;
  const uint64_t rest = n - out * den;
  if (rest > den - rest || (rest == den - rest && (out & 1))) ++out;
  return true;
}

// The `len` decimal digits of r, two at a time, from the last; a long
// number is cut in two halves first, whose digits come out side by side.
void WriteDigits(char* out, int len, uint64_t r) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  auto put = [&](int i, uint64_t x) {  // x's digits ending before out[i]
    while (i >= 2) {
      const auto pair = static_cast<size_t>(x % 100) * 2;
      x /= 100;
      out[--i] = kPairs[pair + 1];
      out[--i] = kPairs[pair];
    }
    if (i == 1) out[0] = static_cast<char>('0' + x);
  };
  if (len > 8) {
    const uint64_t low = r % 100000000;
    uint32_t lo = static_cast<uint32_t>(low);
    for (int i = len; i > len - 8; i -= 2) {
      const auto pair = static_cast<size_t>(lo % 100) * 2;
      lo /= 100;
      out[i - 1] = kPairs[pair + 1];
      out[i - 2] = kPairs[pair];
    }
    put(len - 8, r / 100000000);
    return;
  }
  put(len, r);
}

// The `digits` (at most 15) significant digits of a normal |v| by exact
// integer arithmetic, for the magnitudes the game writes; false elsewhere.
bool IntegerDigits(double a, int digits, char* out, int& n, int& exponent) {
  if (digits > 15 || !(a >= 1e-8 && a < 1e18)) return false;
  const auto bits = std::bit_cast<uint64_t>(a);
  const uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);  // a = m * 2^q
  const int q = static_cast<int>(bits >> 52) - 1075;
  // 2^(q+52) <= a < 2^(q+53): e is floor((q+52) log10 2) or one above it.
  int e = ((q + 52) * 78913) >> 18;
  if (a >= kPow10Double[e + 9]) ++e;
  for (int tries = 0; tries < 3; ++tries) {
    uint64_t r = 0;
    if (!ScaleToInteger(m, q, digits - 1 - e, r)) return false;
    if (r < kPow10[digits - 1]) {  // e was one too high
      --e;
      continue;
    }
    if (r > kPow10[digits]) {  // e was one too low
      ++e;
      continue;
    }
    if (r == kPow10[digits]) {  // rounded up to the next power of ten
      r = kPow10[digits - 1];
      ++e;
    }
    int len = digits;
    while (len > 1 && r % 10 == 0) {  // trailing zeros are never written
      r /= 10;
      --len;
    }
    WriteDigits(out, len, r);
    n = len;
    exponent = e;
    return true;
  }
  return false;
}

// The 15 (or `digits`) significant decimal digits of a finite |v| > 0, and
// its decimal exponent.
int SignificantDigits(double v, int digits, char* out, int& exponent) {
  const double a = std::fabs(v);
  int n = 0;
  int e = 0;
  if (IntegerDigits(a, digits, out, n, e)) {
    exponent = e;
    return n;
  }
  char buf[64];
  // The digits of the scientific text in buf, compacted into `to` (which may
  // be buf: the writer stays behind the reader), and its exponent into e.
  const auto read = [&](char* to, std::to_chars_result r) {
    int k = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
      if (*p != '.') to[k++] = *p;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e);
    return k;
  };
  const auto precise = [&] {
    n = read(out, std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1));
    exponent = e;
    return n;
  };
  // The shortest text that reads back as v is far cheaper to make than a
  // correctly rounded one. A shorter one is v's rounding only when the grid
  // is coarse beside v's precision: at 16 and 17 digits it is not.
  // Subnormals carry fewer bits. Both take the precise route.
  if (digits > 15 || !std::isnormal(v)) return precise();
  // The shortest text lies inside v's rounding interval, and no rounding
  // boundary of the `digits`-digit grid (a number of digits + 1 digits
  // ending in 5) lies between it and v: such a boundary would be a shorter
  // text, or one as short and nearer to v, and the shortest text is the
  // nearest of the shortest. So rounding its digits gives v's rounding,
  // except when it is itself a boundary (v may be a tie, or just off one).
  n = read(buf, std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific));
  if (n == digits + 1 && buf[digits] == '5') return precise();
  if (n > digits) {
    const bool up = buf[digits] >= '5';
    n = digits;
    if (up) {
      int i = n - 1;
      while (i >= 0 && buf[i] == '9') buf[i--] = '0';
      if (i >= 0) {
        ++buf[i];
      } else {  // 9.99…9 rounds to the next power of ten
        buf[0] = '1';
        n = 1;
        ++e;
      }
    }
  }
  std::memcpy(out, buf, static_cast<size_t>(n));
  exponent = e;
  return n;
}



// For 1 <= a < 1000: a taken exactly to 15 significant digits, then to
// `decimals` places, both with halves away from zero; returns a * 10^decimals
// as an integer. Exact integer arithmetic on the binary value, so it gives
// the same digits as the general route at a fraction of the cost.
uint64_t ScaledRound(double a, int decimals) {
  int exp = 0;
  double mant = std::frexp(a, &exp);  // a = mant * 2^exp, mant in [0.5, 1)
  auto m = static_cast<uint64_t>(std::ldexp(mant, 53));
  int shift = 53 - exp;  // a = m / 2^shift, shift in [43, 52]
  int e = a >= 100 ? 2 : a >= 10 ? 1 : 0;
  int d = 14 - e;  // decimals kept by 15 significant digits
  unsigned __int128 p = static_cast<unsigned __int128>(m) * kPow10[d];
  auto n = static_cast<uint64_t>(p >> shift);
  unsigned __int128 rest = p & ((static_cast<unsigned __int128>(1) << shift) - 1);
  if (rest >= (static_cast<unsigned __int128>(1) << (shift - 1))) ++n;
  uint64_t div = kPow10[d - decimals];
  uint64_t t = n / div;
  if (n % div >= div / 2) ++t;
  return t;
}

bool AppendNonFinite(std::string& out, double v, const NumberCulture& c) {
  if (std::isnan(v)) {
    out += c.nan;
    return true;
  }
  if (std::isinf(v)) {
    if (v < 0) out += c.minus;
    out += c.infinity;
    return true;
  }
  return false;
}

// Parsed shape of a floating text: digits with the separator dropped.
struct FloatText {
  bool negative = false;
  std::string canonical;  // "<digits>.<digits>e<exp>" for from_chars
  int magnitude = 0;      // decimal exponent of the first significant digit
  bool zero = true;
  std::string significand;  // "d.ddd" of the significant digits
};

enum class Shape { Number, Infinity, NaN, Bad };

Shape Classify(std::string_view s, FloatText& t) {
  s = Trim(s);
  if (s.empty()) return Shape::Bad;
  if (In(kNanSymbols, s)) return Shape::NaN;
  t.negative = TakeSign(s);
  if (In(kInfinitySymbols, s)) return Shape::Infinity;
  std::string_view intPart, fracPart;
  size_t i = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  intPart = s.substr(0, i);
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    size_t j = ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    fracPart = s.substr(j, i - j);
  }
  if (intPart.empty() && fracPart.empty()) return Shape::Bad;
  long long exp = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negExp = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
    size_t j = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      if (exp < 1000000) exp = exp * 10 + (s[i] - '0');
      ++i;
    }
    if (i == j) return Shape::Bad;
    if (negExp) exp = -exp;
  }
  if (i != s.size()) return Shape::Bad;

  t.canonical.reserve(intPart.size() + fracPart.size() + 12);
  t.canonical.append(intPart.empty() ? std::string_view("0") : intPart);
  t.canonical += '.';
  t.canonical.append(fracPart.empty() ? std::string_view("0") : fracPart);
  t.canonical += 'e';
  t.canonical += std::to_string(exp);

  std::string all;
  all.append(intPart).append(fracPart);
  size_t first = all.find_first_not_of('0');
  if (first != std::string::npos) {
    t.zero = false;
    t.magnitude = static_cast<int>(static_cast<long long>(intPart.size()) - 1 - static_cast<long long>(first) + exp);
    t.significand = all.substr(first, 1) + "." + all.substr(first + 1);
  }
  return Shape::Number;
}

// `topExp`/`topSig`: the general-format text of the largest finite value
// ("1.79769313486232E+308" rounds up past it); such a text still means that
// value. topSig 0: no such text exists for the type.
template <typename T>
bool ParseFloating(std::string_view s, T& out, int topExp, double topSig) {
  FloatText t;
  switch (Classify(s, t)) {
    case Shape::Bad:
      return false;
    case Shape::NaN:
      out = std::numeric_limits<T>::quiet_NaN();
      return true;
    case Shape::Infinity:
      out = t.negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
      return true;
    case Shape::Number:
      break;
  }
  T v{};
  const char* end = t.canonical.data() + t.canonical.size();
  auto r = std::from_chars(t.canonical.data(), end, v);
  if (r.ec == std::errc::result_out_of_range) {
    if (t.zero || t.magnitude < 0) {
      v = 0;  // underflow reads as zero
    } else {
      double sig = 0;
      std::from_chars(t.significand.data(), t.significand.data() + t.significand.size(), sig);
      if (topSig == 0 || t.magnitude != topExp || sig > topSig) return false;
      v = std::numeric_limits<T>::max();
    }
  } else if (r.ec != std::errc() || r.ptr != end) {
    return false;
  }
  out = t.negative ? -v : v;
  return true;
}

}  // namespace

NumberCulture Culture::ForName(std::string_view name) {
  NumberCulture c;
  std::string n(name.substr(0, std::min(name.find('.'), name.find('@'))));
  std::replace(n.begin(), n.end(), '_', '-');
  c.name = n.empty() ? "C" : n;
  std::string lang = n.substr(0, n.find('-'));
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char ch) { return std::tolower(ch); });
  bool comma = In(kCommaLanguages, lang);
  if (In(kPointRegions, n)) comma = false;
  if (In(kCommaRegions, n)) comma = true;
  c.decimal = comma ? ',' : '.';
  if (In(kMinusSignLanguages, lang)) c.minus = std::string(kUnicodeMinus);
  if (lang == "ru") c.nan = "\u043d\u0435 \u0447\u0438\u0441\u043b\u043e";
  return c;
}

const NumberCulture& Culture::Current() {
  struct Cache {
    unsigned long generation = 0;
    bool ready = false;
    NumberCulture culture;
  };
  thread_local Cache cache;
  unsigned long g = Os::CultureGeneration();
  if (!cache.ready || cache.generation != g) {
    cache.culture = ForName(Os::CultureName());
    cache.generation = g;
    cache.ready = true;
  }
  return cache.culture;
}

unsigned long NumberTexts::CurrentGeneration() { return Os::CultureGeneration(); }

const std::string& Culture::FloatText(float v) {
  thread_local NumberTexts texts;
  const double d = v;
  return texts.Get(std::bit_cast<uint64_t>(d), [&](std::string& out) { AppendGeneral(out, d, 7); });
}

const std::string& Culture::DoubleText(double v) {
  thread_local NumberTexts texts;
  return texts.Get(std::bit_cast<uint64_t>(v), [&](std::string& out) { AppendGeneral(out, v, 15); });
}

std::string Culture::FormatFloat(float v) { return FloatText(v); }
std::string Culture::FormatDouble(double v) { return DoubleText(v); }

std::string Culture::General(double v, int digits, const NumberCulture& c) {
  std::string out;
  AppendGeneral(out, v, digits, c);
  return out;
}

void Culture::AppendGeneral(std::string& out, double v, int digits, const NumberCulture& c) {
  if (!std::isfinite(v) && AppendNonFinite(out, v, c)) return;
  if (v == 0) {
    out += '0';
    return;
  }
  digits = std::clamp(digits, 1, 17);
  // Whole numbers that fit the digits print as themselves: the common case
  // of amounts and counters, without the digit extraction.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(std::fabs(v)));
    if (r.ptr - buf <= digits) {
      if (v < 0) out += c.minus;
      out.append(buf, r.ptr);
      return;
    }
  }
  char d[24];
  int e = 0;
  int n = SignificantDigits(v, digits, d, e);
  while (n > 1 && d[n - 1] == '0') --n;
  if (v < 0) out += c.minus;
  // The text is written straight into `out`'s buffer, grown once to the
  // longest a number can need (a short string's own buffer already is).
  const size_t at = out.size();
  out.resize(at + 40);
  char* t = out.data() + at;
  int w = 0;
  if (e >= digits || e < -4) {
    t[w++] = d[0];
    if (n > 1) {
      t[w++] = c.decimal;
      std::memcpy(t + w, d + 1, static_cast<size_t>(n - 1));
      w += n - 1;
    }
    t[w++] = 'E';
    t[w++] = e < 0 ? '-' : '+';
    int a = std::abs(e);
    if (a < 10) t[w++] = '0';
    w = static_cast<int>(std::to_chars(t + w, t + 40, a).ptr - t);
  } else if (e >= 0) {
    for (int i = 0; i <= e; ++i) t[w++] = i < n ? d[i] : '0';
    if (n > e + 1) {
      t[w++] = c.decimal;
      std::memcpy(t + w, d + e + 1, static_cast<size_t>(n - e - 1));
      w += n - e - 1;
    }
  } else {
    t[w++] = '0';
    t[w++] = c.decimal;
    for (int i = 0; i < -e - 1; ++i) t[w++] = '0';
    std::memcpy(t + w, d, static_cast<size_t>(n));
    w += n;
  }
  out.resize(at + static_cast<size_t>(w));
}

void Culture::AppendInt(std::string& out, int64_t v, const NumberCulture& c) {
  char buf[24];
  uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  auto r = std::to_chars(buf, buf + sizeof buf, mag);
  if (v < 0) out += c.minus;
  out.append(buf, r.ptr);
}

std::string Culture::FormatInt(int64_t v, const NumberCulture& c) {
  std::string out;
  AppendInt(out, v, c);
  return out;
}

void Culture::AppendPattern(std::string& out, double v, int decimals, bool zeroInteger, const NumberCulture& c) {
  if (AppendNonFinite(out, v, c)) return;
  double a = std::fabs(v);
  if (a >= 1 && a < 1000 && decimals >= 0 && decimals <= 2) {
    uint64_t t = ScaledRound(a, decimals);
    uint64_t unit = kPow10[decimals];
    if (v < 0) out += c.minus;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, t / unit);
    out.append(buf, r.ptr);
    uint64_t frac = t % unit;
    if (frac != 0) {
      out += c.decimal;
      int places = decimals;
      while (frac % 10 == 0) {
        frac /= 10;
        --places;
      }
      char f[4];
      for (int i = places - 1; i >= 0; --i, frac /= 10) f[i] = static_cast<char>('0' + frac % 10);
      out.append(f, static_cast<size_t>(places));
    }
    return;
  }
  char d[24];
  int n = 0, e = 0;
  if (v != 0) {
    n = SignificantDigits(v, 15, d, e);
    int keep = e + 1 + decimals;  // significant digits at or above the last pattern digit
    if (keep < n) {
      if (keep < 0) {
        n = 0;
      } else {
        bool up = d[keep] >= '5';  // halves away from zero
        n = keep;
        if (up) {
          int i = keep - 1;
          while (i >= 0 && d[i] == '9') d[i--] = '0';
          if (i < 0) {
            std::memmove(d + 1, d, static_cast<size_t>(n));
            d[0] = '1';
            ++n;
            ++e;
          } else {
            ++d[i];
          }
        }
      }
    }
    while (n > 0 && d[n - 1] == '0') --n;
  }
  if (n == 0) {
    if (zeroInteger) out += '0';
    return;
  }
  if (v < 0) out += c.minus;
  if (e >= 0) {
    for (int i = 0; i <= e; ++i) out += i < n ? d[i] : '0';
  } else if (zeroInteger) {
    out += '0';
  }
  char frac[8];
  int f = 0;
  for (int k = 1; k <= decimals && k < 8; ++k) {
    int i = e + k;
    frac[f++] = (i >= 0 && i < n) ? d[i] : '0';
  }
  while (f > 0 && frac[f - 1] == '0') --f;
  if (f > 0) {
    out += c.decimal;
    out.append(frac, f);
  }
}

std::string Culture::Format(double v, std::string_view pattern, const NumberCulture& c) {
  std::string out;
  if (pattern == "#") {
    AppendPattern(out, v, 0, false, c);
  } else if (pattern == "#.#") {
    AppendPattern(out, v, 1, false, c);
  } else if (pattern == "#.##") {
    AppendPattern(out, v, 2, false, c);
  } else if (pattern == "0.#") {
    AppendPattern(out, v, 1, true, c);
  } else if (pattern == "0") {
    AppendPattern(out, v, 0, true, c);
  } else {
    out = General(v, 15, c);
  }
  return out;
}

std::string Culture::FormatComposite(std::string_view composite, double v, std::string_view arg1,
                                     const NumberCulture& c) {
  constexpr std::string_view open = "{0:", tail = "}{1}";
  if (composite.substr(0, open.size()) == open && composite.size() > open.size() + tail.size() &&
      composite.substr(composite.size() - tail.size()) == tail) {
    std::string out = Format(v, composite.substr(open.size(), composite.size() - open.size() - tail.size()), c);
    out.append(arg1);
    return out;
  }
  return std::string(composite);
}

bool Culture::ParseInt(std::string_view s, int32_t& out) {
  s = Trim(s);
  bool negative = TakeSign(s);
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return false;
  size_t nz = s.find_first_not_of('0');
  s = nz == std::string_view::npos ? s.substr(s.size() - 1) : s.substr(nz);
  if (s.size() > 10) return false;
  int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool Culture::ParseFloat(std::string_view s, float& out) { return ParseFloating<float>(s, out, 0, 0); }

bool Culture::ParseDouble(std::string_view s, double& out) {
  return ParseFloating<double>(s, out, 308, 1.79769313486232);
}

}  // namespace plat
