// Construction of the main window: controls, popup menus, icons, the wiring of every
// control to its handler, and the default modal dialogs.

#include "shell/MainForm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include "canvas/PixelFile.h"
#include "canvas/Sights.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"
#include "settings/Language.h"
#include "shell/SpinEdit.h"
#include "shell/TabSet.h"
#include "ui_MainForm.h"

// The resources of a static library are registered by hand.
static void InitShellResources() {
  Q_INIT_RESOURCE(icons);
  Q_INIT_RESOURCE(pictures);
}

namespace eg {

namespace {

// "description|pattern|description|pattern" -> "description (pattern);;..."
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
  return out.join(QStringLiteral(";;"));
}

bool RunFileDialog(QWidget* parent, const QString& caption, const QString& filter, QString& fileName, bool save) {
  QFileDialog dialog(parent, caption);
  dialog.setNameFilter(QtFilter(filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Neither dialog checks the name: a missing file is the loader's to report, and saving
  // over a file asks nothing.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().first();
  return true;
}

struct TIconSpec {
  const char* Button;
  const char* Theme;  // icon of the desktop's theme, when it has one
  const char* File;   // ours
};

constexpr TIconSpec IconSpecs[] = {
    {"NewBtn", "document-new", "new"},
    {"NewLineBtn", nullptr, "newline"},
    {"NewPointBtn", nullptr, "newpoint"},
    {"NewMarkLineBtn", nullptr, "newmarkline"},
    {"PropertiesBtn", "document-properties", "properties"},
    {"TestModeBtn", nullptr, "testmode"},
    {"UndoBtn", "edit-undo", "undo"},
    {"UndoAllBtn", nullptr, "undoall"},
    {"DeleteBtn", "edit-delete", "delete"},
    {"OpenBtn", "document-open", "open"},
    {"SaveBtn2", "document-save", "save"},
    {"ConstructorCopyBtn", "edit-copy", "copy"},
    {"TeachRepaintBtn", "view-refresh", "repaint"},
    {"TeachOpenBtn", "document-open", "open"},
    {"TeachCopyBtn", "edit-copy", "copy"},
    {"TeachHelpBtn", nullptr, "help"},
    {"ExamStartBtn", "media-playback-start", "start"},
    {"ExamStopBtn", "media-playback-stop", "stop"},
    {"ExamHelpBtn", nullptr, "help"},
};

// Narrows the font of a fixed-size caption until its text fits (the platform's font may be
// wider than the one the places were designed for).
void FitCaption(QWidget* w, const QString& text, int available) {
  if (available <= 0) return;
  // A caption narrowed for a text of another language starts again from its own font.
  const QVariant own = w->property("unfittedFont");
  if (own.isValid()) w->setFont(own.value<QFont>());
  const QString shown = QString(text).remove(QLatin1Char('&'));
  // Most captions fit as they are: measured in the widget's own font, which needs no new font
  // engine (each stretch below loads one, and the start paid for that on every caption).
  if (w->fontMetrics().horizontalAdvance(shown) <= available) return;
  QFont f = w->font();
  for (int stretch = 100; stretch >= 80; stretch -= 4) {
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(shown) <= available) break;
  }
  if (f.stretch() != 100) {
    if (!own.isValid()) w->setProperty("unfittedFont", w->font());
    w->setFont(f);
  }
}

// The captions under root, but for those under except (the pages, fitted when first shown).
void FitCaptions(QWidget* root, const QWidget* except = nullptr) {
  const auto mine = [except](const QWidget* w) { return !except || !except->isAncestorOf(w); };
  for (QLabel* l : root->findChildren<QLabel*>())
    if (!l->wordWrap() && mine(l)) FitCaption(l, l->text(), l->contentsRect().width() - 2);
  for (QGroupBox* g : root->findChildren<QGroupBox*>())
    if (mine(g)) FitCaption(g, g->title(), g->width() - 16);
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
    if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && mine(b))
      FitCaption(b, b->text(), b->width() - 22);
}

}  // namespace

TMainForm::TMainForm(const QString& startDiagramFile, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()), FStartDiagramFile(startDiagramFile) {
  InitShellResources();
  ui->setupUi(this);
  // The designed places fit the classic 8-point dialog font.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  // Every picture takes the size of its designed place; its white pixels come with its page.
  for (TImageView* view : findChildren<TImageView*>()) view->setFixedSize(view->property("pictureSize").toSize());
  statusBar()->setSizeGripEnabled(false);
  // Client area 786 x 504 below the menu. The window opens fixed at that size, as designed; the
  // first show lets it grow (see event()), so the default size is exactly the designed one.
  centralWidget()->setFixedSize(786, 504 - statusBar()->sizeHint().height());
  BuildLayouts();
  // The pointer's readout keeps to the right of the status bar, so the hints on the left
  // show as before. It joins the bar on the first show (LetWindowGrow).
  FReadoutLabel = new QLabel(statusBar());
  FReadoutLabel->setObjectName(QStringLiteral("ReadoutLabel"));
  // Clear of the window's right edge (the bar has no size grip).
  FReadoutLabel->setContentsMargins(0, 0, 4, 0);
  FReadoutLabel->hide();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r = frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }

  // The pages are dressed as they are first shown; the start dresses only the first.
  FitCaptions(centralWidget(), ui->Notebook);
  SetIcons(centralWidget(), ui->Notebook);
  DressPage(ui->Notebook->currentIndex());
  ui->HelpBtn->setDefault(true);
  for (int i = 0; i < AppItemCount; ++i) FItemFlags[i] = true;
  BuildPopupMenus();
  InstallDefaultDialogs();
  ConnectHandlers();
  SetAppStateHost(this);
  AddFullScreenCommand();
  AddTeacherLockControls();
  AddExamRecordsCommands();
  AddExamQuizControls();
  AddLanguageChoice();
  AddMicrostructureCommand();
  AddDesktopHabits();
  AddDiagramCheckCommand();
  AddRedoCommands();
  AddUnderlayCommands();
  AddPictureCommands();
  try {
    FormCreate();
  } catch (...) {
    // No window without its diagram (its settings cannot be read): leave nothing behind
    // that points here, and let the caller report it.
    SetAppStateHost(nullptr);
    FDestroying = true;
    throw;
  }
}

TMainForm::~TMainForm() {
  FDestroying = true;
  if (AppStateHost() == this) SetAppStateHost(nullptr);
  if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  FCanvasHint.reset();
  FPhasesHint.reset();
  FDiagramSight.reset();
  FCurveSight.reset();
  FPercentsSight.reset();
  FDiagram.reset();
}

void TMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && ui && !FDestroying) GuardedCall([this] { RetranslateTexts(); });
  QMainWindow::changeEvent(event);
}

void TMainForm::RetranslateTexts() {
  ui->retranslateUi(this);
  CopySharedHints();
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->menuAction()->setStatusTip(menu->statusTip());
  // The commands and controls made in code.
  if (auto* fullScreen = findChild<QAction*>(QStringLiteral("mmFullScreen"))) {
    fullScreen->setText(QCoreApplication::translate("TMainForm", "Во весь экран"));
    fullScreen->setStatusTip(
        QCoreApplication::translate("TMainForm", "разворачивает окно на весь экран; F11 возвращает его"));
  }
  if (FMicrostructureItem) {
    FMicrostructureItem->setText(QCoreApplication::translate("TMainForm", "Микроструктура"));
    FMicrostructureItem->setStatusTip(
        QCoreApplication::translate("TMainForm", "показывает микроструктуру сплава, на котором отпущена кнопка мыши"));
  }
  if (FExamResultsAction) {
    FExamResultsAction->setText(QCoreApplication::translate("TMainForm", "Результаты экзаменов…"));
    FExamResultsAction->setStatusTip(
        QCoreApplication::translate("TMainForm", "показывает результаты экзаменов, сохранённые в папке результатов"));
  }
  if (FLanguageLabel) FLanguageLabel->setText(QCoreApplication::translate("TMainForm", "Язык интерфейса"));
  if (FLanguageCombo) {
    FLanguageCombo->setStatusTip(QCoreApplication::translate("TMainForm", "язык надписей программы; меняется сразу"));
    // The language may change otherwise than by the list (a test's scope).
    const QSignalBlocker quiet(FLanguageCombo);
    FLanguageCombo->setCurrentIndex(FLanguageCombo->findData(static_cast<int>(CurrentLanguage())));
  }
  if (FSampleFontPending)
    ShowSampleText();
  else
    SetSampleFont(FSampleFont);
  // The hints of the states that wrote them last; a passing hint gives way to them.
  ShowStateTexts(FConstructorHintState);
  if (GetAppState() == asExamRunning)
    RetranslateExamHint();
  else if (FExamHintState)
    ShowStateTexts(*FExamHintState);
  RetranslateExamQuiz();
  if (FExamResultShown) ShowExamResult(FShownExamCounts, FShownExamMark);
  // The caption, the information fields and the axes.
  UpdateDiagramInfo();
  // The status bar's hint was of the other language; the teaching page's composition comes back.
  statusBar()->clearMessage();
  FTieLineMessage.clear();
  RetranslateTeachRelease();
  FitCaptions(centralWidget());
  RetranslateCommands();
}

void TMainForm::SetDiagram(std::unique_ptr<TDiagram> diagram) {
  FDiagram = std::move(diagram);
  ClearMicrostructure();
  DropUnderlay();
  if (!FDiagram) return;
  FDiagram->OnChange = [this](TDiagrElem* sender) { DiagramChanged(sender); };
  FDiagram->OnDeactivate = [this](TDiagrElem* sender) { DiagramChanged(sender); };
}

void TMainForm::BuildPopupMenus() {
  FAddBreakPopupMenu = new QMenu(this);
  FAddBreakPopupMenu->setObjectName(QStringLiteral("AddBreakPopupMenu"));
  FAddBreakPopupMenu->addAction(ui->pmAddBreak);
  FAddBreakPopupMenu->addAction(ui->pmDeleteBreak);
  FAddBreakPopupMenu->addAction(ui->pmDelete);
  FAddBreakPopupMenu->addSeparator();
  FAddBreakPopupMenu->addAction(ui->pmUndo);
  FAddBreakPopupMenu->addAction(ui->pmUndoAll);
  FAddBreakPopupMenu->addSeparator();
  FAddBreakPopupMenu->addAction(ui->pmProperties);

  FNewElementPopupMenu = new QMenu(this);
  FNewElementPopupMenu->setObjectName(QStringLiteral("NewElementPopupMenu"));
  FNewElementPopupMenu->addAction(ui->pmAddLine);
  FNewElementPopupMenu->addAction(ui->pmAddPoint);
  FNewElementPopupMenu->addAction(ui->pmAddMarkLine);
  FNewElementPopupMenu->addSeparator();
  FNewElementPopupMenu->addAction(ui->pmCopy);
  FNewElementPopupMenu->addSeparator();
  FNewElementPopupMenu->addAction(ui->pmRenameDiagram);
}

void TMainForm::SetIcons(QWidget* root, const QWidget* except) {
  // Without a desktop icon theme Qt would look in the freedesktop fallback theme alone, which
  // holds the applications' own icons and none of these actions; reading its index of some
  // 650 folders took a fifth of the start's instructions on a plain X display.
  const QString theme = QIcon::themeName();
  const bool desktopTheme = !theme.isEmpty() && theme != QIcon::fallbackThemeName();
  for (const TIconSpec& icon : IconSpecs) {
    auto* button = root->findChild<QAbstractButton*>(QLatin1String(icon.Button));
    if (!button || (except && except->isAncestorOf(button))) continue;
    const QIcon ours(
        QPixmap::fromImage(ReadPixelFile(QStringLiteral(":/icons/%1.pixels").arg(QLatin1String(icon.File)))));
    button->setIcon(icon.Theme && desktopTheme ? QIcon::fromTheme(QLatin1String(icon.Theme), ours) : ours);
  }
}

// What only a page on view needs: its pictures at their designed size, white (unless the
// grown window's layout sized them as the page came up), its icons and fitted captions, and
// the exam's sample pictures or the settings' sample font. Decoding and measuring them for
// pages a lesson may never open took a good part of the start.
void TMainForm::DressPage(int index) {
  if (index < 0 || index >= static_cast<int>(FPageDressed.size()) || FPageDressed[index]) return;
  FPageDressed[index] = true;
  QWidget* page = ui->Notebook->widget(index);
  for (TImageView* view : page->findChildren<TImageView*>()) {
    if (view->Picture().Width() > 0 || view->Picture().Height() > 0) continue;
    const QSize size = view->property("pictureSize").toSize();
    view->SetPictureSize(size.width(), size.height());
  }
  SetIcons(page);
  FitCaptions(page);
  if (index == pgExam) {
    LoadExamPictures();
    BuildExamQuizPanel();
  }
  if (index == pgSettings && FSampleFontPending) SetSampleFont(FSampleFont);
}

void TMainForm::LoadExamPictures() {
  const std::pair<TImageView*, const char*> pictures[] = {
      {ui->StraightImage, "straight"}, {ui->ConvexityImage, "convex"},         {ui->Image4, "horizontal"},
      {ui->ConcaveImage, "concave"},   {ui->CurveOkImage, "curve_ok"},         {ui->CurveFailedImage, "curve_failed"},
      {ui->PhaseOkImage, "phase_ok"},  {ui->PhaseFailedImage, "phase_failed"},
  };
  for (const auto& [view, name] : pictures) {
    const QImage image(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
    if (!image.isNull()) view->Picture().SetImage(image.scaled(view->width(), view->height()));
  }
}

void TMainForm::InstallDefaultDialogs() {
  FDialogs.AskColor = [](QWidget* parent, TColor& color) {
    const QColor c = QColorDialog::getColor(ToQColor(color), parent, QCoreApplication::translate("TMainForm", "Цвет"));
    if (!c.isValid()) return false;
    color = FromQColor(c);
    return true;
  };
  FDialogs.AskFont = [](QWidget* parent, TFont& font) {
    bool ok = false;
    const QFont f =
        QFontDialog::getFont(&ok, font.ToQFont(), parent, QCoreApplication::translate("TMainForm", "Шрифт"));
    if (!ok) return false;
    // The colour and the character set are not the dialog's: they stay.
    font.Name = f.family();
    font.Size = f.pointSize() > 0 ? f.pointSize() : font.Size;
    font.Style = (f.bold() ? fsBold : 0u) | (f.italic() ? fsItalic : 0u) | (f.underline() ? fsUnderline : 0u) |
                 (f.strikeOut() ? fsStrikeOut : 0u);
    return true;
  };
  FDialogs.AskOpenFileName = [](QWidget* parent, const QString& filter, QString& fileName) {
    return RunFileDialog(parent, QCoreApplication::translate("TMainForm", "Открыть"), filter, fileName, false);
  };
  FDialogs.AskSaveFileName = [](QWidget* parent, const QString& filter, QString& fileName) {
    return RunFileDialog(parent, QCoreApplication::translate("TMainForm", "Сохранить как"), filter, fileName, true);
  };
  InstallDiagramDialogs();
  InstallElementDialogs();
}

namespace {

// The wiring of the commands: each control by its name, with the handler it runs. Shortcuts
// and hints are the controls' own (MainForm.ui); the enabled flags are the state table's.
struct TCommandRow {
  const char* Control;
  void (TMainForm::*Handler)();
};

// Menu and popup items: triggered.
constexpr TCommandRow ActionCommands[] = {
    {"mmNew", &TMainForm::NewBtnClick},
    {"mmOpen", &TMainForm::OpenBtnClick},
    {"mmSave", &TMainForm::SaveCommandClick},
    {"mmSaveAs", &TMainForm::SaveAsCommandClick},
    {"mmExit", &TMainForm::CloseBtnClick},
    {"mmProperties", &TMainForm::mmPropertiesClick},
    {"mmUndo", &TMainForm::UndoBtnClick},
    {"mmUndoAll", &TMainForm::UndoAllBtnClick},
    {"mmDelete", &TMainForm::DeleteBtnClick},
    {"mmCopy", &TMainForm::ConstructorCopyBtnClick},
    {"mmNewLine", &TMainForm::NewLineBtnClick},
    {"mmNewPoint", &TMainForm::NewPointBtnClick},
    {"mmNewMarkLine", &TMainForm::NewMarkLineBtnClick},
    {"mmSettings", &TMainForm::mmTuningClick},
    {"mmTeaching", &TMainForm::mmTeachingClick},
    {"mmExam", &TMainForm::mmExamClick},
    {"mmConstructor", &TMainForm::mmConstructorClick},
    {"mmTuning", &TMainForm::mmTuningClick},
    {"mmHelp", &TMainForm::HelpBtnClick},
    {"mmFindHelp", &TMainForm::mmFindHelpClick},
    {"mmAbout", &TMainForm::mmAboutClick},
    {"pmAddBreak", &TMainForm::pmAddBreakClick},
    {"pmDeleteBreak", &TMainForm::pmDeleteBreakClick},
    {"pmDelete", &TMainForm::DeleteBtnClick},
    {"pmUndo", &TMainForm::UndoBtnClick},
    {"pmUndoAll", &TMainForm::UndoAllBtnClick},
    {"pmProperties", &TMainForm::PropertiesBtnClick},
    {"pmAddLine", &TMainForm::NewLineBtnClick},
    {"pmAddPoint", &TMainForm::NewPointBtnClick},
    {"pmAddMarkLine", &TMainForm::NewMarkLineBtnClick},
    {"pmCopy", &TMainForm::ConstructorCopyBtnClick},
    {"pmRenameDiagram", &TMainForm::pmRenameDiagramClick},
};

// Buttons of the right-hand column, of the pages and of the settings page: clicked.
constexpr TCommandRow ButtonCommands[] = {
    {"HelpBtn", &TMainForm::HelpBtnClick},
    {"SaveBtn", &TMainForm::SaveCommandClick},
    {"CloseBtn", &TMainForm::CloseBtnClick},
    {"NewBtn", &TMainForm::NewBtnClick},
    {"NewLineBtn", &TMainForm::NewLineBtnClick},
    {"NewPointBtn", &TMainForm::NewPointBtnClick},
    {"NewMarkLineBtn", &TMainForm::NewMarkLineBtnClick},
    {"PropertiesBtn", &TMainForm::PropertiesBtnClick},
    {"TestModeBtn", &TMainForm::TestModeBtnClick},
    {"UndoBtn", &TMainForm::UndoBtnClick},
    {"UndoAllBtn", &TMainForm::UndoAllBtnClick},
    {"DeleteBtn", &TMainForm::DeleteBtnClick},
    {"OpenBtn", &TMainForm::OpenBtnClick},
    {"SaveBtn2", &TMainForm::SaveCommandClick},
    {"ConstructorCopyBtn", &TMainForm::ConstructorCopyBtnClick},
    {"TeachRepaintBtn", &TMainForm::TeachRepaintBtnClick},
    {"TeachOpenBtn", &TMainForm::OpenBtnClick},
    {"TeachCopyBtn", &TMainForm::TeachCopyBtnClick},
    {"TeachHelpBtn", &TMainForm::TeachHelpBtnClick},
    {"ExamStartBtn", &TMainForm::ExamStartBtnClick},
    {"ExamStopBtn", &TMainForm::ExamStopBtnClick},
    {"ExamHelpBtn", &TMainForm::ExamHelpBtnClick},
    {"ActiveElementColorBtn", &TMainForm::ActiveElementColorBtnClick},
    {"InactiveElementColorBtn", &TMainForm::InactiveElementColorBtnClick},
    {"MarkerColorBtn", &TMainForm::MarkerColorBtnClick},
    {"ConvexityColorBtn", &TMainForm::ConvexityColorBtnClick},
    {"ConcaveColorBtn", &TMainForm::ConcaveColorBtnClick},
    {"StraightColorBtn", &TMainForm::StraightColorBtnClick},
    {"HorizontalColorBtn", &TMainForm::HorizontalColorBtnClick},
    {"CoordFontBtn", &TMainForm::CoordFontBtnClick},
    {"DefaultFileBtn", &TMainForm::DefaultFileBtnClick},
    {"PlateausByLeverRuleCheckBox", &TMainForm::PlateausByLeverRuleCheckBoxClick},
};

// Number fields of the settings page: every change of their text.
constexpr TCommandRow SpinEditCommands[] = {
    {"LineThickSpinEdit", &TMainForm::LineThickSpinEditChange},
    {"PointVisibleSizeSpinEdit", &TMainForm::PointVisibleSizeSpinEditChange},
    {"MarkerSizeSpinEdit", &TMainForm::MarkerSizeSpinEditChange},
    {"InterpolationStepSpinEdit", &TMainForm::InterpolationStepSpinEditChange},
    {"PointSizeSpinEdit", &TMainForm::PointSizeSpinEditChange},
    {"SegmentsCountSpinEdit", &TMainForm::SegmentsCountSpinEditChange},
    {"MaxUndoCountSpinEdit", &TMainForm::MaxUndoCountSpinEditChange},
};

// A name missing from the form is a fault of the tables, which every window test meets.
template <class T>
T* NamedControl(const QObject* root, const char* name) {
  T* control = root->findChild<T*>(QLatin1String(name));
  Q_ASSERT_X(control, "ConnectHandlers", name);
  return control;
}

}  // namespace

void TMainForm::ConnectHandlers() {
  auto on = [this](QAction* a, void (TMainForm::*handler)()) {
    connect(a, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
  };
  auto click = [this](QAbstractButton* b, void (TMainForm::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
  };
  auto changed = [this](TSpinEdit* e, void (TMainForm::*handler)()) {
    connect(e, &TSpinEdit::TextChanged, this, Guarded([this, handler] { (this->*handler)(); }));
  };
  for (const TCommandRow& row : ActionCommands)
    if (auto* a = NamedControl<QAction>(this, row.Control)) on(a, row.Handler);
  for (const TCommandRow& row : ButtonCommands)
    if (auto* b = NamedControl<QAbstractButton>(this, row.Control)) click(b, row.Handler);
  for (const TCommandRow& row : SpinEditCommands)
    if (auto* e = NamedControl<TSpinEdit>(this, row.Control)) changed(e, row.Handler);
  connect(FAddBreakPopupMenu, &QMenu::aboutToShow, this, Guarded([this] { AddBreakPopupMenuPopup(); }));
  connect(FNewElementPopupMenu, &QMenu::aboutToShow, this, Guarded([this] { NewElementPopupMenuPopup(); }));

  // Tab set: a tab chosen by the user (the program's own selection is display only).
  connect(ui->TabSet, &QTabBar::currentChanged, this, Guarded([this](int index) { TabSetClick(index); }));

  // Pictures.
  connect(ui->DiagramConstructorImage, &TImageView::MouseDown, this,
          Guarded(this, &TMainForm::DiagramConstructorImageMouseDown));
  connect(ui->DiagramConstructorImage, &TImageView::MouseMove, this,
          Guarded([this](Qt::MouseButtons, Qt::KeyboardModifiers m, int x, int y) {
            DiagramConstructorImageMouseMove(m, x, y);
          }));
  connect(ui->DiagramConstructorImage, &TImageView::MouseUp, this,
          Guarded(this, &TMainForm::DiagramConstructorImageMouseUp));
  connect(ui->TeachImage, &TImageView::MouseDown, this, Guarded(this, &TMainForm::TeachImageMouseDown));
  connect(ui->TeachImage, &TImageView::MouseMove, this,
          Guarded([this](Qt::MouseButtons, Qt::KeyboardModifiers m, int x, int y) { TeachImageMouseMove(m, x, y); }));
  connect(ui->TeachImage, &TImageView::MouseUp, this, Guarded(this, &TMainForm::TeachImageMouseUp));

  // The readout of every diagram picture, also while a button is held.
  for (TImageView* v : {ui->TeachImage, ui->ExamImage, ui->DiagramConstructorImage}) {
    connect(v, &TImageView::MouseMove, this,
            Guarded([this, v](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { ShowReadout(v, x, y); }));
    connect(v, &TImageView::DragOver, this,
            Guarded([this, v](QDragMoveEvent*, int x, int y) { ShowReadout(v, x, y); }));
    connect(v, &TImageView::DragDrop, this, Guarded([this](QDropEvent*, int, int) { ClearReadout(); }));
  }
  connect(ui->Notebook, &QStackedWidget::currentChanged, this, Guarded([this](int page) {
            DressPage(page);
            ClearReadout();
            UpdatePageAxes(page);
          }));

  // Exam: the drop target and the fourteen drag sources.
  ui->ExamImage->setAcceptDrops(true);
  // Only the exam's own sources can be dragged here; where they may drop is asked at every move.
  connect(ui->ExamImage, &TImageView::DragEnter, this, Guarded([](QDragEnterEvent* e, int, int) {
            if (e->mimeData()->hasFormat(QLatin1String(ExamDragMimeType))) e->acceptProposedAction();
          }));
  connect(ui->ExamImage, &TImageView::DragOver, this, Guarded([this](QDragMoveEvent* e, int x, int y) {
            bool accept = false;
            ExamImageDragOver(ExamDragSource(e->mimeData()), x, y, accept);
            if (accept) {
              e->acceptProposedAction();
            } else {
              e->ignore();
            }
          }));
  connect(ui->ExamImage, &TImageView::DragDrop, this, Guarded([this](QDropEvent* e, int x, int y) {
            e->acceptProposedAction();
            ExamImageDragDrop(ExamDragSource(e->mimeData()), x, y);
          }));
  for (TImageView* v : {ui->StraightImage, ui->ConvexityImage, ui->Image4, ui->ConcaveImage}) {
    connect(v, &TImageView::MouseDown, this, Guarded([this, v](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
              if (b == Qt::LeftButton) ExamSourceMouseDown(v);
            }));
  }
  // The exam's phase-name fields are drag sources; every read-only field leaves the menu
  // shortcuts to the window (Ctrl+C there copies the picture, not the field's text).
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e->isReadOnly()) e->installEventFilter(this);

  // The notebook outside the pictures: its pages, and a pointer that leaves a picture.
  ui->Notebook->setMouseTracking(true);
  for (int i = 0; i < ui->Notebook->count(); ++i) {
    ui->Notebook->widget(i)->setMouseTracking(true);
    ui->Notebook->widget(i)->installEventFilter(this);
  }
  for (TImageView* view : ui->Notebook->findChildren<TImageView*>()) view->installEventFilter(this);

  // The menus' hints, for the status bar.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->menuAction()->setStatusTip(menu->statusTip());

  // The display-only property fields of the constructor ignore the mouse.
  for (QWidget* w : {static_cast<QWidget*>(ui->CoolingCurveRadioGroup), static_cast<QWidget*>(ui->TwoPhasesCheckBox)})
    w->setAttribute(Qt::WA_TransparentForMouseEvents);

  ConnectExamInput();
}

// A key that runs a usable menu command.
bool TMainForm::IsCommandKey(const QKeyEvent* key) const {
  const QKeySequence sequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
  for (const QAction* a : findChildren<QAction*>())
    if (a->shortcutContext() != Qt::WidgetShortcut && a->isEnabled() && a->shortcuts().contains(sequence)) return true;
  return false;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  bool filtered = false;
  GuardedCall([&] { filtered = FilterEvent(watched, event); });
  return filtered || QMainWindow::eventFilter(watched, event);
}

bool TMainForm::FilterEvent(QObject* watched, QEvent* event) {
  if (ExamInputEvent(watched, event)) return true;
  if (event->type() == QEvent::Leave && qobject_cast<TImageView*>(watched)) {
    ClearReadout();
    NotebookMouseMove();
  } else if (event->type() == QEvent::DragLeave && qobject_cast<TImageView*>(watched)) {
    ClearReadout();
  } else if (event->type() == QEvent::MouseMove) {
    for (int i = 0; i < ui->Notebook->count(); ++i)
      if (watched == ui->Notebook->widget(i)) NotebookMouseMove();
  } else if (event->type() == QEvent::ShortcutOverride) {
    if (qobject_cast<QLineEdit*>(watched) && IsCommandKey(static_cast<QKeyEvent*>(event))) {
      event->ignore();
      return true;
    }
  } else if (event->type() == QEvent::MouseButtonPress) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && edit->property("tag").toInt() > 100 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      ExamSourceMouseDown(edit);
      return true;
    }
  }
  return false;
}

}  // namespace eg
