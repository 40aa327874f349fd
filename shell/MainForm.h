#pragma once
// The main window: a notebook of four pages (teaching, exam, constructor, settings) with the
// tab set under it, the menu, the right-hand buttons and the status bar. Its event handlers
// are the commands: short adapters over the widget-free sessions of session/ (the exam, the
// teaching probe, the constructor's drag), painting and showing what those decide. The
// implementation is split into one file per concern:
//   MainForm.cpp               construction, the command table, icons, the default dialogs,
//                              the texts set again in another language
//   MainRetranslate.cpp        the commands' texts in another language
//   MainStartup.cpp            the start: the diagram the window opens with, its first page
//   MainStates.cpp             the state host of the state table, the state switches
//   MainEvents.cpp             window events, keys, the status-bar hint, the cursor, colours
//   MainDiagramInfo.cpp        the caption and the constructor's information fields
//   MainHelp.cpp               help, the about window, shut-down
//   MainFileCommands.cpp       new, open, save, save as, rename
//   MainConstructorMouse.cpp   mouse editing on the constructor picture, its popup menus
//   MainConstructorCommands.cpp element commands, test mode, copy
//   MainTeach.cpp              teaching page
//   MainExam.cpp               exam page
//   MainExamInput.cpp          the exam without dragging: clicks and keys
//   MainSettings.cpp           settings page
//   MainTeacherLock.cpp        the teacher's lock: the password before the teacher's pages
//   MainExamRecords.cpp        who takes the exam, its kept record, the class summary
//   MainDesktop.cpp            recent files, opening a dropped file, the plain Delete key
//   MainDiagramCheck.cpp       the diagram checker and its offer after a save
//   MainHistory.cpp            redo, and the names of the undo and redo items

#include <QDateTime>
//   MainExport.cpp             picture export, printing, the worksheet
//   MainRetranslate.cpp        the commands' texts again when the language changes

#include <QImage>
#include <QLocale>
#include <QMainWindow>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/Picture.h"
#include "model/DiagrmsFormat.h"
#include "model/Underlay.h"
#include "records/ExamRecord.h"
#include "records/ResultsSettings.h"
#include "session/ConstructorDrag.h"
#include "session/ExamQuiz.h"
#include "session/ExamSession.h"
#include "session/Render.h"
#include "session/TeacherLock.h"
#include "session/TeachingProbe.h"
#include "settings/RecentFiles.h"
#include "shell/AppStat.h"
#include "text/Win1251.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QSpinBox;
class QDrag;
class QLabel;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QMimeData;
class QPrinter;

namespace Ui {
class TMainForm;
}

namespace eg {

class TAxisView;
class TCanvasHint;
class TDesignedLayout;
class TDiagram;
class TDiagrElem;
class TDiagramCheckForm;
class THintSight;
class TImageView;
class TSight;
class TMicrostructurePanel;
class TMicrostructureWindow;
class TSpinEdit;

// What the new-diagram dialog hands back: texts as the diagram keeps them (Windows-1251),
// limits as typed (a pair may stand in either order).
struct TNewDiagramFields {
  AnsiString Name;
  AnsiString LeftSubstance;
  AnsiString RightSubstance;
  std::int32_t MinX = 0;
  std::int32_t MaxX = 0;
  std::int32_t MinT = 0;
  std::int32_t MaxT = 0;
};

// What an element dialog hands back: texts as the diagram keeps them, coordinates in diagram
// units (the dialog rounds the typed user values, decimals included). A point's position is
// First.
struct TDiagramFinding;

struct TElementFields {
  AnsiString Name;
  TPoint First{0, 0};
  TPoint Last{0, 0};
  int CoolingCurve = cckConcave;
  AnsiString MatterUnder;
  bool TwoPhases = false;
  bool Solidus = false;
  AnsiString AlloyFile;
};

// The modal dialogs of the main window, replaceable so that tests never block.
struct TMainFormDialogs {
  // Colour choice starting from color; false when cancelled.
  std::function<bool(QWidget* parent, TColor& color)> AskColor;
  // Font choice starting from font (name, size, style, colour, character set); false when cancelled.
  std::function<bool(QWidget* parent, TFont& font)> AskFont;
  // File dialogs given a filter ("файлы диаграмм|*.kri") and the proposed name; false when cancelled.
  std::function<bool(QWidget* parent, const QString& filter, QString& fileName)> AskOpenFileName;
  std::function<bool(QWidget* parent, const QString& filter, QString& fileName)> AskSaveFileName;
  // The new-diagram dialog; true when it ended with OK.
  std::function<bool(QWidget* parent, TNewDiagramFields& fields)> AskNewDiagram;
  // The rename dialog, preset with the diagram's name; true unless it was cancelled.
  std::function<bool(QWidget* parent, const TDiagram& diagram, AnsiString& name)> AskDiagramName;
  // The dialog of an element kind (ekLine, ekPoint, ekMarkLine) with its caption, editing
  // edited (nullptr for a new element); true unless it was cancelled.
  std::function<bool(QWidget* parent, TDiagram& diagram, TElemKind kind, const QString& caption, TDiagrElem* edited,
                     TElementFields& fields)>
      AskElement;
  // The copy choice: 1 the diagram, 6 the cooling curve, anything else nothing.
  std::function<int(QWidget* parent)> AskCopy;
  // Who takes the exam, preset with the one last entered; false when cancelled.
  std::function<bool(QWidget* parent, TStudent& student)> AskStudent;
  // A folder, starting from folder; false when cancelled.
  std::function<bool(QWidget* parent, QString& folder)> AskFolder;
  // The class summary of the results folder.
  std::function<void(QWidget* parent, const QString& folder)> ShowResults;
};

// The MIME type of an exam drag: the text of the source's tag.
inline constexpr const char* ExamDragMimeType = "application/x-eutectographics-exam-source";

// The verdict on the final mark of an exam and the state that follows it.
QString ExamVerdict(float mark, TAppState& nextState);

class TMainForm : public QMainWindow, public TAppStateHost {
  Q_OBJECT

 public:
  // startDiagramFile: a diagram file to open instead of the default diagram (the file the
  // program was started with, a double-click on it); empty for none. When it cannot be
  // loaded, the start goes on with the default diagram.
  explicit TMainForm(const QString& startDiagramFile = QString(), QWidget* parent = nullptr);
  ~TMainForm() override;

  // The one diagram of the window. SetDiagram replaces it (the New command) and binds its
  // OnChange and OnDeactivate hooks to DiagramChanged.
  TDiagram& Diagram() const { return *FDiagram; }
  void SetDiagram(std::unique_ptr<TDiagram> diagram);

  TMainFormDialogs& Dialogs() { return FDialogs; }

  // TAppStateHost
  bool DiagramIsModified() override;
  bool DiagramActiveCanUndo() override;
  bool DiagramActiveCanUndoAll() override;
  bool DiagramHasActiveElement() override;
  bool ItemEnabled(TAppItem item) const override;
  void SetItemEnabled(TAppItem item, bool enabled) override;
  int NotebookPage() const override;
  void ShowStatePage(TAppState state) override;
  void SelectTab(int index) override;
  void ApplyStateActions(TAppState state) override;

  // --- window events and commands of start-up, states and shut-down
  void FormCreate();
  void FormActivate();
  // True when the window may close.
  bool FormCloseQuery();
  void CloseBtnClick();
  void TabSetClick(int index);
  void mmTeachingClick();
  void mmExamClick();
  void mmConstructorClick();
  void mmTuningClick();
  void HelpBtnClick();
  void mmFindHelpClick();
  void mmAboutClick();
  void NotebookMouseMove();
  // "Во весь экран" (F11): full screen, or back to the state before it.
  void mmFullScreenClick();
  // "Микроструктура": the microstructure panel shown or hidden, as the settings file keeps it.
  void mmMicrostructureClick(bool shown);

  // --- file commands
  void NewBtnClick();
  void OpenBtnClick();
  void SaveBtn2Click();
  void mmSaveAsClick();
  void pmRenameDiagramClick();

  // --- constructor mouse editing
  void DiagramConstructorImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void DiagramConstructorImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void DiagramConstructorImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void AddBreakPopupMenuPopup();
  void NewElementPopupMenuPopup();
  void pmAddBreakClick();
  void pmDeleteBreakClick();
  void ElementMenuItemClick(QAction* item);

  // --- constructor commands
  void NewLineBtnClick();
  void NewPointBtnClick();
  void NewMarkLineBtnClick();
  void PropertiesBtnClick();
  void mmPropertiesClick();
  void UndoBtnClick();
  void UndoAllBtnClick();
  void DeleteBtnClick();
  void TestModeBtnClick();
  void ConstructorCopyBtnClick();

  // --- teaching page
  void TeachImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void TeachImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void TeachImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void TeachRepaintBtnClick();
  void TeachCopyBtnClick();
  void TeachHelpBtnClick();

  // --- exam page
  void ExamStartBtnClick();
  void ExamStopBtnClick();
  void ExamHelpBtnClick();
  // source: the dragged picture or phase-name field (nullptr for anything else).
  void ExamImageDragOver(QWidget* source, int x, int y, bool& accept);
  void ExamImageDragDrop(QWidget* source, int x, int y);
  // A left press on one of the fourteen drag sources.
  void ExamSourceMouseDown(QWidget* source);
  // The drag source named by an exam drag's data (nullptr when it names none).
  QWidget* ExamDragSource(const QMimeData* data) const;
  QMimeData* MakeExamDragData(QWidget* source) const;
  // The exam without dragging (MainExamInput.cpp): a click on a source chooses it (a second
  // click, or Esc, lets it go), a click on the diagram places it as a drop there would.
  void ExamSourceClick(QWidget* source);
  void ExamImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The chosen source (nullptr for none).
  QWidget* ExamSelectedSource() const;
  // Where Enter on the focused diagram places the chosen source, in picture pixels.
  QPoint ExamTargetPixel() const;

  // --- settings page
  void ActiveElementColorBtnClick();
  void InactiveElementColorBtnClick();
  void MarkerColorBtnClick();
  void ConvexityColorBtnClick();
  void ConcaveColorBtnClick();
  void StraightColorBtnClick();
  void HorizontalColorBtnClick();
  void LineThickSpinEditChange();
  void PointVisibleSizeSpinEditChange();
  void MarkerSizeSpinEditChange();
  void InterpolationStepSpinEditChange();
  void PointSizeSpinEditChange();
  void SegmentsCountSpinEditChange();
  void MaxUndoCountSpinEditChange();
  void PlateausByLeverRuleCheckBoxClick();
  void CoordFontBtnClick();
  void DefaultFileBtnClick();

  // --- exam records (MainExamRecords.cpp)
  // "Файл" -> "Результаты экзаменов…": the class summary of the results folder.
  void mmExamResultsClick();
  void AskStudentNameCheckClick();
  void ResultsFolderBtnClick();

  // The designed controls, for the handlers and for tests.
  Ui::TMainForm& Form() const { return *ui; }
  QMenu* AddBreakPopupMenu() const { return FAddBreakPopupMenu; }
  QMenu* NewElementPopupMenu() const { return FNewElementPopupMenu; }
  TMicrostructureWindow* MicrostructureWindow() const { return FMicrostructureWindow; }
  TMicrostructurePanel* PageMicrostructure() const { return FPageMicrostructure; }
  QAction* MicrostructureItem() const { return FMicrostructureItem; }

  // The screen cursor (an application-wide override); Qt::ArrowCursor is the default.
  void SetScreenCursor(Qt::CursorShape shape);
  Qt::CursorShape ScreenCursor() const;

  // Text colour of a colour row's label; colour of a memo's background.
  static TColor LabelColor(const QWidget* label);
  static void SetLabelColor(QWidget* label, TColor color);
  static TColor MemoColor(const QWidget* memo);
  static void SetMemoColor(QWidget* memo, TColor color);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A new interface language: the form's texts, then every text set in code, from the state
  // as it stands.
  void changeEvent(QEvent* event) override;

 private:
  // The bodies of the event overrides above, run behind the handler boundary.
  void FormKeyPress(QKeyEvent* event);
  bool FilterEvent(QObject* watched, QEvent* event);

  // Window tests reach the private helpers through it.
  friend struct TMainFormTestAccess;

  // --- caption and information fields (MainDiagramInfo.cpp)
  void DiagramChanged(TDiagrElem* sender);
  void UpdateDiagramInfo();
  void ShowElementInfo(TDiagrElem* e);
  // The phase element above FMousePoint on the constructor picture.
  TDiagrElem* ElementAboveMouse() const;
  void SelectCoolingCurve(int index);
  void SetPhasesCheck(bool checked);
  // --- window events (MainEvents.cpp)
  void ApplicationHint(const QString& hint);
  void CaptureCursor(TImageView* picture);
  void ReleaseCursor();

  // --- teaching (MainTeach.cpp)
  // Ends a teaching drag whose analysis failed, before the failure is reported.
  void AbortTeachDrag();
  // The phase compositions of a release on a strip larger than designed, beside the fractions.
  void ShowPhasesOnStrip(const QString& text);
  // Takes the phase compositions of the last release off the status bar.
  void ClearTieLineMessage();
  // The panel shows the alloy of the last release (FMicrostructurePoint), or a blank.
  void UpdateMicrostructure();
  void ClearMicrostructure();

  // --- exam (MainExam.cpp)
  void UpdateExamResult(bool finishing);
  void ShowExamResult(const TExamCounts& counts, float mark);
  // The mark of a drop, painted at the drop point.
  void PaintExamMark(const TImageView* mark, int x, int y);

  // --- the exam without dragging (MainExamInput.cpp)
  void ConnectExamInput();
  // The mouse and keys of the exam's sources and diagram; true when the event is used up.
  bool ExamInputEvent(QObject* watched, QEvent* event);
  bool ExamSourceKey(QWidget* source, const QKeyEvent* key);
  bool ExamImageKey(const QKeyEvent* key);
  // Esc that reached the window: true when it let a chosen source go.
  bool ExamInputWindowKey(const QKeyEvent* key);
  void ExamInputStateChanged(TAppState state);
  bool IsExamSource(const QObject* w) const;
  void ExamSelect(QWidget* source);
  void ExamDeselect();
  // The chosen source placed at a picture pixel where a drop would be taken; false elsewhere.
  bool ExamPlaceSelected(int x, int y);
  void ExamShowTarget();
  void ExamHideTarget();
  void ExamMoveTarget(int dx, int dy);
  // Runs paint (a mark, a redraw) or a copy of the exam picture with the target cross taken
  // away, and puts the cross back after where it stood and the exam still runs.
  void WithoutExamTarget(const std::function<void()>& work);
  void SetExamHint(const QString& text);

  // --- the texts set in code, again in the current language (MainRetranslate.cpp holds the
  // commands' part)
  void RetranslateTexts();
  void RetranslateCommands();
  // The hints of a state on the constructor and exam pages, and the label of the element
  // shown on the constructor page.
  void ShowStateTexts(TAppState state);
  // The states whose texts the constructor's hint (with the element's label) and the exam's
  // hint show.
  TAppState FConstructorHintState = asLoading;
  std::optional<TAppState> FExamHintState;
  void RetranslateExamQuiz();
  // The exam page's hint while the exam runs (MainExamInput.cpp).
  void RetranslateExamHint();
  // The region and the phase composition of the last release on the teaching page, asked anew.
  void RetranslateTeachRelease();
  // The strip's texts of a release at x, and the caption of the microstructure there.
  void ShowTeachComposition(const TProbeComposition& composition, int x);
  QString TeachReleaseCaption(TPoint pixel) const;
  // The teaching page's open and copy buttons show the hints of the constructor's.
  void CopySharedHints();

  // --- settings (MainSettings.cpp)
  void AddLanguageChoice();
  void LanguageComboChange(int index);
  void ColorBtnClick(QWidget* label, const char* key);
  void SpinEditChange(TSpinEdit* field, const char* section, const char* key, bool reloadDiagram);
  void FillSettingsPage();
  void SetSampleFont(const TFont& font);
  void ShowSampleText();

  // --- the layouts, full screen and the stored window place (MainWindow.cpp)
  void BuildLayouts();
  void AddFullScreenCommand();
  void AddMicrostructureCommand();
  // The panel on the teaching page where there is room right of the cooling curve, else in
  // its tool window; neither when the menu item is off.
  void PlaceMicrostructure();
  // The tool window beside the main window's right edge, within the screen.
  void PlaceMicrostructureWindow();
  // A page whose pictures got a new size draws them anew at that size.
  void PagePicturesResized(int page);
  // The axes beside a page's grown diagram picture (hidden while the page has no room for
  // them), after its layout placed it and whenever the diagram's limits or names may change.
  void UpdatePageAxes(int page);
  void UpdateAllAxes();
  // The pointer's place on a diagram picture in the status bar's right-hand label.
  void ShowReadout(const TImageView* picture, int x, int y);
  void ClearReadout();
  bool RestoreWindowPlace();
  void LetWindowGrow();
  void SaveWindowPlace();

  // --- construction (MainForm.cpp)
  void BuildPopupMenus();
  void ConnectHandlers();
  void SetIcons(QWidget* root, const QWidget* except = nullptr);
  void DressPage(int index);
  void LoadExamPictures();
  void InstallDefaultDialogs();
  // The real new-diagram, rename and element dialogs (MainFileCommands.cpp,
  // MainConstructorCommands.cpp).
  void InstallDiagramDialogs();
  void InstallElementDialogs();
  bool IsCommandKey(const QKeyEvent* key) const;
  // --- constructor mouse (MainConstructorMouse.cpp)
  void SetConstructorCursor(Qt::CursorShape shape);
  void PopupAtPress(QMenu* menu, int x, int y);
  // --- constructor commands (MainConstructorCommands.cpp)
  void ApplyElementFields(TDiagrElem* e, const TElementFields& f);
  // --- states (MainStates.cpp)
  void ApplyCommandEnabled(TAppItem item);

  std::unique_ptr<Ui::TMainForm> ui;
  QMenu* FAddBreakPopupMenu = nullptr;
  QMenu* FNewElementPopupMenu = nullptr;
  std::unique_ptr<TDiagram> FDiagram;
  TMainFormDialogs FDialogs;
  std::array<bool, AppItemCount> FItemFlags{};
  // What each item's name stands for in the window (ApplyCommandEnabled).
  struct TItemObject {
    QPointer<QObject> Object;
    enum { Menu, Action, Widget } Kind = Widget;
  };
  std::array<TItemObject, AppItemCount> FItemObjects;
  bool FHintHandlerInstalled = false;
  bool FDestroying = false;
  QPointer<TImageView> FCapturedPicture;
  // Last colour the colour dialog returned; it opens with it.
  TColor FLastDialogColor = clBlack;
  // The name the open dialog holds (shared by the default-diagram button and the Open
  // command); it proposes it when not preset.
  QString FOpenDialogFileName;
  // Font of FontRichEdit; pending until the settings page is first shown.
  TFont FSampleFont;
  bool FSampleFontPending = false;
  // Pages whose pictures, icons and captions are made (DressPage).
  std::array<bool, 4> FPageDressed{};
  QLabel* FLanguageLabel = nullptr;
  QComboBox* FLanguageCombo = nullptr;
  // The counts and the mark the exam page shows (the form's texts until it is first shown).
  TExamCounts FShownExamCounts;
  float FShownExamMark = 0.0f;
  bool FExamResultShown = false;
  // The pixel of the last release on the teaching page while its composition is shown.
  std::optional<TPoint> FTeachReleasePixel;

  // The file to open at start; taken once.
  QString FStartDiagramFile;

  TExamSession FExam;
  // The marks of the drops of the running exam, in diagram units, to paint them again when
  // the exam picture is drawn anew at another size.
  struct TExamMark {
    const TImageView* Mark;
    TPoint Point;
  };
  std::vector<TExamMark> FExamMarks;
  // A diagram picture's axes: the temperature on its left, the concentration under it.
  struct TPageAxes {
    int Page = -1;
    TImageView* Picture = nullptr;
    TDesignedLayout* Layout = nullptr;
    TAxisView* Temperature = nullptr;
    TAxisView* Concentration = nullptr;
  };
  std::vector<TPageAxes> FPageAxes;
  QLabel* FReadoutLabel = nullptr;
  // The state full screen returns to.
  Qt::WindowStates FStateBeforeFullScreen = Qt::WindowNoState;
  bool FShown = false;
  TConstructorDrag FConstructorDrag;

  std::int32_t FFixedPopupItemCount = 0;
  bool FDragging = false;
  std::int32_t FCursorClipCount = 0;
  QRect FSavedClipRect;
  TPoint FMousePoint{0, 0};
  std::int32_t FMouseX = 0;
  std::int32_t FMouseY = 0;
  std::uint8_t FBendIndex = 0;
  std::unique_ptr<TSight> FPercentsSight;
  std::unique_ptr<TSight> FCurveSight;
  std::unique_ptr<THintSight> FDiagramSight;
  std::unique_ptr<TCanvasHint> FCanvasHint;
  // The phase compositions on a grown strip, and the status-bar message of the last release
  // (empty when it is not shown).
  std::unique_ptr<TCanvasHint> FPhasesHint;
  QString FTieLineMessage;
  // The microstructure panel (in its tool window and on the teaching page) and its menu item;
  // the last release in diagram units, with its caption.
  TMicrostructureWindow* FMicrostructureWindow = nullptr;
  TMicrostructurePanel* FPageMicrostructure = nullptr;
  QAction* FMicrostructureItem = nullptr;
  std::optional<TPoint> FMicrostructurePoint;
  QString FMicrostructureCaption;
  bool FMicrostructurePlaced = false;
  TColor FSavedHintColor = clWhite;
  std::function<void(QAction*)> FElementItemClick;

  // --- the teacher's lock (MainTeacherLock.cpp)
 public:
  // Whether the teacher may go on into a locked part (the constructor, the settings page, the
  // exam results): true without a lock or once this run has been unlocked; else it asks the
  // password once and tells when it is wrong or the stored one is damaged.
  bool UnlockForTeacher();
  TTeacherLock& TeacherLock() { return FTeacherLock; }
  // "Пароль преподавателя…" on the settings page.
  void TeacherPasswordBtnClick();
  // "Запереть паролем преподавателя" (Window menu, shown while a password is set): the run is
  // locked again and a teacher's page on view gives way to the teaching page.
  void mmTeacherRelockClick();

 private:
  void AddTeacherLockControls();
  void RetranslateTeacherLock();
  TTeacherLock FTeacherLock;
  QPushButton* FTeacherPasswordBtn = nullptr;
  QAction* FTeacherRelockItem = nullptr;

 private:
  // The exam without dragging (MainExamInput.cpp). A press on a source prepares its drag,
  // which starts once the mouse has moved far enough; a release before that is a click.
  QPointer<QDrag> FExamPendingDrag;
  QPointer<QWidget> FExamPressSource;
  QPoint FExamPressPos;
  QPointer<QWidget> FExamSelected;
  QPalette FExamSelectedPalette;
  // The page's guidance while a source is chosen; the state's text comes back after.
  QString FExamSavedHint;
  bool FExamHintSaved = false;
  // The target cross of the keyboard on the exam picture, and where it stands (picture
  // pixels of a picture of FExamTargetSize; none yet: the centre).
  std::unique_ptr<TSight> FExamTargetSight;
  QPoint FExamTarget{-1, -1};
  QSize FExamTargetSize;
  // --- exam records (MainExamRecords.cpp)
  void AddExamRecordsCommands();
  void FillExamRecordsSettings();
  // Asks who takes the exam when the setting says so; false when the student cancelled.
  bool AskExamStudent();
  // Writes the ended exam's record into the results folder; a failure is told, the result
  // stays shown.
  void SaveExamRecord();
  QAction* FExamResultsAction = nullptr;
  TStudent FExamStudent;
  QDateTime FExamStarted;
  // --- the desktop's habits (MainDesktop.cpp)
 public:
  // The diagram files of the File menu, newest first.
  const QStringList& RecentFiles() const { return FRecentFiles.Files(); }
  // A recent item: opens the file (the question on unsaved changes first), or tells that it
  // is gone and takes it off the list.
  void RecentFileClick(const QString& fileName);
  // The diagram file a drop would open: one local file whose name ends in ".kri" (any case);
  // empty for anything else.
  static QString DroppedDiagramFile(const QMimeData* data);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void AddDesktopHabits();
  void RetranslateDesktop();
  // The question on unsaved changes before another diagram opens; false ends the opening.
  bool AskToSaveBeforeOpen();
  // Loads fileName as the Open command does once its dialog named it.
  void OpenDiagramFile(const QString& fileName);
  void OpenDroppedFile(const QString& fileName);
  void AddRecentFile(const QString& fileName);
  void RemoveRecentFile(const QString& fileName);
  void UpdateRecentMenu();

  TRecentFiles FRecentFiles;
  QAction* FRecentSeparator = nullptr;
  std::vector<QAction*> FRecentActions;
  // --- the diagram checker (MainDiagramCheck.cpp)
 public:
  // "Сервис" - "Проверить диаграмму": the list of the findings, beside the window.
  void mmCheckDiagramClick();
  // The save commands of the menu and the buttons: the save, then, when the diagram was saved
  // with findings, the offer to show them (the save itself is never refused).
  void SaveCommandClick();
  void SaveAsCommandClick();
  // Selects the element of a finding on the constructor page, switching to it.
  void ChooseFindingElement(const TDiagramFinding& finding);
  TDiagramCheckForm* DiagramCheckForm() const { return FDiagramCheckForm; }

 private:
  void AddDiagramCheckCommand();
  void RetranslateDiagramCheck();
  void ShowDiagramCheck(std::vector<TDiagramFinding> findings);
  void SaveAndOfferCheck(void (TMainForm::*save)());
  // Set by the saves of MainFileCommands.cpp: the last one wrote the file.
  bool FSaveDone = false;
  // Made at the first check, a child of the window: hidden when closed, never deleted before it.
  TDiagramCheckForm* FDiagramCheckForm = nullptr;
  QAction* FCheckDiagramItem = nullptr;  // mmCheckDiagram
                                         // --- redo and the named history (MainHistory.cpp)
 public:
  // "Повторить" (Правка, the element's popup menu; Ctrl+Shift+Z, Ctrl+Y): the diagram's redo.
  void RedoBtnClick();

 private:
  void AddRedoCommands();
  void RetranslateHistory();
  // The redo items' enabled flags (the undo item's cell of the state table, with the redo in
  // place of the undo) and the texts of the undo and redo items, after every refresh.
  void RefreshHistoryItems();
  QAction* FRedoItem = nullptr;       // mmRedo
  QAction* FPopupRedoItem = nullptr;  // pmRedo

  // The underlay: a scanned diagram shown faded under the constructor's picture to trace it,
  // calibrated by two reference points and kept in a file beside the diagram.
 public:
  void mmUnderlayClick();
  void mmRemoveUnderlayClick();
  QAction* UnderlayItem() const { return FUnderlayItem; }
  QAction* RemoveUnderlayItem() const { return FRemoveUnderlayItem; }
  bool HasUnderlay() const { return !FUnderlayImage.isNull(); }
  // 1 or 2 while the reference point of that number is awaited, else 0.
  int UnderlayCalibrationStep() const { return FUnderlayStep; }
  const std::optional<TUnderlayCalibration>& UnderlayCalibration() const { return FUnderlayCalibration; }
  // Asks the diagram units of a reference point (the program's dialog; tests replace it).
  std::function<bool(QWidget* parent, const TDiagram& diagram, TPoint& units)>& AskUnderlayPoint() {
    return FAskUnderlayPoint;
  }

 private:
  void AddUnderlayCommands();
  void RetranslateUnderlay();
  void UnderlayStateChanged(TAppState state);
  // True when the press was taken as a reference point.
  bool UnderlayMouseDown(Qt::MouseButton button, int x, int y);
  void ShowUnderlay(const QTransform& imageToFraction);
  // Forgets the underlay; its file stays.
  void DropUnderlay();
  // The underlay of the diagram's file, if its file and image are there.
  void RestoreUnderlay();
  void SaveUnderlayBeside();
  void UnderlayNote(const QString& text);

  QAction* FUnderlayItem = nullptr;
  QAction* FRemoveUnderlayItem = nullptr;
  QImage FUnderlayImage;
  // As the file dialog gave it, or as resolved from the file beside the diagram.
  QString FUnderlayImageFile;
  std::optional<TUnderlayCalibration> FUnderlayCalibration;
  int FUnderlayStep = 0;
  TUnderlayRef FUnderlayFirst;
  std::function<bool(QWidget* parent, const TDiagram& diagram, TPoint& units)> FAskUnderlayPoint;

  // --- the exam's questions about alloys (MainExamQuiz.cpp)
 public:
  bool QuizRunning() const { return FQuizRunning; }
  const TExamQuiz& Quiz() const { return FQuiz; }

 private:
  // The settings page's variant and tolerance, the exam page's panel of questions.
  void AddExamQuizControls();
  void BuildExamQuizPanel();
  void FillExamQuizSettings();
  // The start button's work with the variant chosen, once the student is known.
  void ExamQuizStart(const std::vector<AnsiString>& names);
  // The panel's button: the next step of the question, or the next question.
  void ExamQuizNextClick();
  void ExamQuizShowQuestion();
  // The question's title and the labels of its shares.
  void ShowExamQuizTitle();
  // Over the legend and the hint, whatever size the page has.
  void PlaceExamQuizPanel();
  void PaintExamQuizCross();
  // The result box and the record; finishing before the last answer is giving up.
  void ExamQuizFinish();
  void ExamQuizEnd();
  void SaveExamQuizRecord();

  TExamQuiz FQuiz;
  std::uint32_t FQuizSeed = 0;
  bool FQuizRunning = false;
  // 0: the curve and the phases are asked, 1: the shares.
  int FQuizStep = 0;
  TQuizAnswer FQuizAnswer;
  QCheckBox* FQuizVariantCheck = nullptr;
  QLabel* FShareToleranceLabel = nullptr;
  QLabel* FQuizCurveLabel = nullptr;
  QLabel* FQuizPhaseLabel = nullptr;
  QSpinBox* FShareToleranceEdit = nullptr;
  QFrame* FQuizPanel = nullptr;
  QLabel* FQuizTitle = nullptr;
  QComboBox* FQuizCurve = nullptr;
  QComboBox* FQuizPhase = nullptr;
  QLabel* FQuizShare1Label = nullptr;
  QLabel* FQuizShare2Label = nullptr;
  QSpinBox* FQuizShare1 = nullptr;
  QSpinBox* FQuizShare2 = nullptr;
  QPushButton* FQuizNextBtn = nullptr;
  QWidget* FQuizAskPage = nullptr;
  QWidget* FQuizSharePage = nullptr;
  // --- picture export, printing and the worksheet (MainExport.cpp)
 public:
  // The questions the commands ask, replaceable by tests. Each answers false when cancelled.
  struct TPictureDialogs {
    // content (0 diagram, 1 curve, 2 both), file and dpi, filled with the last answers.
    std::function<bool(QWidget*, int& content, QString& fileName, int& dpi)> AskExport;
    std::function<bool(QWidget*, int& alloys, std::optional<std::uint32_t>& seed, QString& fileName)> AskWorksheet;
    std::function<bool(QWidget*, QPrinter&)> AskPrinter;
    // Shows the preview of pages painted by paint.
    std::function<void(QWidget*, QPrinter&, const std::function<void(QPrinter&)>& paint)> ShowPreview;
  };
  TPictureDialogs& PictureDialogs() { return FPictureDialogs; }
  // "Экспорт рисунка…" (Ctrl+E), "Печать…" (Ctrl+P), "Предварительный просмотр", "Рабочий лист…".
  void mmExportPictureClick();
  void mmPrintClick();
  void mmPrintPreviewClick();
  void mmWorksheetClick();
  // The picture of the current page as it shows now: the diagram at its picture's size, on the
  // teaching page with the labels written on it and the last probe's cross, tie line and curve.
  TFigure CurrentFigure(TFigureContent content) const;
  // Writes the figure; on failure the cannot-save message, and false.
  bool ExportPicture(const QString& fileName, TFigureContent content, int dpi);
  bool SaveWorksheet(const QString& fileName, int alloys, std::optional<std::uint32_t> seed);
  // The pages printed: the diagram (and the last probe's curve beside it) under a header.
  void PrintPictures(QPrinter& printer);

 private:
  void AddPictureCommands();
  void RetranslatePictureCommands();
  // Forgets what was remembered of the teaching picture once it no longer shows it (drawn anew).
  void KeepTeachOverlayCurrent();
  // Called once the teaching page has written a label, or drawn a probe's cross.
  void RememberTeachLabel(TPoint at, const QString& text);
  void RememberTeachProbe(TPoint pixel, std::optional<TPoint> tieLeft, std::optional<TPoint> tieRight);
  // What the teaching page drew over the diagram, valid while its picture is still Snapshot.
  struct TTeachOverlay {
    QImage Snapshot;
    std::vector<TRegionLabel> Labels;
    std::optional<TProbeMark> Probe;
  };
  TTeachOverlay FTeachOverlay;
  TPictureDialogs FPictureDialogs;
  int FExportContent = 0;
  QString FExportFileName;
  int FExportDpi = 300;
  int FWorksheetAlloys = 0;
  std::optional<std::uint32_t> FWorksheetSeed;
  QString FWorksheetFileName;
};

}  // namespace eg
