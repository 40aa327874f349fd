/*
 * Builds the phrases that name history steps and diagram elements in the interface language.
 * HistoryStepText picks a sentence by the step's kind and puts ElementInGenitive's phrase in its
 * %1, while ChangeKindText words the kind with no element. The Russian literals are the
 * translation keys, marked and looked up under the same context, so a literal changed here no
 * longer matches its existing translations.
 */
#include "model/HistoryText.h"

#include <QCoreApplication>

#include "model/DiagrPoint.h"
#include "text/Win1251.h"

namespace eg {

namespace {

// Qt returns the source text itself when it finds no translation, so the Russian wording is also
// the fallback.
QString Tr(const char* text) { return QCoreApplication::translate("eg::HistoryText", text); }

}  // namespace

QString ChangeKindText(TChangeKind kind) {
  switch (kind) {
    case TChangeKind::Properties:
      return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "изменение свойств"));
    case TChangeKind::MoveVertex:
      return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "перемещение вершины"));
    case TChangeKind::AddBend:
      return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "добавление излома"));
    case TChangeKind::DeleteBend:
      return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "удаление излома"));
    case TChangeKind::MovePoint:
      return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "перемещение точки"));
    case TChangeKind::DeleteElement:
      return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "удаление"));
  }
  // Reached only by a value outside the cases above, which still gets a general wording.
  return Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "изменение"));
}

QString ElementInGenitive(const TDiagrElem& e) {
  // Points are tested first, so IsMarkLine is asked only of elements that are not points.
  const QString kind = dynamic_cast<const TDiagrPoint*>(&e) ? Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "точки"))
                       : e.IsMarkLine() ? Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "линии разметки"))
                                        : Tr(QT_TRANSLATE_NOOP("eg::HistoryText", "линии"));
  const QString name = FromWin1251(e.GetName());
  // The two-argument arg below fills both places in one pass, so a name that itself holds "%1"
  // stays as written.
  if (name.isEmpty()) return kind;
  //: %1 the element's kind (of a line, of a point), %2 its name
  return QCoreApplication::translate("eg::HistoryText", "%1 «%2»").arg(kind, name);
}

QString HistoryStepText(const THistoryStep& step) {
  if (!step.Element) return {};
  // One sentence per kind of step, %1 the element: the languages put it in different places.
  // "перемещение точки «Эвтектика»", not "перемещение точки точки": the element says it.
  const char* sentence = nullptr;
  switch (step.Kind) {
    case TChangeKind::Properties:
      sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "изменение свойств %1");
      break;
    case TChangeKind::MoveVertex:
      sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "перемещение вершины %1");
      break;
    case TChangeKind::AddBend:
      sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "добавление излома %1");
      break;
    case TChangeKind::DeleteBend:
      sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "удаление излома %1");
      break;
    case TChangeKind::MovePoint:
      sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "перемещение %1");
      break;
    case TChangeKind::DeleteElement:
      sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "удаление %1");
      break;
  }
  if (!sentence) sentence = QT_TRANSLATE_NOOP("eg::HistoryText", "изменение %1");
  // For DeleteElement on a point without a name, "удаление %1" becomes "удаление точки".
  return Tr(sentence).arg(ElementInGenitive(*step.Element));
}

}  // namespace eg
