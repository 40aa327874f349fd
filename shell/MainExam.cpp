// The exam page: curves and phase names dragged onto the regions of the diagram.

#include "shell/MainForm.h"

#include "model/Diagram.h"
#include "ui_MainForm.h"

#include <QMimeData>

namespace eg {

void TMainForm::ExamStartBtnClick() {}

void TMainForm::ExamStopBtnClick() { UpdateExamResult(true); }

void TMainForm::ExamImageDragOver(QWidget* /*source*/, int /*x*/, int /*y*/, bool& accept) { accept = false; }

void TMainForm::ExamImageDragDrop(QWidget* /*source*/, int /*x*/, int /*y*/) {}

void TMainForm::ExamSourceMouseDown(QWidget* /*source*/) {}

QWidget* TMainForm::ExamDragSource(const QMimeData* data) const {
  if (!data || !data->hasFormat(QLatin1String(ExamDragMimeType))) return nullptr;
  bool ok = false;
  const int tag = QString::fromLatin1(data->data(QLatin1String(ExamDragMimeType))).toInt(&ok);
  if (!ok) return nullptr;
  for (QWidget* w : {static_cast<QWidget*>(ui->StraightImage), static_cast<QWidget*>(ui->ConvexityImage),
                     static_cast<QWidget*>(ui->Image4), static_cast<QWidget*>(ui->ConcaveImage)})
    if (w->property("tag").toInt() == tag) return w;
  for (QWidget* w : findChildren<QWidget*>())
    if (w->property("tag").toInt() == tag && tag > 100) return w;
  return nullptr;
}

QMimeData* TMainForm::MakeExamDragData(QWidget* source) const {
  auto* data = new QMimeData;
  data->setData(QLatin1String(ExamDragMimeType), QByteArray::number(source ? source->property("tag").toInt() : -1));
  return data;
}

void TMainForm::UpdateExamResult(bool /*finishing*/) {}

}  // namespace eg
