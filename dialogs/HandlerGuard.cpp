/*
 * Turns an exception that escaped an event handler into a log line, a count and an error box the
 * user can read. ReportHandlerException rethrows the exception being handled to recover its type,
 * and UserTextOf maps that type to a translated sentence, with a generic one for types it does not
 * know. The counts by origin sit in one shared object without locking.
 */
#include "dialogs/HandlerGuard.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <new>

#include "boxes/BoxesEx.h"
#include "model/DiagrElem.h"
#include "model/DiagrmsCodec.h"
#include "model/stacks.h"
#include "settings/IniEx.h"
#include "text/Win1251.h"

namespace eg {

namespace {

testing_only::THandlerReportCounts gCounts;

// Only marked for translation here; Tr looks the text up at each report, so it follows the
// language then chosen.
const char* const kGenericText =
    QT_TRANSLATE_NOOP("eg::HandlerGuard", "Внутренняя ошибка программы. Работа продолжается.");

QString Tr(const char* text) { return QCoreApplication::translate("eg::HandlerGuard", text); }

// Names the line and, where the diagram told it, the concentration.
QString InterpolationText(const EInterpolationError& e) {
  if (!e.HasElement())
    return QCoreApplication::translate("eg::HandlerGuard", "Линию диаграммы невозможно рассчитать в этой точке.");
  // The trimmed copy only decides whether the name is blank; the message shows the name untrimmed.
  const AnsiString name = TrimBlanks(e.ElementName());
  QString text = name.empty()
                     ? QCoreApplication::translate("eg::HandlerGuard", "Линия без имени")
                     : QCoreApplication::translate("eg::HandlerGuard", "Линия «%1»").arg(FromWin1251(e.ElementName()));
  text += QCoreApplication::translate("eg::HandlerGuard", " не может быть вычислена");
  text += e.Concentration().isEmpty()
              ? QCoreApplication::translate("eg::HandlerGuard", " в этой точке")
              : QCoreApplication::translate("eg::HandlerGuard", " при концентрации %1").arg(e.Concentration());
  // Each case closes the sentence begun above: the two named faults add a colon and the reason,
  // the default just a full stop, so the advice appended at the return starts a new sentence.
  switch (e.Fault()) {
    case EInterpolationError::ifSharedAbscissa:
      text += QCoreApplication::translate("eg::HandlerGuard", ": у двух её вершин одна абсцисса.");
      break;
    case EInterpolationError::ifOutOfRange:
      text +=
          QCoreApplication::translate("eg::HandlerGuard", ": её вершины лежат слишком далеко за пределами диаграммы.");
      break;
    default:
      text += QLatin1Char('.');
  }
  return text + QCoreApplication::translate("eg::HandlerGuard",
                                            " Найти её поможет «Сервис» — «Проверить диаграмму» в конструкторе.");
}

}  // namespace

QString UserTextOf(const std::exception& e) {
  // The exceptions the program raises itself carry fixed English texts for the log.
  if (dynamic_cast<const EStackError*>(&e))
    return QCoreApplication::translate("eg::HandlerGuard", "Отменять нечего: у элемента нет сохранённых изменений.");
  if (const auto* level = dynamic_cast<const EInterpolationError*>(&e)) return InterpolationText(*level);
  if (dynamic_cast<const EConvertError*>(&e)) {
    // The conversion error names the text it refused: "'abc' is not a valid integer value".
    const QString what = QString::fromUtf8(e.what());
    // For "'abc' is not a valid integer value" the length is 34 and the tail's 30, so mid(1, 34 -
    // 1 - 30) takes the 3 characters abc. A text of another shape gets the sentence without a
    // value.
    const QLatin1String tail("' is not a valid integer value");
    if (what.startsWith(QLatin1Char('\'')) && what.endsWith(tail))
      return QCoreApplication::translate("eg::HandlerGuard", "Значение «%1» не является целым числом.")
          .arg(what.mid(1, what.size() - 1 - tail.size()));
    return QCoreApplication::translate("eg::HandlerGuard", "Значение не является целым числом.");
  }
  if (dynamic_cast<const EInternalDataFailed*>(&e))
    return QCoreApplication::translate("eg::HandlerGuard", "Данные элемента диаграммы повреждены.");
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return QCoreApplication::translate("eg::HandlerGuard", "Недостаточно памяти для выполнения операции.");
  return Tr(kGenericText);
}

void ReportHandlerException(THandlerReportOrigin origin) noexcept {
  try {
    QString text;
    try {
      // Rethrows the exception the caller is handling, to sort it by type here; with none active
      // the program would terminate.
      throw;
    } catch (const std::exception& e) {
      qWarning("Exception in an event handler: %s", e.what());
      text = UserTextOf(e);
    } catch (...) {
      qWarning("Exception of an unknown type in an event handler");
      text = Tr(kGenericText);
    }
    // Counted before the box opens, so a failing box does not lose the count.
    if (origin == THandlerReportOrigin::Boundary)
      ++gCounts.Boundary;
    else
      ++gCounts.Notify;
    ErrorBox(text, 0);
  } catch (...) {
    // The report itself failed (no memory for the box): nothing more can be said.
  }
}

namespace testing_only {
THandlerReportCounts HandlerReportCounts() { return gCounts; }
void ResetHandlerReportCounts() { gCounts = {}; }
}  // namespace testing_only

}  // namespace eg
