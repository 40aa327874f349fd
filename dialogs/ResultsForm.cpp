/*
 * Lists the exam records of one folder, filters them and shows the chosen attempt on its diagram.
 * Reload reads the files into FEntries, FillGroups rebuilds the group choice from them, and
 * ApplyFilter rebuilds the table and ends in ShowSelected. Table cells carry an index into
 * FEntries, which is how the selection, the language change and the export get back from a row to
 * its record however the table is sorted. Those indexes hold only until FEntries is read again, so
 * a read has to be followed by ApplyFilter.
 */
#include "dialogs/ResultsForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "boxes/BoxesEx.h"
#include "canvas/Picture.h"
#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"

namespace eg {

namespace {

// The size of the exam picture at the default window size.
constexpr int PictureWidth = 377;
constexpr int PictureHeight = 417;
// The earliest day a date field offers stands for "no bound".
const QDate NoBound(2000, 1, 1);

// An item that sorts by a key of its own (a number, a time) instead of its text.
class TKeyedItem : public QTableWidgetItem {
 public:
  // The sort key sits in Qt::UserRole; the role after it is left for the entry's index, which
  // ApplyFilter stores.
  TKeyedItem(const QString& text, const QVariant& key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
  // Numbers are compared as such only when both keys are doubles, so 10 sorts after 9; any other
  // pair is compared as text by the locale's rules. A column should therefore hold keys of one
  // type throughout.
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant a = data(Qt::UserRole), b = other.data(Qt::UserRole);
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) return a.toDouble() < b.toDouble();
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
  }
};

// A free function has no tr() of its own, so the class's translation context is named by hand. A
// kind outside 0 to 2 is shown as its number.
QString CurveKindText(int kind) {
  switch (kind) {
    case 0:
      return QCoreApplication::translate("eg::TResultsForm", "прямая");
    case 1:
      return QCoreApplication::translate("eg::TResultsForm", "выгнутая");
    case 2:
      return QCoreApplication::translate("eg::TResultsForm", "вогнутая");
    default:
      return QString::number(kind);
  }
}

}  // namespace

TResultsForm::TResultsForm(const QString& folder, QWidget* parent)
    : QDialog(parent),
      FFolder(folder),
      FFolderLabel(new QLabel(this)),
      FGroupBox(new QComboBox(this)),
      FFromEdit(new QDateEdit(this)),
      FToEdit(new QDateEdit(this)),
      FTable(new QTableWidget(this)),
      FPicture(new QLabel(this)),
      FPictureNote(new QLabel(this)),
      FDropsText(new QPlainTextEdit(this)),
      FExportBtn(new QPushButton(this)),
      FReloadBtn(new QPushButton(this)),
      FCloseBtn(new QPushButton(this)),
      FGroupLabel(new QLabel(this)),
      FFromLabel(new QLabel(this)),
      FToLabel(new QLabel(this)) {
  setObjectName(QStringLiteral("ResultsForm"));
  FTable->setObjectName(QStringLiteral("ResultsTable"));
  FGroupBox->setObjectName(QStringLiteral("GroupBox"));
  FFromEdit->setObjectName(QStringLiteral("FromEdit"));
  FToEdit->setObjectName(QStringLiteral("ToEdit"));
  FExportBtn->setObjectName(QStringLiteral("ExportBtn"));
  FPicture->setObjectName(QStringLiteral("AttemptPicture"));

  FFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QDateEdit* e : {FFromEdit, FToEdit}) {
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // A date edit shows its special value text while it stands at its minimum date, so a field
    // left at NoBound reads as "not set" instead of as a day.
    e->setMinimumDate(NoBound);
    e->setDate(NoBound);
  }

  // The columns must exist before RetranslateCaptions runs, since header labels are set only for
  // columns the table already has.
  FTable->setColumnCount(rcColumnCount);
  RetranslateCaptions();
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setSelectionMode(QAbstractItemView::SingleSelection);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->verticalHeader()->hide();
  FTable->horizontalHeader()->setStretchLastSection(true);

  FPicture->setFixedSize(PictureWidth, PictureHeight);
  FPicture->setFrameShape(QFrame::Box);
  FPictureNote->setWordWrap(true);
  FDropsText->setReadOnly(true);

  auto* filters = new QHBoxLayout;
  filters->addWidget(FGroupLabel);
  filters->addWidget(FGroupBox, 1);
  filters->addWidget(FFromLabel);
  filters->addWidget(FFromEdit);
  filters->addWidget(FToLabel);
  filters->addWidget(FToEdit);
  filters->addWidget(FReloadBtn);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addLayout(filters);
  leftLayout->addWidget(FTable, 1);
  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(FPicture);
  rightLayout->addWidget(FPictureNote);
  rightLayout->addWidget(FDropsText, 1);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(right);
  // The table side alone has a stretch factor, so it takes the extra width when the window grows,
  // next to a picture of fixed size.
  splitter->setStretchFactor(0, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FExportBtn);
  buttons->addStretch();
  buttons->addWidget(FCloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FFolderLabel);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  resize(1180, 640);

  AskCsvFileName = [this](QWidget* p) {
    return QFileDialog::getSaveFileName(p, tr("Сохранить результаты"), QDir(FFolder).filePath(tr("результаты.csv")),
                                        tr("Таблица CSV (*.csv)"));
  };
  // The filters are connected after their starting values are set, so nothing filters a half-built
  // form; the Reload at the end does the first fill.
  connect(FGroupBox, &QComboBox::currentIndexChanged, this, Guarded([this] { ApplyFilter(); }));
  connect(FFromEdit, &QDateEdit::dateChanged, this, Guarded([this] { ApplyFilter(); }));
  connect(FToEdit, &QDateEdit::dateChanged, this, Guarded([this] { ApplyFilter(); }));
  connect(FTable, &QTableWidget::itemSelectionChanged, this, Guarded([this] { ShowSelected(); }));
  connect(FExportBtn, &QPushButton::clicked, this, Guarded([this] { ExportCsv(); }));
  connect(FReloadBtn, &QPushButton::clicked, this, Guarded([this] { Reload(); }));
  connect(FCloseBtn, &QPushButton::clicked, this, Guarded([this] { accept(); }));
  Reload();
}

// Kept apart from RetranslateTexts so that the constructor can call it while there are no groups,
// rows or entries yet.
void TResultsForm::RetranslateCaptions() {
  setWindowTitle(tr("Результаты экзаменов"));
  FFolderLabel->setText(tr("Папка результатов: %1").arg(QDir::toNativeSeparators(FFolder)));
  for (QDateEdit* e : {FFromEdit, FToEdit}) e->setSpecialValueText(tr("не задано"));
  FTable->setHorizontalHeaderLabels(
      {tr("Студент"), tr("Группа"), tr("Дата и время"), tr("Диаграмма"), tr("Оценка"), tr("Итог"), tr("Файл")});
  FGroupLabel->setText(tr("Группа:"));
  FFromLabel->setText(tr("с"));
  FToLabel->setText(tr("по"));
  FExportBtn->setText(tr("Сохранить в CSV..."));
  FReloadBtn->setText(tr("Обновить"));
  FCloseBtn->setText(tr("Закрыть"));
}

void TResultsForm::RetranslateTexts() {
  RetranslateCaptions();
  // Entry 0 is the one translated text in this list, the others being group names from the
  // records. The filter tests the index and not the text, so the choice survives the new wording.
  if (FGroupBox->count() > 0) FGroupBox->setItemText(0, AllGroupsText());
  // The rows stay as they are (order, selection); only the texts the records compute change.
  const bool sorting = FTable->isSortingEnabled();
  // With sorting on, a new text in the sorted column could move its row during the loop, and rows
  // would be skipped or handled twice.
  FTable->setSortingEnabled(false);
  for (int row = 0; row < FTable->rowCount(); ++row) {
    const QTableWidgetItem* file = FTable->item(row, rcFile);
    if (!file) continue;
    const TResultsEntry& e = FEntries[file->data(Qt::UserRole + 1).toULongLong()];
    if (QTableWidgetItem* mark = FTable->item(row, rcMark)) mark->setText(EntryMarkText(e));
    if (QTableWidgetItem* outcome = FTable->item(row, rcOutcome)) {
      outcome->setText(EntryOutcomeText(e));
      // The outcome sorts by its text, so the key has to change along with it. The mark's key is a
      // number and needs no update.
      outcome->setData(Qt::UserRole, EntryOutcomeText(e));
    }
  }
  // Turning sorting back on sorts at once, so a list ordered by outcome is arranged by the new
  // texts.
  FTable->setSortingEnabled(sorting);
  ShowSelected();
}

void TResultsForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

QString TResultsForm::AllGroupsText() { return tr("все группы"); }

// After a failed read the warning is shown and the groups and rows are still rebuilt from whatever
// FEntries then holds. The constructor calls this too, so the warning can come before the form is
// visible.
void TResultsForm::Reload() {
  if (!ReadResultsFolder(FFolder, FEntries))
    WarningBox(tr("Папка результатов \"%1\" не найдена или недоступна.").arg(QDir::toNativeSeparators(FFolder)));
  // The groups come first because ApplyFilter takes its group from the box filled here.
  FillGroups();
  ApplyFilter();
}

void TResultsForm::FillGroups() {
  // The choice is remembered by name, since its position may shift when groups come or go. At
  // index 0 the name stays empty.
  const QString current = FGroupBox->currentIndex() > 0 ? FGroupBox->currentText() : QString();
  std::set<QString> groups;
  for (const TResultsEntry& e : FEntries)
    if (e.Record && !e.Record->Group.trimmed().isEmpty()) groups.insert(e.Record->Group.trimmed());
  // Clearing and refilling the box would otherwise emit currentIndexChanged and run ApplyFilter
  // before the old choice is restored.
  const QSignalBlocker block(FGroupBox);
  FGroupBox->clear();
  FGroupBox->addItem(AllGroupsText());
  for (const QString& g : groups) FGroupBox->addItem(g);
  const int i = FGroupBox->findText(current);
  // A group that no longer occurs gives -1 from findText and falls back to entry 0, all groups.
  FGroupBox->setCurrentIndex(i > 0 ? i : 0);
}

// Rebuilds the rows from FEntries without reading the folder. A filter field left unset puts no
// limit on its property.
void TResultsForm::ApplyFilter() {
  TResultsFilter filter;
  if (FGroupBox->currentIndex() > 0) filter.Group = FGroupBox->currentText();
  // The comparison is strict, so the earliest day itself means no bound and the day after it is
  // the first that can limit the list.
  if (FFromEdit->date() > NoBound) filter.From = FFromEdit->date();
  if (FToEdit->date() > NoBound) filter.To = FToEdit->date();

  // Sorting must be off while rows are filled: setting a cell in the sorted column could move the
  // row at once, and the remaining cells would land in another one.
  FTable->setSortingEnabled(false);
  FTable->clearContents();
  FTable->setRowCount(0);
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    const TResultsEntry& e = FEntries[i];
    if (!filter.Passes(e)) continue;
    const int row = FTable->rowCount();
    FTable->insertRow(row);
    auto put = [&](int column, QTableWidgetItem* item) {
      // The index goes into every cell, so any item of a row leads back to its entry, and it
      // travels with the row when the table is sorted.
      item->setData(Qt::UserRole + 1, static_cast<qulonglong>(i));
      FTable->setItem(row, column, item);
    };
    if (e.Record) {
      const TExamRecord& r = *e.Record;
      put(rcStudent, new TKeyedItem(r.Student, r.Student));
      put(rcGroup, new TKeyedItem(r.Group, r.Group));
      // The key is UTC in ISO form, year first, so text order is time order. By the displayed
      // text, 31.01 would come after 01.02.
      put(rcDate, new TKeyedItem(r.Finished.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                                 r.Finished.toUTC().toString(Qt::ISODate)));
      // A diagram without a name is listed under its file's name, without the folder.
      const QString diagram = r.DiagramName.isEmpty() ? QFileInfo(r.DiagramFile).fileName() : r.DiagramName;
      put(rcDiagram, new TKeyedItem(diagram, diagram));
      // A given-up attempt sorts below every mark.
      put(rcMark, new TKeyedItem(EntryMarkText(e), r.Mark ? static_cast<double>(*r.Mark) : -1.0));
    } else {
      put(rcStudent, new TKeyedItem(QString(), QString()));
      put(rcGroup, new TKeyedItem(QString(), QString()));
      put(rcDate, new TKeyedItem(QString(), QString()));
      put(rcDiagram, new TKeyedItem(QString(), QString()));
      // One below the -1 of a given-up attempt, so in ascending order the files without a record
      // come first, then the given-up attempts, then the marks. Like the others it is a double,
      // which keeps the column's comparison numeric.
      put(rcMark, new TKeyedItem(EntryMarkText(e), -2.0));
    }
    put(rcOutcome, new TKeyedItem(EntryOutcomeText(e), EntryOutcomeText(e)));
    put(rcFile, new TKeyedItem(e.FileName, e.FileName));
    if (!e.Record)
      for (int c = 0; c < rcColumnCount; ++c) FTable->item(row, c)->setForeground(Qt::darkRed);
  }
  // Sorts the new rows by the column and direction the header shows, so the user's chosen order
  // outlasts a change of filter.
  FTable->setSortingEnabled(true);
  FTable->resizeColumnsToContents();
  ShowSelected();
}

// The pointers lead into FEntries, so they must not be kept across a Reload.
std::vector<const TResultsEntry*> TResultsForm::ShownEntries() const {
  std::vector<const TResultsEntry*> shown;
  for (int row = 0; row < FTable->rowCount(); ++row)
    if (const QTableWidgetItem* item = FTable->item(row, rcFile))
      shown.push_back(&FEntries[item->data(Qt::UserRole + 1).toULongLong()]);
  return shown;
}

void TResultsForm::ShowSelected() {
  const QList<QTableWidgetItem*> selected = FTable->selectedItems();
  // Whole rows are selected, one at a time, so the first selected cell is enough to find the
  // entry.
  const TResultsEntry* e =
      selected.isEmpty() ? nullptr : &FEntries[selected.front()->data(Qt::UserRole + 1).toULongLong()];
  TPicture picture(PictureWidth, PictureHeight);
  QString note;
  QStringList lines;
  if (e && e->Record) {
    const TExamRecord& r = *e->Record;
    // The file is hashed again for each selection; an empty hash is taken to mean that it cannot
    // be found, and the drops are then drawn on an empty picture.
    const QString hash = FileSha256(r.DiagramFile);
    if (hash.isEmpty()) {
      note = tr("Файл диаграммы \"%1\" не найден: показаны только места ответов.")
                 .arg(QDir::toNativeSeparators(r.DiagramFile));
    } else {
      // Either a different hash or the record's own flag brings up the note. The present diagram
      // is still drawn under the drops, since it is the only one at hand.
      if (hash != r.DiagramSha256 || r.DiagramModified)
        note = tr("Диаграмма изменилась после экзамена: ответы показаны на нынешней.");
      TDiagram diagram("");
      if (diagram.LoadFromFile(r.DiagramFile)) diagram.Draw(&picture);
    }
    QImage image = picture.Image();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drops are numbered from 1 in record order, and the same number stands beside the mark on the
    // picture and at the start of its text line.
    int n = 0;
    for (const TExamRecordDrop& d : r.Drops) {
      ++n;
      const TPoint q = DiagramToPixel(picture, d.At);
      const QColor color = d.Right ? QColor(0, 150, 0) : QColor(200, 0, 0);
      p.setPen(QPen(color, 2));
      // Shape and colour tell two things apart: hollow squares are curves and filled circles are
      // phases, while green is right and red is wrong.
      p.setBrush(d.Curve ? QBrush(Qt::NoBrush) : QBrush(color.lighter(170)));
      if (d.Curve)
        p.drawRect(q.X - 4, q.Y - 4, 8, 8);
      else
        p.drawEllipse(QPoint(q.X, q.Y), 4, 4);
      // The number stands up and to the right of the mark: for a drop at pixel 100, 200 its text
      // starts at 106, 196.
      p.drawText(q.X + 6, q.Y - 4, QString::number(n));
      const QString what =
          d.Curve ? tr("кривая \"%1\"").arg(CurveKindText(d.CurveKind)) : tr("фаза \"%1\"").arg(d.PhaseName);
      const QString where = d.Region > 0 ? tr("в области \"%1\"").arg(d.RegionName) : tr("вне областей экзамена");
      lines << QStringLiteral("%1. %2 %3 (%4; %5): %6")
                   .arg(n)
                   .arg(what, where)
                   .arg(d.At.X)
                   .arg(d.At.Y)
                   .arg(d.Right ? tr("верно") : tr("неверно"));
    }
    // The painter has to finish with the image before it is turned into a pixmap.
    p.end();
    FPicture->setPixmap(QPixmap::fromImage(image));
    const TExamCounts& c = r.Counts;
    // The summary goes in front of the drop lines, so it is the first line of the text although it
    // is built last.
    lines.prepend(tr("%1, %2; %3, %4. Областей %5; кривых %6, верно %7; фаз %8, верно %9. Оценка: %10.")
                      .arg(r.Student, r.Group.isEmpty() ? tr("группа не указана") : r.Group,
                           r.Finished.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                           tr("длительность %1").arg(DurationText(r.DurationSeconds)))
                      .arg(c.Regions)
                      .arg(c.CurvesGiven)
                      .arg(c.CurvesRight)
                      .arg(c.PhasesGiven)
                      .arg(c.PhasesRight)
                      .arg(EntryMarkText(*e)));
  } else {
    FPicture->setPixmap(QPixmap::fromImage(picture.Image()));
    // An entry without a record has no drops, so its file name and problem are given; with no
    // selection a hint is shown instead.
    if (e)
      lines << e->FileName + QStringLiteral(": ") + EntryProblemText(*e);
    else
      lines << tr("Выберите попытку в списке, чтобы увидеть её ответы на диаграмме.");
  }
  FPictureNote->setText(note);
  FPictureNote->setVisible(!note.isEmpty());
  FDropsText->setPlainText(lines.join(QLatin1Char('\n')));
}

// Saves the rows as filtered and sorted on screen. False covers both a cancelled question and a
// failed write, but only the failure shows a message.
bool TResultsForm::ExportCsv() {
  const QString name = AskCsvFileName ? AskCsvFileName(this) : QString();
  if (name.isEmpty()) return false;
  std::vector<TResultsEntry> shown;
  for (const TResultsEntry* e : ShownEntries()) shown.push_back(*e);
  const QByteArray bytes = ResultsCsv(shown);
  QSaveFile f(name);
  // QSaveFile writes to a temporary file and replaces the target on commit. Without the fallback,
  // a folder that refuses the temporary file makes the export fail instead of overwriting the old
  // file directly.
  f.setDirectWriteFallback(false);
  // The chain stops at the first failure, so a short write never reaches commit and an existing
  // file keeps its content.
  const bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush() && f.commit();
  if (!ok) {
    f.cancelWriting();
    ErrorBox(tr("Не удаётся сохранить файл \"%1\"").arg(QDir::toNativeSeparators(name)), hc::CannotSave);
  }
  return ok;
}

}  // namespace eg
