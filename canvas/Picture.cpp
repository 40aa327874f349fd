#include "canvas/Picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eg {

namespace {
// The dash of a dashed width-1 pen: pixels on, pixels off.
constexpr int kDashOn = 18;
constexpr int kDashOff = 6;
}  // namespace

namespace {

// A run of pixels in one colour. A colour of four equal bytes (white, black) goes through
// memset, which on large runs is about twice as fast as a loop: the diagram at 4K is erased
// at every redraw, and a resized picture is filled before that.
void FillPixels(QRgb* p, qsizetype n, QRgb c) {
  if (n <= 0) return;
  if ((c & 0xFF) * 0x01010101u == c) {
    std::memset(p, static_cast<int>(c & 0xFF), static_cast<std::size_t>(n) * sizeof(QRgb));
    return;
  }
  // Four pixels a store: the runs of a wide stroke's stamp are a few dozen pixels each, too
  // short for the library's fills to pay and too many for one store a pixel.
  using TQuad = QRgb __attribute__((vector_size(16)));
  const TQuad quad = {c, c, c, c};
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(p + i, &quad, sizeof quad);
  for (; i < n; ++i) p[i] = c;
}

// Columns [x0, x1) of rows [y0, y1); whole rows of an unpadded image as one run.
void FillArea(QRgb* bits, qsizetype stride, int width, int x0, int x1, int y0, int y1, QRgb c) {
  if (x0 >= x1 || y0 >= y1) return;
  if (x0 == 0 && x1 == width && stride == width) {
    FillPixels(bits + y0 * stride, static_cast<qsizetype>(y1 - y0) * stride, c);
    return;
  }
  for (int y = y0; y < y1; ++y) FillPixels(bits + y * stride + x0, x1 - x0, c);
}

// Large pixel buffers kept for reuse. Buffers of 32 MiB and more are mapped afresh by the
// allocator each time, and the page faults of the first writes cost more than the writes
// (a resize at 4K and ratio 2 takes new pictures of 57 MiB at every step); a freed buffer
// waits here for the next picture of about its size. A buffer may come back white over its
// first bytes (a picture that knew where it had drawn painted only those places white
// again), so that the next picture need not fill them.
class TBufferPool {
 public:
  static TBufferPool& Instance() {
    // Never destroyed: a picture in a static object may outlive any pool destructor.
    static TBufferPool* pool = new TBufferPool;
    return *pool;
  }

  // A buffer of at least bytes, its capacity and how many of its first bytes are white; of
  // the free ones that fit, the one with the most white.
  uchar* Take(std::size_t bytes, std::size_t& capacity, std::size_t& whiteBytes) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      auto best = free_.end();
      for (auto it = free_.begin(); it != free_.end(); ++it)
        if (it->capacity >= bytes && it->capacity <= 2 * bytes &&
            (best == free_.end() || std::min(it->whiteBytes, bytes) > std::min(best->whiteBytes, bytes)))
          best = it;
      if (best != free_.end()) {
        uchar* p = best->data;
        capacity = best->capacity;
        whiteBytes = std::min(best->whiteBytes, bytes);
        freeBytes_ -= best->capacity;
        free_.erase(best);
        inUse_[p] = 0;
        return p;
      }
    }
    // Room to grow a little, so that a picture a few pixels larger takes this buffer again.
    capacity = bytes + bytes / 16;
    whiteBytes = 0;
    auto* p = static_cast<uchar*>(::operator new(capacity));
    const std::lock_guard<std::mutex> lock(mutex_);
    inUse_[p] = 0;
    return p;
  }

  bool Holds(const uchar* data) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return inUse_.count(data) != 0;
  }

  // Told by the only holder of a buffer in use, just before it lets go of it.
  void SetWhite(const uchar* data, std::size_t whiteBytes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = inUse_.find(data); it != inUse_.end()) it->second = whiteBytes;
  }

  void Give(uchar* data, std::size_t capacity) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::size_t white = 0;
    if (auto it = inUse_.find(data); it != inUse_.end()) {
      white = it->second;
      inUse_.erase(it);
    }
    free_.push_back({data, capacity, white});
    freeBytes_ += capacity;
    while (free_.size() > kMaxBuffers || freeBytes_ > kMaxBytes) {
      ::operator delete(free_.front().data);
      freeBytes_ -= free_.front().capacity;
      free_.erase(free_.begin());
    }
  }

  static constexpr std::size_t kMinBytes = std::size_t{16} << 20;

 private:
  struct TBuffer {
    uchar* data;
    std::size_t capacity;
    std::size_t whiteBytes;
  };
  static constexpr std::size_t kMaxBuffers = 4;
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
  std::mutex mutex_;
  std::vector<TBuffer> free_;
  std::size_t freeBytes_ = 0;
  // The buffers given out, with the white bytes their holder last reported.
  std::unordered_map<const uchar*, std::size_t> inUse_;
};

struct TPooledBuffer {
  uchar* data;
  std::size_t capacity;
};

void ReturnBuffer(void* info) {
  auto* b = static_cast<TPooledBuffer*>(info);
  TBufferPool::Instance().Give(b->data, b->capacity);
  delete b;
}

// An RGB32 image of the size with unset pixels but for its first whiteBytes, which are white;
// a large one in a pooled buffer.
QImage NewImage(int width, int height, std::size_t& whiteBytes) {
  whiteBytes = 0;
  const std::size_t bytes = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * sizeof(QRgb);
  if (bytes < TBufferPool::kMinBytes) return QImage(width, height, QImage::Format_RGB32);
  auto* b = new TPooledBuffer{nullptr, 0};
  b->data = TBufferPool::Instance().Take(bytes, b->capacity, whiteBytes);
  return QImage(b->data, width, height, static_cast<qsizetype>(width) * sizeof(QRgb), QImage::Format_RGB32,
                ReturnBuffer, b);
}

// The whole of an image of unset pixels white, but for its first whiteBytes that already are.
void FillWhiteAfter(QImage& image, std::size_t whiteBytes) {
  if (image.isNull()) return;
  const qsizetype from = static_cast<qsizetype>(whiteBytes / sizeof(QRgb));
  FillPixels(reinterpret_cast<QRgb*>(image.bits()) + from, image.sizeInBytes() / 4 - from, 0xFFFFFFFFu);
}

}  // namespace

bool RoundToInt(double v, int& out) {
  if (!std::isfinite(v)) return false;
  const double r = std::nearbyint(v);
  if (r < -2147483648.0 || r > 2147483647.0) return false;
  out = static_cast<int>(r);
  return true;
}

// Both conversions saturate: a size beyond about 1,6e9 points has no int height.
int TFont::Height() const {
  const double h = std::clamp(std::nearbyint(Size * 96.0 / 72.0), -2147483647.0, 2147483647.0);
  return -static_cast<int>(h);
}

void TFont::SetHeight(int height) {
  Size = static_cast<int>(std::nearbyint(std::abs(static_cast<double>(height)) * 72.0 / 96.0));
}

QFont TFont::ToQFont() const {
  QFont f(Name);
  f.setPixelSize(std::max(1, std::abs(Height())));
  f.setBold(Style & fsBold);
  f.setItalic(Style & fsItalic);
  f.setUnderline(Style & fsUnderline);
  f.setStrikeOut(Style & fsStrikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

TPicture::TPicture(int width, int height) {
  std::size_t whiteBytes;
  image_ = NewImage(std::max(0, width), std::max(0, height), whiteBytes);
  FillWhiteAfter(image_, whiteBytes);
  whiteOnly_ = true;
  StartTiles();
}

TPicture::TPicture(const TPicture& other)
    : image_(other.image_),
      pen_(other.pen_),
      brush_(other.brush_),
      font_(other.font_),
      penPos_(other.penPos_),
      dashPhase_(other.dashPhase_),
      wideDashLength_(other.wideDashLength_),
      scale_(other.scale_),
      whiteOnly_(other.whiteOnly_),
      tiles_(other.tiles_),
      tileColumns_(other.tileColumns_),
      tilesKnown_(other.tilesKnown_) {}

TPicture& TPicture::operator=(const TPicture& other) {
  if (this == &other) return *this;
  // A large picture of the same shape that shares its pixels with nobody takes the new ones
  // in place. Shared, the next drawing on it would copy them into fresh memory, and buffers of
  // 32 MiB and more are mapped afresh by the allocator each time: their page faults cost
  // many times the copy (the kept diagram at a press at 4K and ratio 2). Smaller ones share.
  constexpr qsizetype kInPlaceBytes = qsizetype{32} << 20;
  if (image_.isDetached() && image_.sizeInBytes() >= kInPlaceBytes && !other.image_.isNull() &&
      image_.size() == other.image_.size() && image_.format() == other.image_.format() &&
      image_.bytesPerLine() == other.image_.bytesPerLine() &&
      image_.devicePixelRatio() == other.image_.devicePixelRatio()) {
    if (!touchedAll_ && sourceKey_ != 0 && sourceKey_ == other.image_.cacheKey()) {
      // The same unchanged pixels as last time: only what was drawn since differs.
      uchar* bits = image_.bits();
      const qsizetype bpl = image_.bytesPerLine();
      for (const QRect& r : touched_)
        for (int y = r.top(); y <= r.bottom(); ++y)
          std::memcpy(bits + y * bpl + r.left() * qsizetype{4}, other.image_.constScanLine(y) + r.left() * qsizetype{4},
                      static_cast<std::size_t>(r.width()) * 4);
    } else {
      std::memcpy(image_.bits(), other.image_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
    }
  } else {
    ReleaseImage();
    image_ = other.image_;
  }
  TookPixelsOf(other.image_);
  whiteOnly_ = other.whiteOnly_;
  tiles_ = other.tiles_;
  tileColumns_ = other.tileColumns_;
  tilesKnown_ = other.tilesKnown_;
  pen_ = other.pen_;
  brush_ = other.brush_;
  font_ = other.font_;
  penPos_ = other.penPos_;
  dashPhase_ = other.dashPhase_;
  wideDashLength_ = other.wideDashLength_;
  scale_ = other.scale_;
  Changed();
  return *this;
}

TPicture::TPicture(TPicture&& other) noexcept
    : image_(std::move(other.image_)),
      pen_(other.pen_),
      brush_(other.brush_),
      font_(std::move(other.font_)),
      penPos_(other.penPos_),
      dashPhase_(other.dashPhase_),
      wideDashLength_(other.wideDashLength_),
      scale_(other.scale_),
      whiteOnly_(other.whiteOnly_),
      tiles_(std::move(other.tiles_)),
      tileColumns_(other.tileColumns_),
      tilesKnown_(other.tilesKnown_) {
  other.tilesKnown_ = false;
}

TPicture& TPicture::operator=(TPicture&& other) noexcept {
  if (this == &other) return *this;
  ReleaseImage();
  image_ = std::move(other.image_);
  TouchAll();
  whiteOnly_ = other.whiteOnly_;
  tiles_ = std::move(other.tiles_);
  tileColumns_ = other.tileColumns_;
  tilesKnown_ = other.tilesKnown_;
  other.tilesKnown_ = false;
  pen_ = other.pen_;
  brush_ = other.brush_;
  font_ = std::move(other.font_);
  penPos_ = other.penPos_;
  dashPhase_ = other.dashPhase_;
  wideDashLength_ = other.wideDashLength_;
  scale_ = other.scale_;
  Changed();
  return *this;
}

void TPicture::SetScale(double scale) { scale_ = std::isfinite(scale) && scale > 0 ? scale : 1.0; }

int TPicture::Scaled(int length) const {
  if (scale_ == 1.0 || length == 0) return length;
  const double v = std::clamp(std::nearbyint(length * scale_), -2147483647.0, 2147483647.0);
  const int r = static_cast<int>(v);
  if (r == 0) return length > 0 ? 1 : -1;
  return r;
}

QFont TPicture::ScaledFont() const {
  QFont f = font_.ToQFont();
  if (scale_ != 1.0) {
    f.setPixelSize(std::max(1, std::abs(Scaled(font_.Height()))));
    // Text is written over saved pixels and restored from them, never XORed: smoothing is safe.
    f.setStyleStrategy(QFont::PreferAntialias);
  }
  return f;
}

void TPicture::SetSize(int width, int height) { Resize(width, height, true); }

void TPicture::SetBlankSize(int width, int height) { Resize(width, height, false); }

void TPicture::Resize(int width, int height, bool keep) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  std::size_t whiteBytes;
  QImage next = NewImage(width, height, whiteBytes);
  const int keepW = image_.isNull() || !keep ? 0 : std::min(width, image_.width());
  const int keepH = image_.isNull() || !keep ? 0 : std::min(height, image_.height());
  if (!next.isNull() && keepH == 0) {
    FillWhiteAfter(next, whiteBytes);
  } else if (!next.isNull()) {
    // Each new pixel written once: the kept rows copied, the rest of each row and the rows
    // below filled white.
    const auto stride = next.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto* bits = reinterpret_cast<QRgb*>(next.bits());
    constexpr QRgb white = 0xFFFFFFFFu;
    for (int y = 0; y < keepH; ++y) {
      std::memcpy(bits + y * stride, image_.constScanLine(y), static_cast<std::size_t>(keepW) * sizeof(QRgb));
      FillPixels(bits + y * stride + keepW, width - keepW, white);
    }
    FillArea(bits, stride, width, 0, width, keepH, height, white);
  }
  const bool wasWhite = whiteOnly_ || image_.isNull();
  ReleaseImage();
  image_ = next;
  TouchAll();
  whiteOnly_ = !keep || wasWhite;
  StartTiles();
  if (tilesKnown_ && !whiteOnly_ && keepW > 0 && keepH > 0) MarkTiles(0, 0, keepW - 1, keepH - 1);
  Changed();
}

void TPicture::SetImage(const QImage& image) {
  QImage next = image.convertToFormat(QImage::Format_RGB32);
  ReleaseImage();
  image_ = std::move(next);
  tilesKnown_ = false;
  tiles_.clear();
  TouchAll();
  Changed();
}

void TPicture::Clear(TColor c) {
  if (image_.isNull()) return;
  if (recorder_) recorder_->Fill(c, image_.rect());
  image_.fill(ToQRgb(c));
  TouchAll();
  whiteOnly_ = c == clWhite;
  StartTiles();
  if (!whiteOnly_) tilesKnown_ = false;
  Changed();
}

void TPicture::Touch(long long left, long long top, long long right, long long bottom) {
  whiteOnly_ = false;
  left = std::max(left, 0LL);
  top = std::max(top, 0LL);
  right = std::min<long long>(right, image_.width() - 1);
  bottom = std::min<long long>(bottom, image_.height() - 1);
  if (left > right || top > bottom) return;
  if (tilesKnown_)
    MarkTiles(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
  if (touchedAll_) return;
  // Beyond a few dozen strokes (a curve), the whole picture is copied again.
  constexpr std::size_t kMaxTouched = 64;
  if (touched_.size() >= kMaxTouched) {
    TouchAll();
    return;
  }
  touched_.emplace_back(QPoint(static_cast<int>(left), static_cast<int>(top)),
                        QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

void TPicture::StartTiles() {
  // Below the pool's size a buffer is the allocator's: nothing to gain.
  tilesKnown_ = !image_.isNull() && static_cast<std::size_t>(image_.sizeInBytes()) >= TBufferPool::kMinBytes;
  if (!tilesKnown_) {
    tiles_.clear();
    return;
  }
  tileColumns_ = (image_.width() + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(tileColumns_) * ((image_.height() + kTile - 1) / kTile), 0);
}

void TPicture::MarkTiles(int left, int top, int right, int bottom) {
  for (int ty = top / kTile; ty <= bottom / kTile; ++ty) {
    std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(ty) * tileColumns_;
    std::fill(row + left / kTile, row + right / kTile + 1, std::uint8_t{1});
  }
}

void TPicture::ReleaseImage() {
  // Only a buffer this picture alone holds: another holder may still show or draw on it.
  if (!tilesKnown_ || image_.isNull() || !image_.isDetached()) return;
  tilesKnown_ = false;
  TBufferPool& pool = TBufferPool::Instance();
  if (!pool.Holds(image_.constBits())) return;
  const TRaster r = Raster();
  const int columns = tileColumns_, rows = static_cast<int>(tiles_.size()) / std::max(1, tileColumns_);
  for (int ty = 0; ty < rows; ++ty) {
    const std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(ty) * columns;
    for (int tx = 0; tx < columns;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      int end = tx + 1;
      while (end < columns && row[end]) ++end;
      FillArea(r.bits, r.stride, r.width, tx * kTile, std::min(end * kTile, r.width), ty * kTile,
               std::min((ty + 1) * kTile, r.height), 0xFFFFFFFFu);
      tx = end;
    }
  }
  pool.SetWhite(image_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
}

void TPicture::MoveTo(int x, int y) {
  penMoved_ = true;
  penPos_ = QPoint(x, y);
  dashPhase_ = 0;
  wideDashLength_ = 0;
}

TPicture::TRaster TPicture::Raster() {
  if (image_.isNull()) return {};
  return {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
          image_.width(), image_.height()};
}

void TPicture::ThinLine(int x0, int y0, int x1, int y1) {
  // Bresenham; the end point itself is not drawn.
  const long long dx = std::llabs(static_cast<long long>(x1) - x0);
  const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  long long err = dx + dy;
  long long x = x0, y = y0;
  // A line reaching far outside the picture (a damaged file can place vertices anywhere) is
  // clipped first, so that the walk stays proportional to the picture.
  const long long steps = std::max(dx, -dy);
  if (steps > 4LL * (image_.width() + image_.height()) + 64) {
    double t0 = 0, t1 = 1;
    const double fx = x0, fy = y0, ddx = static_cast<double>(x1) - x0, ddy = static_cast<double>(y1) - y0;
    const double lo[2] = {-2.0, -2.0}, hi[2] = {image_.width() + 2.0, image_.height() + 2.0};
    const double p0[2] = {fx, fy}, d[2] = {ddx, ddy};
    for (int k = 0; k < 2; ++k) {
      if (d[k] == 0) {
        if (p0[k] < lo[k] || p0[k] > hi[k]) return;
        continue;
      }
      double a = (lo[k] - p0[k]) / d[k], b = (hi[k] - p0[k]) / d[k];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    if (t0 >= t1) return;
    const int cx0 = static_cast<int>(std::lround(fx + ddx * t0)), cy0 = static_cast<int>(std::lround(fy + ddy * t0));
    const int cx1 = static_cast<int>(std::lround(fx + ddx * t1)), cy1 = static_cast<int>(std::lround(fy + ddy * t1));
    ThinLine(cx0, cy0, cx1, cy1);
    return;
  }
  const TRaster r = Raster();
  const QRgb c = ToQRgb(pen_.Color);
  const int dashOn = Scaled(kDashOn), dashPeriod = dashOn + Scaled(kDashOff);
  while (!(x == x1 && y == y1)) {
    const bool on = pen_.Style == TPenStyle::Solid || dashPhase_ % dashPeriod < dashOn;
    if (on) r.Plot(static_cast<int>(x), static_cast<int>(y), c, pen_.Mode);
    dashPhase_ = (dashPhase_ % dashPeriod + 1) % dashPeriod;
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void TPicture::WideDot(int x, int y, int w) {
  // A disc of the pen's diameter centred on the pixel (odd widths) or on its upper-left corner
  // (even widths); each pixel is painted once, so XOR stays exact.
  if (x < -w || y < -w || x > image_.width() + w || y > image_.height() + w) return;
  const double c = (w % 2) ? 0.5 : 0.0;
  const double r2 = (w / 2.0) * (w / 2.0);
  // Only the part of the disc inside the picture: a pen as wide as a settings file allows
  // (65535) would otherwise take billions of steps per dot.
  const int dyFrom = std::max(-w, -y), dyTo = std::min(w, image_.height() - 1 - y);
  const int dxFrom = std::max(-w, -x), dxTo = std::min(w, image_.width() - 1 - x);
  const TRaster r = Raster();
  const QRgb color = ToQRgb(pen_.Color);
  for (int dy = dyFrom; dy <= dyTo; ++dy)
    for (int dx = dxFrom; dx <= dxTo; ++dx) {
      const double fx = dx + 0.5 - c, fy = dy + 0.5 - c;
      if (fx * fx + fy * fy <= r2) r.Plot(x + dx, y + dy, color, pen_.Mode);
    }
}

namespace {

// The pixels a short solid wide stroke covers, relative to its start. Aliased strokes
// between integer points rasterise the same wherever they lie (the XOR path relies on it
// too), so the curves, drawn as thousands of strokes of a pixel or two, reuse them instead
// of stroking each anew.
struct TStrokeKey {
  int dx, dy, width;
  bool operator==(const TStrokeKey&) const = default;
};
struct TStrokeKeyHash {
  std::size_t operator()(const TStrokeKey& k) const {
    return std::hash<long long>()((static_cast<long long>(k.dx) << 40) ^ (static_cast<long long>(k.dy) << 16) ^
                                  static_cast<long long>(k.width));
  }
};
constexpr int kStampReach = 64;  // |dx| and |dy| up to this use stamps
// Wide enough for the window's pens at 4K and ratio 2 (3 designed pixels at a scale of 9.5).
constexpr int kStampMaxWidth = 64;
constexpr std::size_t kStampCacheLimit = 4096;

// One row's run of a stamp: its pixels from (dx, dy) on, n of them.
struct TStampRun {
  int dx, dy, n;
};

const std::vector<TStampRun>& StrokeStamp(const TStrokeKey& key) {
  thread_local std::unordered_map<TStrokeKey, std::vector<TStampRun>, TStrokeKeyHash> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= kStampCacheLimit) cache.clear();
  const int pad = key.width + 2;
  const QPoint origin(pad + std::max(0, -key.dx), pad + std::max(0, -key.dy));
  QImage mask(std::abs(key.dx) + 2 * pad + 1, std::abs(key.dy) + 2 * pad + 1, QImage::Format_Grayscale8);
  mask.fill(0);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, key.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(origin.x(), origin.y(), origin.x() + key.dx, origin.y() + key.dy);
  }
  // In runs: a wide stroke's rows are long, and a run is written as one fill.
  std::vector<TStampRun> runs;
  for (int y = 0; y < mask.height(); ++y) {
    const uchar* row = mask.constScanLine(y);
    for (int x = 0; x < mask.width();) {
      if (!row[x]) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < mask.width() && row[end]) ++end;
      runs.push_back({x - origin.x(), y - origin.y(), end - x});
      x = end;
    }
  }
  return cache.emplace(key, std::move(runs)).first->second;
}

}  // namespace

void TPicture::WideLine(int x0, int y0, int x1, int y1, int width) {
  if (x0 == x1 && y0 == y1) {
    WideDot(x0, y0, width);
    return;
  }
  const long long ldx = static_cast<long long>(x1) - x0, ldy = static_cast<long long>(y1) - y0;
  const bool stamped = pen_.Mode == TPenMode::Copy && std::llabs(ldx) <= kStampReach &&
                       std::llabs(ldy) <= kStampReach && width <= kStampMaxWidth;
  bool solid = pen_.Style == TPenStyle::Solid;
  // Where the stroke starts in Qt's dash pattern, 4 widths on and 2 off.
  const double dashStart = wideDashLength_;
  if (pen_.Style == TPenStyle::Dash) {
    const double length = std::hypot(static_cast<double>(x1) - x0, static_cast<double>(y1) - y0);
    wideDashLength_ = std::fmod(wideDashLength_ + length, 6.0 * width);
    if (stamped) {
      // A stroke wholly inside one dash is Qt's solid stroke between the same ends; wholly
      // inside a gap it paints nothing. Only strokes across a dash's end (and those too near
      // one for the rounding of Qt's own sum) go through the dasher, the costly part of a
      // marking line.
      const double on = 4.0 * width, period = 6.0 * width, margin = 1e-6 * width;
      if (dashStart + length < on - margin) solid = true;
      if (dashStart > on + margin && dashStart + length < period - margin) return;
    }
  }
  if (stamped && solid) {
    const QRgb c = ToQRgb(pen_.Color);
    const TRaster r = Raster();
    const long long w = r.width, h = r.height;
    for (const TStampRun& run : StrokeStamp({static_cast<int>(ldx), static_cast<int>(ldy), width})) {
      const long long y = static_cast<long long>(y0) + run.dy;
      if (y < 0 || y >= h) continue;
      const long long from = std::max(0LL, static_cast<long long>(x0) + run.dx);
      const long long to = std::min(w, static_cast<long long>(x0) + run.dx + run.n);
      if (from < to) FillPixels(r.bits + y * r.stride + from, to - from, c);
    }
    return;
  }
  QPen qpen(ToQColor(pen_.Color), width, pen_.Style == TPenStyle::Dash ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin);
  if (pen_.Style == TPenStyle::Dash) qpen.setDashOffset(dashStart / width);
  if (pen_.Mode == TPenMode::Copy) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(qpen);
    p.drawLine(x0, y0, x1, y1);
    return;
  }
  // XOR of a wide stroke: rasterise the stroke into a mask first, so that each pixel is
  // inverted exactly once.
  const int pad = width + 2;
  // In 64 bits: the ends may lie anywhere in the 32-bit range.
  const long long l = std::max<long long>(static_cast<long long>(std::min(x0, x1)) - pad, 0);
  const long long t = std::max<long long>(static_cast<long long>(std::min(y0, y1)) - pad, 0);
  const long long r = std::min<long long>(static_cast<long long>(std::max(x0, x1)) + pad, image_.width() - 1);
  const long long b = std::min<long long>(static_cast<long long>(std::max(y0, y1)) + pad, image_.height() - 1);
  if (l > r || t > b) return;
  const QRect box(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
  QImage mask(box.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    qpen.setColor(Qt::white);
    p.setPen(qpen);
    p.translate(-box.topLeft());
    p.drawLine(x0, y0, x1, y1);
  }
  const TRaster raster = Raster();
  const QRgb c = ToQRgb(pen_.Color);
  for (int y = 0; y < box.height(); ++y) {
    const uchar* m = mask.constScanLine(y);
    for (int x = 0; x < box.width(); ++x)
      if (m[x]) raster.Plot(box.left() + x, box.top() + y, c, TPenMode::Xor);
  }
}

void TPicture::LineTo(int x, int y) {
  if (!penMoved_) penReadFirst_ = true;
  if (!image_.isNull()) {
    const int width = Scaled(pen_.Width);
    if (recorder_) recorder_->Line(pen_, width, penPos_, QPoint(x, y));
    // The stroke stays within its ends' box grown by the pen (round ends, wide dots).
    const long long pad = std::max(1, width) + 2LL;
    Touch(std::min(penPos_.x(), x) - pad, std::min(penPos_.y(), y) - pad, std::max(penPos_.x(), x) + pad,
          std::max(penPos_.y(), y) + pad);
    if (width <= 1)
      ThinLine(penPos_.x(), penPos_.y(), x, y);
    else
      WideLine(penPos_.x(), penPos_.y(), x, y, width);
    Changed();
  }
  penPos_ = QPoint(x, y);
}

void TPicture::Rectangle(int x1, int y1, int x2, int y2) {
  if (image_.isNull()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = Scaled(std::max(1, pen_.Width));
  if (recorder_) recorder_->Rectangle(pen_, w, brush_, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  const int cx1 = std::max(x1, 0), cy1 = std::max(y1, 0);
  const int cx2 = std::min(x2, image_.width()), cy2 = std::min(y2, image_.height());
  // White over a picture known to be all white (the erase of a picture just resized) leaves
  // every pixel as it is: a large picture's fill costs more than all its drawing.
  if (whiteOnly_ && pen_.Mode == TPenMode::Copy && pen_.Color == clWhite &&
      (brush_.Style == TBrushStyle::Clear || brush_.Color == clWhite)) {
    Changed();
    return;
  }
  Touch(cx1, cy1, cx2 - 1LL, cy2 - 1LL);
  const TRaster r = Raster();
  const QRgb pen = ToQRgb(pen_.Color), brush = ToQRgb(brush_.Color);
  const bool fill = brush_.Style == TBrushStyle::Solid;
  const TPenMode mode = pen_.Mode;
  // Row by row in spans (the outline's left band, the interior, the right band), each pixel
  // once: a picture is erased with this at every start and redraw.
  auto span = [&](QRgb* row, int from, int to, QRgb c) {
    from = std::max(from, cx1);
    to = std::min(to, cx2);
    if (mode == TPenMode::Copy)
      FillPixels(row + std::max(from, 0), std::max(to, from) - std::max(from, 0), c);
    else
      for (int x = from; x < to; ++x) row[x] = (row[x] ^ (c & 0x00FFFFFFu)) | 0xFF000000u;
  };
  // In 64 bits: the corners may lie anywhere in the 32-bit range.
  const long long innerL = static_cast<long long>(x1) + w, innerR = static_cast<long long>(x2) - w;
  const int left = static_cast<int>(std::clamp<long long>(innerL, cx1, std::max(cx1, cx2)));
  const int right = static_cast<int>(std::clamp<long long>(innerR, left, std::max(left, cx2)));
  if (mode == TPenMode::Copy && fill && pen == brush) {
    // Outline and interior alike (the erase of a whole picture): one area.
    FillArea(r.bits, r.stride, r.width, std::max(cx1, 0), std::max(cx2, 0), std::max(cy1, 0), cy2, pen);
    Changed();
    return;
  }
  for (int y = cy1; y < cy2; ++y) {
    QRgb* row = r.bits + y * r.stride;
    const bool edge = y < static_cast<long long>(y1) + w || y >= static_cast<long long>(y2) - w;
    if (edge || left >= right) {
      span(row, cx1, cx2, pen);
      continue;
    }
    span(row, cx1, left, pen);
    if (fill) span(row, left, right, brush);
    span(row, right, cx2, pen);
  }
  Changed();
}

void TPicture::Ellipse(int x1, int y1, int x2, int y2) {
  if (image_.isNull()) return;
  const long long pad = Scaled(std::max(1, pen_.Width)) + 2LL;
  Touch(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::max(x1, x2) + pad, std::max(y1, y2) + pad);
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  if (pen_.Mode == TPenMode::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(ToQColor(pen_.Color), Scaled(std::max(1, pen_.Width))));
  if (brush_.Style == TBrushStyle::Solid)
    p.setBrush(ToQColor(brush_.Color));
  else
    p.setBrush(Qt::NoBrush);
  const QRect box(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2));
  p.drawEllipse(box);
  if (recorder_) recorder_->Ellipse(pen_, Scaled(std::max(1, pen_.Width)), brush_, box);
  Changed();
}

void TPicture::FillRect(const TRect& r) {
  if (image_.isNull() || brush_.Style == TBrushStyle::Clear) return;
  const QRect q = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)).intersected(image_.rect());
  if (q.isEmpty()) return;
  if (recorder_) recorder_->Fill(brush_.Color, q);
  if (whiteOnly_ && brush_.Color == clWhite) {
    Changed();
    return;
  }
  Touch(q.left(), q.top(), q.right(), q.bottom());
  const TRaster raster = Raster();
  FillArea(raster.bits, raster.stride, raster.width, q.left(), q.right() + 1, q.top(), q.bottom() + 1,
           ToQRgb(brush_.Color));
  Changed();
}

void TPicture::TextOut(int x, int y, const QString& text) { DrawText(x, y, text, image_.rect()); }

void TPicture::TextOut(int x, int y, const QString& text, const TRect& clip) {
  DrawText(x, y, text, QRect(QPoint(clip.Left, clip.Top), QPoint(clip.Right - 1, clip.Bottom - 1)));
}

void TPicture::DrawText(int x, int y, const QString& text, const QRect& clip) {
  if (image_.isNull()) return;
  const QRect area = clip.intersected(image_.rect());
  if (area.isEmpty()) return;
  Touch(area.left(), area.top(), area.right(), area.bottom());
  const QFont qf = ScaledFont();
  const QFontMetrics fm(qf);
  if (recorder_) recorder_->Text(qf, font_.Color, brush_, QPoint(x, y), text, area);
  QPainter p(&image_);
  p.setClipRect(area);
  if (brush_.Style == TBrushStyle::Solid) {
    const QRect back = QRect(x, y, fm.horizontalAdvance(text), fm.height()).intersected(area);
    if (!back.isEmpty()) p.fillRect(back, ToQColor(brush_.Color));
  }
  p.setRenderHint(QPainter::TextAntialiasing, scale_ != 1.0);
  p.setFont(qf);
  p.setPen(ToQColor(font_.Color));
  p.drawText(x, y + fm.ascent(), text);
  p.end();
  Changed();
}

int TPicture::TextWidth(const QString& text) const { return QFontMetrics(ScaledFont()).horizontalAdvance(text); }

int TPicture::TextHeight(const QString& /*text*/) const { return QFontMetrics(ScaledFont()).height(); }

void TPicture::CopyRect(const TRect& dst, const TPicture& src, const TRect& srcRect) {
  if (image_.isNull() || src.image_.isNull()) return;
  const int w = std::min(dst.Width(), srcRect.Width());
  const int h = std::min(dst.Height(), srcRect.Height());
  Touch(dst.Left, dst.Top, static_cast<long long>(dst.Left) + w - 1, static_cast<long long>(dst.Top) + h - 1);
  // Taken after the source: src may share these pixels, and writing detaches them first.
  const TRaster r = Raster();
  // The columns that lie inside both pictures, found once for every row.
  const long long sl = srcRect.Left, dl = dst.Left;
  const long long iFrom = std::max({0LL, -sl, -dl});
  const long long iTo = std::min({static_cast<long long>(w), src.Width() - sl, Width() - dl});
  for (int j = 0; j < h && iFrom < iTo; ++j) {
    const int sy = srcRect.Top + j, dy = dst.Top + j;
    if (sy < 0 || sy >= src.Height() || dy < 0 || dy >= Height()) continue;
    const auto* s = reinterpret_cast<const QRgb*>(src.image_.constScanLine(sy));
    QRgb* d = r.bits + dy * r.stride;
    // Forward, pixel by pixel, as a copy within one picture has always gone.
    for (long long i = iFrom; i < iTo; ++i) d[dl + i] = s[sl + i];
  }
  Changed();
}

TColor TPicture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return clInvalidPixel;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void TPicture::SetPixel(int x, int y, TColor c) {
  Touch(x, y, x, y);
  Raster().Plot(x, y, ToQRgb(c), TPenMode::Copy);
  Changed();
}

}  // namespace eg
