// makepictures: draws the alloy pictures that sample diagrams name (examples/*.png).
//
//   makepictures OUTDIR
//
// Run by the example_pictures target; the PNGs are committed beside the samples, so the
// teaching page finds them beside the diagram file. Drawn pixel by pixel from a fixed seed,
// without antialiasing or text, so that every run writes the same pixels.
//
// pb-sn-eutectic.png: the lead - tin eutectic (61,9 % Sn) as a micrograph shows it: colonies
// of wavy lamellae of the lead-rich phase (dark, 45 % of the area by the lever rule between
// 18,3 % and 97,8 % Sn) and the tin-rich phase (light), each colony in its own direction.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The same generator on every platform (std's distributions differ between libraries).
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : State(seed) {}
  double Unit() {
    State += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
  }

 private:
  std::uint64_t State;
};

QImage EutecticColonies(int size, double darkShare) {
  struct TColony {
    double X, Y, Angle, Period;
  };
  TRandom random(1839);
  std::vector<TColony> colonies;
  const int grid = 4;
  for (int r = 0; r < grid; ++r)
    for (int c = 0; c < grid; ++c)
      colonies.push_back({(c + 0.15 + 0.7 * random.Unit()) * size / grid,
                          (r + 0.15 + 0.7 * random.Unit()) * size / grid, random.Unit() * 3.14159265358979,
                          5.0 + 2.0 * random.Unit()});
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      std::size_t nearest = 0;
      double d1 = 1e300, d2 = 1e300;
      for (std::size_t i = 0; i < colonies.size(); ++i) {
        const double dx = x - colonies[i].X, dy = y - colonies[i].Y;
        const double d = dx * dx + dy * dy;
        if (d < d1) {
          d2 = d1;
          d1 = d;
          nearest = i;
        } else if (d < d2) {
          d2 = d;
        }
      }
      const TColony& c = colonies[nearest];
      const double along = x * std::cos(c.Angle) + y * std::sin(c.Angle);
      const double across = -x * std::sin(c.Angle) + y * std::cos(c.Angle);
      // The lamellae bend a little, as they grow.
      const double t = (along + 2.5 * std::sin(across / 23.0)) / c.Period;
      const bool dark = t - std::floor(t) < darkShare;
      // Colony boundaries etch darker and coarser.
      const bool boundary = std::sqrt(d2) - std::sqrt(d1) < 1.6;
      const int grey = boundary ? (dark ? 45 : 150) : (dark ? 70 : 218);
      line[x] = qRgb(grey, grey, std::min(255, grey + 6));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Usage: makepictures OUTDIR\n");
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "Cannot create %s\n", argv[1]);
    return 2;
  }
  const QString path = out.filePath(QStringLiteral("pb-sn-eutectic.png"));
  if (!EutecticColonies(320, (97.8 - 61.9) / (97.8 - 18.3)).save(path, "PNG")) {
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return 2;
  }
  return 0;
}
