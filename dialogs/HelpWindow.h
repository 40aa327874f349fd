#pragma once
// The built-in help: Russian topics kept as HTML in the resources (":/help/"), one for every
// help context number the message boxes pass and one for each page and dialog, shown in one
// shared help window with links, back and forward. Their English twins, of the same names and
// links, are kept in ":/help/en/" and shown while the interface is English.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <vector>

class QTextBrowser;
class QToolButton;

namespace eg {

enum class HelpPage {
  Contents,
  Index,  // the alphabetical index ("Поиск")
  Teaching,
  Exam,
  Constructor,
  Settings,
  LineDialog,
  PointDialog,
  MarkLineDialog,
  NewDiagramDialog,
  RenameDialog,
  CopyDialog,
};

// Opens the help window on the topic of a help context number; a number without a topic
// opens the contents.
void ShowHelpContext(int context);
void ShowHelpPage(HelpPage page);
void ShowHelpContents();
void ShowHelpIndex();

// The file name of a topic inside ":/help/", e.g. "context_10.html", "teaching.html".
QString HelpTopicForContext(int context);
QString HelpTopicForPage(HelpPage page);
// Every topic file present in the resources, sorted.
QStringList HelpTopics();
bool HelpTopicExists(const QString& topic);
// The resource file a topic is read from in the current language: ":/help/en/<topic>" while
// the interface is English and that twin exists, otherwise ":/help/<topic>".
QString HelpTopicFile(const QString& topic);
// The help context numbers the system passes, in ascending order.
const std::vector<int>& HelpContextNumbers();

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // Shows the topic (a file name inside ":/help/") and brings the window up.
  void ShowTopic(const QString& topic);
  // The file name of the topic shown, e.g. "context_10.html".
  QString CurrentTopic() const;
  QTextBrowser* Browser() const { return FBrowser; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Present();
  void UpdateCaption();
  // The buttons' texts and tips and the caption, in the language now chosen.
  void RetranslateTexts();

  QTextBrowser* FBrowser = nullptr;
  QToolButton* FBackBtn = nullptr;
  QToolButton* FForwardBtn = nullptr;
  QToolButton* FContentsBtn = nullptr;
  QToolButton* FIndexBtn = nullptr;
  QToolButton* FCloseBtn = nullptr;
  bool FPlaced = false;  // centred once; afterwards it stays where the user put it
};

// The shared help window, created on first use.
THelpWindow* HelpWindow();
// The shared help window if it exists, without creating it.
THelpWindow* ExistingHelpWindow();

}  // namespace eg
