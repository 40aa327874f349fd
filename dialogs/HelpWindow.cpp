/*
 * Shows help topics from the resources in one shared window that is created on first use and
 * destroyed with the application. A request by context number or page becomes a topic file name,
 * ShowTopic turns that into a "qrc:/help/" address, and the browser's loadResource picks the
 * Russian or English file as it reads. Because the address does not depend on the language, a
 * language change only needs a reload and new button texts. The functions that look into the
 * resources register them first, so they also work before the window exists.
 */
#include "dialogs/HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "boxes/BoxesEx.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/HandlerGuard.h"
#include "settings/Language.h"

// The help topics live in a static library; their resources must be registered by hand.
static void InitHelpResource() {
  // Kept outside the namespace because the macro declares a function that must be found at global
  // scope.
  Q_INIT_RESOURCE(help);
  Q_INIT_RESOURCE(help_en);
}

namespace eg {

namespace {

const QString kHelpRoot = QStringLiteral(":/help/");
const QString kEnglishHelpRoot = QStringLiteral(":/help/en/");

const char* const kHelpStyle =
    "body { font-size: 10pt; }"
    "h1 { font-size: 14pt; color: #1f3f7f; }"
    "h2 { font-size: 11pt; color: #1f3f7f; margin-top: 12px; }"
    "p.message { background-color: #f3f3f3; font-style: italic; }"
    "td { padding: 2px 6px; }"
    "th { padding: 2px 6px; background-color: #e6ecf5; }";

// The browser's sources stay the Russian addresses ("qrc:/help/<topic>"), whatever the
// language: the twin is picked only when a topic is read, so a change of language reloads
// the same address, and back and forward keep working across it.
class THelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // Redirects only HTML topics lying directly in the help root: "qrc:/help/exam.html" becomes
  // ":/help/exam.html", its directory plus a slash equals kHelpRoot, and HelpTopicFile chooses the
  // file for "exam.html". Other resources, deeper paths and a file that cannot be opened go to the
  // base class.
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::HtmlResource && name.scheme() == QLatin1String("qrc")) {
      const QString path = QLatin1Char(':') + name.path();
      const QFileInfo info(path);
      if (info.path() + QLatin1Char('/') == kHelpRoot) {
        QFile file(HelpTopicFile(info.fileName()));
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
      }
    }
    return QTextBrowser::loadResource(type, name);
  }
};

// Becomes null by itself if the window is destroyed elsewhere, so neither a later delete nor
// HelpWindow() meets a dangling pointer.
QPointer<THelpWindow> gHelpWindow;

// Runs while the application object is being destroyed, since a widget must not outlive it.
// Deleting a null pointer does nothing.
void DestroyHelpWindow() { delete gHelpWindow.data(); }

}  // namespace

const std::vector<int>& HelpContextNumbers() {
  static const std::vector<int> numbers = {hc::DamagedFile,          hc::CannotSave,
                                           hc::DiagramNameMissing,   hc::NewConcentrationLimits,
                                           hc::NewTemperatureLimits, hc::LimitsEqual,
                                           hc::SubstancesSame,       hc::ElementNameMissing,
                                           hc::ElementNameNotUnique, hc::LineEndsConcentration,
                                           hc::LineEndsTemperature,  hc::LineEndsSame,
                                           hc::PointConcentration,   hc::PointTemperature,
                                           hc::SubstanceMissing,     hc::MatterUnderMissing,
                                           hc::SaveQuestion,         hc::NotReadyForExam,
                                           hc::ExamRunningNoClose,   hc::CannotSaveRecord,
                                           hc::DeleteCannotUndo,     hc::InternalError};
  return numbers;
}

// Only builds the name; whether such a topic exists is for the caller to check.
QString HelpTopicForContext(int context) { return QStringLiteral("context_%1.html").arg(context); }

QString HelpTopicForPage(HelpPage page) {
  switch (page) {
    case HelpPage::Contents:
      return QStringLiteral("contents.html");
    case HelpPage::Index:
      return QStringLiteral("index.html");
    case HelpPage::Teaching:
      return QStringLiteral("teaching.html");
    case HelpPage::Exam:
      return QStringLiteral("exam.html");
    case HelpPage::Constructor:
      return QStringLiteral("constructor.html");
    case HelpPage::Settings:
      return QStringLiteral("settings.html");
    case HelpPage::LineDialog:
      return QStringLiteral("line_dialog.html");
    case HelpPage::PointDialog:
      return QStringLiteral("point_dialog.html");
    case HelpPage::MarkLineDialog:
      return QStringLiteral("markline_dialog.html");
    case HelpPage::NewDiagramDialog:
      return QStringLiteral("new_diagram_dialog.html");
    case HelpPage::RenameDialog:
      return QStringLiteral("rename_dialog.html");
    case HelpPage::CopyDialog:
      return QStringLiteral("copy_dialog.html");
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // checks enum switches can point out a page left without a case.
  return QStringLiteral("contents.html");
}

QStringList HelpTopics() {
  InitHelpResource();
  // The listing does not descend into subdirectories, so the English twins under "en/" are not
  // reported as topics of their own.
  QStringList names = QDir(kHelpRoot).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  return names;
}

bool HelpTopicExists(const QString& topic) {
  InitHelpResource();
  // A topic is a bare file name: the slash test keeps "en/exam.html" from passing as a topic
  // although such a path may exist.
  return !topic.contains(QLatin1Char('/')) && QFileInfo::exists(kHelpRoot + topic);
}

QString HelpTopicFile(const QString& topic) {
  InitHelpResource();
  // A topic without an English twin falls through to the Russian file, so a partly translated help
  // still opens. The returned path itself is not checked for existence.
  if (CurrentLanguage() == ELanguage::English && !topic.contains(QLatin1Char('/')) &&
      QFileInfo::exists(kEnglishHelpRoot + topic)) {
    return kEnglishHelpRoot + topic;
  }
  return kHelpRoot + topic;
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResource();
  setObjectName(QStringLiteral("HelpWindow"));
  // Help open beside the main window must not keep the program running once that closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(680, 560);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  auto* bar = new QHBoxLayout();
  bar->setSpacing(4);
  // Buttons join the bar in the order of the calls and stay without text until RetranslateTexts at
  // the end of the constructor.
  auto makeButton = [&] {
    auto* b = new QToolButton(this);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
  };
  FBackBtn = makeButton();
  FForwardBtn = makeButton();
  QToolButton* contentsBtn = FContentsBtn = makeButton();
  QToolButton* indexBtn = FIndexBtn = makeButton();
  // The stretch takes the spare width and pushes the close button to the right edge.
  bar->addStretch(1);
  QToolButton* closeBtn = FCloseBtn = makeButton();
  layout->addLayout(bar);

  FBrowser = new THelpBrowser(this);
  FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
  // A default style sheet affects only HTML set after it, so it has to be in place before the
  // first topic is loaded.
  FBrowser->document()->setDefaultStyleSheet(QString::fromLatin1(kHelpStyle));
  FBrowser->setSearchPaths({kHelpRoot});
  // Topics link to each other; anything else (a web address) goes to the system's browser.
  FBrowser->setOpenLinks(false);
  layout->addWidget(FBrowser, 1);

  // There is no history yet; from here on the browser's two availability signals switch the
  // buttons.
  FBackBtn->setEnabled(false);
  FForwardBtn->setEnabled(false);
  connect(FBackBtn, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
  connect(FForwardBtn, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
  connect(FBrowser, &QTextBrowser::backwardAvailable, FBackBtn, &QToolButton::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, FForwardBtn, &QToolButton::setEnabled);
  connect(contentsBtn, &QToolButton::clicked, this,
          Guarded([this] { ShowTopic(HelpTopicForPage(HelpPage::Contents)); }));
  connect(indexBtn, &QToolButton::clicked, this, Guarded([this] { ShowTopic(HelpTopicForPage(HelpPage::Index)); }));
  connect(closeBtn, &QToolButton::clicked, this, &QWidget::close);
  connect(FBrowser, &QTextBrowser::sourceChanged, this, Guarded(this, &THelpWindow::UpdateCaption));
  // Closing only hides the window, as it is not set to delete itself on close; the shared instance
  // keeps its topic and position for the next request.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, FBrowser, &QTextBrowser::backward);
  connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, FBrowser, &QTextBrowser::forward);
  connect(FBrowser, &QTextBrowser::anchorClicked, this, Guarded([this](const QUrl& url) {
            if (url.scheme() == QLatin1String("qrc") || url.isRelative()) {
              // A relative link is resolved against the topic shown: "exam.html#a" on
              // "qrc:/help/contents.html" gives "qrc:/help/exam.html#a". Setting the source also
              // records the step for back and forward.
              FBrowser->setSource(url.isRelative() ? FBrowser->source().resolved(url) : url);
            } else {
              QDesktopServices::openUrl(url);
            }
          }));
  // Must come after the buttons and the browser are created, because it uses them all.
  RetranslateTexts();
}

void THelpWindow::UpdateCaption() {
  const QString title = FBrowser->documentTitle();
  setWindowTitle(title.isEmpty() ? tr("Справка Eutectographics") : tr("Справка Eutectographics: ") + title);
}

void THelpWindow::ShowTopic(const QString& topic) {
  const QString name = HelpTopicExists(topic) ? topic : HelpTopicForPage(HelpPage::Contents);
  const QUrl url(QStringLiteral("qrc") + kHelpRoot + name);
  // Asking again for the address already shown does not reload it, so the reader's place in the
  // text is kept.
  if (FBrowser->source() != url) FBrowser->setSource(url);
  Present();
}

// The path leaves out the anchor, so "qrc:/help/exam.html#a" gives "exam.html". Before the first
// topic the result is empty.
QString THelpWindow::CurrentTopic() const { return QFileInfo(FBrowser->source().path()).fileName(); }

// Asked for from inside a modal dialog (a message box's help button), the window must be
// usable at once, so it becomes modal itself and stays above that dialog; asked for from
// the main window it stays an ordinary window beside it.
void THelpWindow::Present() {
  // Already modal itself counts as asked for from a modal dialog.
  const bool wantModal = QApplication::activeModalWidget() != nullptr;
  // Modality set on a visible window takes effect only once it is hidden and shown again, hence
  // the hide() here and the show() below. When the mode already fits, the window is left alone and
  // does not flicker.
  if (wantModal != (windowModality() != Qt::NonModal)) {
    hide();
    setWindowModality(wantModal ? Qt::ApplicationModal : Qt::NonModal);
    setWindowFlag(Qt::WindowStaysOnTopHint, wantModal);
  }
  if (!FPlaced) {
    CenterOnScreen(this);
    FPlaced = true;
  }
  // show() does nothing for a window already visible, so raising and activating are needed to
  // bring it up from behind others.
  show();
  raise();
  activateWindow();
}

void THelpWindow::RetranslateTexts() {
  // One row per button: text, then tip. The literals are only marked here and translated in the
  // loop, so a new button needs a row of its own.
  const std::pair<QToolButton*, std::pair<const char*, const char*>> buttons[] = {
      {FBackBtn, {QT_TR_NOOP("< &Назад"), QT_TR_NOOP("к предыдущему разделу")}},
      {FForwardBtn, {QT_TR_NOOP("&Вперёд >"), QT_TR_NOOP("к следующему разделу")}},
      {FContentsBtn, {QT_TR_NOOP("&Содержание"), QT_TR_NOOP("список разделов справки")}},
      {FIndexBtn, {QT_TR_NOOP("&Указатель"), QT_TR_NOOP("алфавитный указатель")}},
      {FCloseBtn, {QT_TR_NOOP("&Закрыть"), QT_TR_NOOP("закрыть справку")}},
  };
  for (const auto& [button, texts] : buttons) {
    button->setText(tr(texts.first));
    button->setToolTip(tr(texts.second));
  }
  UpdateCaption();
}

void THelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // The same topic and anchor again, now read in the new language.
  if (FBrowser->source().isValid()) FBrowser->reload();
  // Follows the reload because the caption is built from the title of the document just read.
  RetranslateTexts();
}

THelpWindow* HelpWindow() {
  if (!gHelpWindow) {
    gHelpWindow = new THelpWindow();
    // The window has no parent to delete it, so the cleanup is registered where it is created.
    qAddPostRoutine(DestroyHelpWindow);
  }
  return gHelpWindow.data();
}

THelpWindow* ExistingHelpWindow() { return gHelpWindow.data(); }

void ShowHelpContext(int context) {
  const QString topic = HelpTopicForContext(context);
  HelpWindow()->ShowTopic(HelpTopicExists(topic) ? topic : HelpTopicForPage(HelpPage::Contents));
}

void ShowHelpPage(HelpPage page) { HelpWindow()->ShowTopic(HelpTopicForPage(page)); }
void ShowHelpContents() { ShowHelpPage(HelpPage::Contents); }
void ShowHelpIndex() { ShowHelpPage(HelpPage::Index); }

}  // namespace eg
