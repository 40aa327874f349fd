/*
 * Answers the program's message boxes with one shared modal window, set up anew for each request.
 * The presenter hands a request to Execute: Configure sets caption, text, colours and buttons,
 * FitText sets the height, and exec then runs until a button or key calls done with the result.
 * Showing the window triggers ArrangeButtons, which places whatever buttons Configure left
 * unhidden. A request that comes while the shared window is visible gets a temporary second one.
 * InstallBoxExForm has to be called first, with the application object in existence, to create the
 * window and register the presenter.
 */
#include "dialogs/BoxExForm.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "ui_BoxExForm.h"

namespace eg {

namespace {

constexpr int kDesignClientWidth = 354;
constexpr int kDesignClientHeight = 103;
constexpr int kDesignTextHeight = 57;
constexpr int kDesignButtonTop = 72;

// Only marked for translation here; tr() looks them up at each use, under this same context name,
// so a later language change takes effect.
const char* const kWarningCaption = QT_TRANSLATE_NOOP("eg::TBoxExForm", "Внимание!");
const char* const kErrorCaption = QT_TRANSLATE_NOOP("eg::TBoxExForm", "Ошибка!");
const char* const kChoiceCaption = QT_TRANSLATE_NOOP("eg::TBoxExForm", "Выберите:");

// Filled by position in LookOf, so the field order matters. Yes has no flag because it is shown
// for every kind.
struct TBoxLook {
  const char* Caption;
  bool Error;  // red on white instead of the normal window colours
  bool No, Cancel, Help;
  bool TakesHelpContext;
};

TBoxLook LookOf(TBoxKind kind) {
  switch (kind) {
    case TBoxKind::Warning:
      return {kWarningCaption, false, false, false, false, false};
    case TBoxKind::WarningHelp:
      return {kWarningCaption, false, false, false, true, true};
    case TBoxKind::Error:
      return {kErrorCaption, true, false, false, true, true};
    case TBoxKind::YesNo:
      return {kChoiceCaption, false, true, false, false, false};
    case TBoxKind::YesNoHelp:
      return {kChoiceCaption, false, true, false, true, true};
    case TBoxKind::YesNoCancel:
      return {kChoiceCaption, false, true, true, true, true};
  }
  return {kWarningCaption, false, false, false, false, false};
}

void MoveLeft(QWidget* w, int left) { w->move(left, w->y()); }

// A word wider than the text field (a long name without blanks) gets break chances after
// every letter, so that it wraps instead of being cut off at the sides.
QString BreakLongWords(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList words = text.split(QLatin1Char(' '));
  for (QString& word : words) {
    if (metrics.horizontalAdvance(word) <= width) continue;
    QString broken;
    for (QChar c : word) {
      broken += c;
      broken += QChar(0x200B);
    }
    word = broken;
  }
  return words.join(QLatin1Char(' '));
}

}  // namespace

TBoxExForm::TBoxExForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TBoxExForm>()) {
  ui->setupUi(this);
  FormCreate();
}

TBoxExForm::~TBoxExForm() = default;

void TBoxExForm::FormCreate() {
  setModal(true);
  setFixedSize(kDesignClientWidth, kDesignClientHeight);
  ui->HelpBtn->hide();
  // Saved before ArrangeButtons first moves anything; the four-button layout returns to these
  // places.
  FYesBtnLeft = ui->YesBtn->x();
  FNoBtnLeft = ui->NoBtn->x();
  FCancelBtnLeft = ui->CancelBtn->x();
  FHelpBtnLeft = ui->HelpBtn->x();

  connect(ui->YesBtn, &QPushButton::clicked, this, Guarded([this] { done(mrYes); }));
  connect(ui->NoBtn, &QPushButton::clicked, this, Guarded([this] { done(mrNo); }));
  connect(ui->CancelBtn, &QPushButton::clicked, this, Guarded([this] { done(mrCancel); }));
  connect(ui->HelpBtn, &QPushButton::clicked, this, Guarded(this, &TBoxExForm::HelpBtnClick));

  // Key preview: the window sees the keys before its buttons do.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  CenterOnScreen(this);
}

QPushButton* TBoxExForm::YesBtn() const { return ui->YesBtn; }
QPushButton* TBoxExForm::NoBtn() const { return ui->NoBtn; }
QPushButton* TBoxExForm::CancelBtn() const { return ui->CancelBtn; }
QPushButton* TBoxExForm::HelpBtn() const { return ui->HelpBtn; }
QLabel* TBoxExForm::StaticText() const { return ui->StaticText; }
QString TBoxExForm::Text() const { return FText; }
QColor TBoxExForm::TextColor() const { return ui->StaticText->palette().color(QPalette::WindowText); }
QColor TBoxExForm::BackgroundColor() const { return ui->StaticText->palette().color(QPalette::Window); }

void TBoxExForm::Configure(const TBoxRequest& request) {
  FKind = request.Kind;
  const TBoxLook look = LookOf(request.Kind);
  setWindowTitle(tr(look.Caption));
  FText = request.Text;
  // Frame and margin count on both sides: with 1 and 2 they take 6 pixels, and 2 more are spare,
  // so a 300-pixel label breaks words wider than 292.
  const int margins = 2 * (ui->StaticText->frameWidth() + ui->StaticText->margin());
  ui->StaticText->setText(
      BreakLongWords(request.Text, ui->StaticText->fontMetrics(), ui->StaticText->width() - margins - 2));

  // Every call sets both colours, so an error box leaves nothing behind.
  const QPalette app = QApplication::palette();
  QPalette pal = ui->StaticText->palette();
  pal.setColor(QPalette::WindowText, look.Error ? QColor(Qt::red) : app.color(QPalette::WindowText));
  pal.setColor(QPalette::Window, look.Error ? QColor(Qt::white) : app.color(QPalette::Button));
  ui->StaticText->setPalette(pal);

  ui->NoBtn->setVisible(look.No);
  ui->CancelBtn->setVisible(look.Cancel);
  ui->HelpBtn->setVisible(look.Help);
  // Other kinds keep the previous context, which F1 still opens although their help button is
  // hidden.
  if (look.TakesHelpContext) FHelpContext = request.HelpContext;
  FitText();
}

// The designed size holds the usual messages; a longer one makes the window taller
// instead of being cut off.
void TBoxExForm::FitText() {
  const int needed = ui->StaticText->heightForWidth(ui->StaticText->width());
  // A needed height of 77 gives 20 extra: the window becomes 123 high and the buttons move to 92.
  // A short text gives 0 and so undoes the growth of an earlier box.
  const int extra = needed > kDesignTextHeight ? needed - kDesignTextHeight : 0;
  setFixedSize(kDesignClientWidth, kDesignClientHeight + extra);
  ui->Bevel1->resize(kDesignClientWidth, kDesignClientHeight + extra);
  ui->StaticText->resize(ui->StaticText->width(), kDesignTextHeight + extra);
  for (QPushButton* b : {ui->YesBtn, ui->NoBtn, ui->CancelBtn, ui->HelpBtn}) b->move(b->x(), kDesignButtonTop + extra);
}

int TBoxExForm::Execute(const TBoxRequest& request) {
  Configure(request);
  if (FCentrePending) {
    CenterOnScreen(this);
    FCentrePending = false;
  }
  return exec();
}

// One decimal digit for each button, so Yes, No and Help give 1011. isHidden is asked because
// isVisible would be false for all of them while the window itself is hidden.
int TBoxExForm::ButtonCode() const {
  return (ui->YesBtn->isHidden() ? 0 : 1) + (ui->NoBtn->isHidden() ? 0 : 10) + (ui->CancelBtn->isHidden() ? 0 : 100) +
         (ui->HelpBtn->isHidden() ? 0 : 1000);
}

// Centres the shown buttons as a row. With a window 354 wide and buttons of 80, m is 177: two
// buttons stand at 92 and 182, three at 47, 137 and 227, each 10 pixels apart.
void TBoxExForm::ArrangeButtons() {
  const int m = width() / 2;
  const int w = ui->YesBtn->width();
  switch (ButtonCode()) {
    case 1:
      MoveLeft(ui->YesBtn, m - w / 2);
      break;
    case 11:
      MoveLeft(ui->YesBtn, m - w - 5);
      MoveLeft(ui->NoBtn, m + 5);
      break;
    case 1001:
      MoveLeft(ui->YesBtn, m - w - 5);
      MoveLeft(ui->HelpBtn, m + 5);
      break;
    case 111:
      MoveLeft(ui->YesBtn, m - w - w / 2 - 10);
      MoveLeft(ui->NoBtn, m - w / 2);
      MoveLeft(ui->CancelBtn, m + w / 2 + 10);
      break;
    case 1011:
      MoveLeft(ui->YesBtn, m - w - w / 2 - 10);
      MoveLeft(ui->NoBtn, m - w / 2);
      MoveLeft(ui->HelpBtn, m + w / 2 + 10);
      break;
    case 1111:
      MoveLeft(ui->YesBtn, FYesBtnLeft);
      MoveLeft(ui->NoBtn, FNoBtnLeft);
      MoveLeft(ui->CancelBtn, FCancelBtnLeft);
      MoveLeft(ui->HelpBtn, FHelpBtnLeft);
      break;
    default:
      break;
  }
  // The window is reused, so the focus could still be on the button last pressed; Enter would then
  // click that one.
  ui->YesBtn->setFocus(Qt::OtherFocusReason);
}

void TBoxExForm::RetranslateTexts() { setWindowTitle(tr(LookOf(FKind).Caption)); }

void TBoxExForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui->retranslateUi(this);
  RetranslateTexts();
}

void TBoxExForm::FormActivate() { ArrangeButtons(); }

void TBoxExForm::FormHide() {
  CenterOnScreen(this);
  // A window manager may still report the old place after the hide; the next showing
  // centres once more.
  FCentrePending = true;
}

void TBoxExForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TBoxExForm::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  FormHide();
}

void TBoxExForm::HelpBtnClick() { ShowHelpContext(FHelpContext); }

// The close box counts as cancel.
void TBoxExForm::reject() { done(mrCancel); }

// Returns true when the key has been used up. Keys reach it through eventFilter when a child has
// the focus and through keyPressEvent when the window itself has it.
bool TBoxExForm::FormKeyDown(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F1:
      // Works whether the help button is shown or not.
      HelpBtnClick();
      return true;
    case Qt::Key_Escape:
      // Without a Cancel button Esc answers No, even in a box that shows only Yes; the close box
      // gives mrCancel in every kind.
      done(ui->CancelBtn->isHidden() ? mrNo : mrCancel);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter on the numeric keypad carries KeypadModifier, so that one is let through; with Ctrl,
      // Alt or Shift the key is left to others.
      if (event->modifiers() & ~(Qt::KeypadModifier)) return false;
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      if (!focused || focused->isHidden() || !focused->isEnabled()) focused = ui->YesBtn;
      // Clicking takes the same path as the mouse: a focused Help button opens the help and leaves
      // the box open.
      focused->click();
      return true;
    }
    default:
      return false;
  }
}

void TBoxExForm::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TBoxExForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void CenterOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QSize size = window->frameGeometry().size();
  // A hidden window is measured without its frame. On an area of 1920 by 1040 at the origin, whose
  // center() is (959, 519), a box of 354 by 103 goes to (782, 468).
  if (!window->isVisible()) size = window->size();
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

namespace {

QPointer<TBoxExForm> gBoxExForm;

class TBoxExPresenter final : public TBoxPresenter {
 public:
  int Present(const TBoxRequest& request) override {
    TBoxExForm* form = gBoxExForm.data();
    if (!form) {
      // Only after the window is gone at shut-down: answer as the safe default.
      if (request.Kind == TBoxKind::YesNoCancel) return mrCancel;
      if (request.Kind == TBoxKind::YesNo || request.Kind == TBoxKind::YesNoHelp) return mrNo;
      return mrYes;
    }
    if (!form->isVisible()) return form->Execute(request);
    // A box asked for while the shared one is open (from a handler running inside it):
    // a second window answers it, sharing the help context.
    TBoxExForm nested;
    // The context goes in so that F1 in the second window opens the current topic, and comes back
    // out because that window may have taken a new one.
    nested.SetHelpContext(form->HelpContext());
    const int result = nested.Execute(request);
    form->SetHelpContext(nested.HelpContext());
    return result;
  }
};

TBoxExPresenter gBoxExPresenter;

void DestroyBoxExForm() {
  if (BoxPresenter() == &gBoxExPresenter) SetBoxPresenter(nullptr);
  delete gBoxExForm.data();
}

}  // namespace

TBoxExForm* InstallBoxExForm() {
  // Repeated calls reuse a living window and add no second clean-up routine, but do make this
  // presenter the current one again.
  if (!gBoxExForm) {
    gBoxExForm = new TBoxExForm();
    qAddPostRoutine(DestroyBoxExForm);
  }
  SetBoxPresenter(&gBoxExPresenter);
  return gBoxExForm.data();
}

TBoxExForm* BoxExForm() { return gBoxExForm.data(); }

}  // namespace eg
