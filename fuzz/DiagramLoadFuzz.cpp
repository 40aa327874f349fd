// Any bytes as a diagram file, through the whole diagram: loading leaves at most one element
// active and the diagram unmodified; drawing it and converting its corners stays defined
// whatever limits the header carries; a loaded diagram saved, loaded and saved again gives
// the same bytes.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "canvas/Globals.h"
#include "dialogs/BoxesEx.h"
#include "model/Diagram.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

class SilentPresenter final : public eg::TBoxPresenter {
 public:
  int Present(const eg::TBoxRequest&) override { return eg::mrNo; }
};

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentPresenter presenter;
  static QTemporaryDir dir;
  eg::SetBoxPresenter(&presenter);
  const QString input = dir.filePath("input.kri");
  {
    QFile f(input);
    Check(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }

  eg::TDiagram d("");
  const bool loaded = d.LoadFromFile(input);
  Check(!d.IsModified());
  int active = 0;
  for (int i = 0; i < d.GetElementCount(); ++i) active += d.GetElement(i)->GetActive();
  Check(active <= 1);

  eg::TPicture picture(64, 48);
  d.Draw(&picture);
  for (eg::TPoint p : {eg::TPoint{0, 0}, eg::TPoint{64, 48}, eg::TPoint{-7, 100}}) {
    (void)eg::CoordText(d.PixelToUser(p));
    (void)d.DiagramToUser(d.UserToDiagram(p));
    (void)d.ElementAtPixel(p);
  }

  if (loaded) {
    const QString first = dir.filePath("first.kri");
    const QString second = dir.filePath("second.kri");
    Check(d.SaveToFile(first));
    eg::TDiagram again("");
    Check(again.LoadFromFile(first));
    Check(again.GetElementCount() == d.GetElementCount());
    Check(again.SaveToFile(second));
    Check(ReadAll(first) == ReadAll(second));
  }
  return 0;
}
