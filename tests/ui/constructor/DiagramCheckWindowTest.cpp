// The diagram checker in the window: the item of "Сервис", the list beside the window, the
// choice of an entry on the constructor page, and the offer after a save.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "ConstructorFixture.h"
#include "dialogs/DiagramCheckForm.h"
#include "model/DiagramCheck.h"

namespace eg::test {
namespace {

const char kOffer[] = "В диаграмме найдены ошибки (%1). Показать их?";

class DiagramCheckWindowTest : public ConstructorTest {
 protected:
  QString Offer(std::size_t n) const { return QString::fromUtf8(kOffer).arg(n); }
  int Questions() const {
    int n = 0;
    for (const TBoxRequest& b : boxes.boxes)
      n += b.Kind == TBoxKind::YesNo || b.Kind == TBoxKind::YesNoHelp || b.Kind == TBoxKind::YesNoCancel ? 1 : 0;
    return n;
  }
  // A change that leaves the faults of the small diagram as they are.
  void Modify() {
    diagram().SetName("changed " + std::to_string(++changes));
    ASSERT_TRUE(diagram().IsModified());
  }
  int changes = 0;
  TDiagramCheckForm* CheckForm() const { return form->DiagramCheckForm(); }
  bool CheckShown() const { return CheckForm() && CheckForm()->isVisible(); }
};

// The new item comes after "Настройки", which keeps its place and its command.
TEST_F(DiagramCheckWindowTest, TheServiceMenuOffersTheCheckAfterTheSettings) {
  const QMenu* service = Find<QMenu>("mService");
  ASSERT_GE(service->actions().size(), 2);
  EXPECT_EQ(service->actions()[0], Action("mmSettings"));
  EXPECT_EQ(service->actions()[1], Action("mmCheckDiagram"));
  EXPECT_EQ(service->actions()[1]->text(), QStringLiteral("&Проверить диаграмму"));
  EXPECT_TRUE(service->isEnabled());
  Action("mmSettings")->trigger();
  EXPECT_EQ(GetAppState(), asSettings);
  EXPECT_FALSE(CheckShown());
}

TEST_F(DiagramCheckWindowTest, TheCheckListsTheFindingsAndAClickSelectsTheElement) {
  const std::vector<TDiagramFinding> expected = CheckDiagram(diagram());
  ASSERT_FALSE(expected.empty());
  Action("mmCheckDiagram")->trigger();
  ASSERT_TRUE(CheckShown());
  EXPECT_FALSE(CheckForm()->isModal());
  QListWidget* list = CheckForm()->List();
  ASSERT_EQ(list->count(), static_cast<int>(expected.size()));
  for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->text(), expected[i].Text);
  EXPECT_EQ(CheckForm()->Summary()->text(), DiagramCheckSummary(expected.size()));
  EXPECT_TRUE(boxes.boxes.empty());

  // From another page: the click goes to the constructor and selects the element there.
  form->mmTeachingClick();
  ASSERT_EQ(GetAppState(), asTeaching);
  const TDiagramFinding& f = expected.back();
  QListWidgetItem* item = list->item(list->count() - 1);
  emit list->itemClicked(item);
  EXPECT_EQ(GetAppState(), asConstructor);
  EXPECT_EQ(diagram().GetActiveElement(), diagram().GetElement(f.ElementIndex));
  EXPECT_TRUE(CheckShown());
  EXPECT_TRUE(boxes.boxes.empty());
}

// The element goes by its name when the list no longer matches the diagram, and a gone one is
// said to be gone.
TEST_F(DiagramCheckWindowTest, AnEntryOfAnOutdatedListFindsItsElementByName) {
  form->mmCheckDiagramClick();
  ASSERT_TRUE(CheckShown());
  TDiagramFinding moved = CheckForm()->Findings().front();
  const AnsiString name = moved.ElementName;
  moved.ElementIndex = diagram().GetElementCount() + 5;
  form->ChooseFindingElement(moved);
  ASSERT_NE(diagram().GetActiveElement(), nullptr);
  EXPECT_EQ(diagram().GetActiveElement()->GetName(), name);

  TDiagramFinding gone = moved;
  gone.ElementName = "nowhere";
  form->ChooseFindingElement(gone);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Warning);
}

TEST_F(DiagramCheckWindowTest, RecheckShowsTheDiagramAsItIsNow) {
  form->mmCheckDiagramClick();
  const int before = CheckForm()->List()->count();
  diagram().AddLine("dup", TPoint{10000, 70000}, TPoint{90000, 70000}, cckStraight, "A+B", true, true, "");
  EXPECT_EQ(CheckForm()->List()->count(), before);
  CheckForm()->RecheckButton()->click();
  const std::vector<TDiagramFinding> now = CheckDiagram(diagram());
  EXPECT_GT(now.size(), static_cast<std::size_t>(before));
  ASSERT_EQ(CheckForm()->List()->count(), static_cast<int>(now.size()));
  EXPECT_TRUE(std::any_of(now.begin(), now.end(), [](const TDiagramFinding& f) { return f.Kind == "duplicate"; }));
}

// The save happens first and always; only then is the list offered.
TEST_F(DiagramCheckWindowTest, ASaveOfADiagramWithFindingsOffersThem) {
  const std::size_t n = CheckDiagram(diagram()).size();
  for (const char* control : {"mmSave", "SaveBtn", "SaveBtn2"}) {
    SCOPED_TRACE(control);
    boxes.boxes.clear();
    Modify();
    boxes.Answer(mrNo);
    if (QAction* a = form->findChild<QAction*>(QLatin1String(control)))
      a->trigger();
    else
      Find<QAbstractButton>(control)->click();
    EXPECT_FALSE(diagram().IsModified());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNo);
    EXPECT_EQ(boxes.boxes[0].Text, Offer(n));
    EXPECT_FALSE(CheckShown());
  }
  Modify();
  boxes.boxes.clear();
  boxes.Answer(mrYes);
  Action("mmSave")->trigger();
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_TRUE(CheckShown());
  EXPECT_EQ(CheckForm()->List()->count(), static_cast<int>(n));

  const QString other = dir.file(QStringLiteral("other.kri"));
  saveAnswers.push_back(other);
  boxes.boxes.clear();
  boxes.Answer(mrNo);
  Action("mmSaveAs")->trigger();
  EXPECT_TRUE(QFile::exists(other));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, Offer(n));
}

// Nothing is offered when nothing was saved, nor for a sound diagram, nor for the save that
// New asks for before it goes on.
TEST_F(DiagramCheckWindowTest, NoOfferWithoutASaveOrWithoutFindings) {
  saveAnswers.push_back(std::nullopt);
  Action("mmSaveAs")->trigger();
  EXPECT_EQ(Questions(), 0);

  Modify();
  boxes.Answer(mrYes);  // save before the new diagram
  newDiagramAnswers.push_back(std::nullopt);
  form->NewBtnClick();
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_EQ(Questions(), 1);  // only New's own question

  const QString sound = SaveDiagram(BuildEutectic, QStringLiteral("sound.kri"));
  openAnswers.push_back(sound);
  form->OpenBtnClick();
  ASSERT_TRUE(CheckDiagram(diagram()).empty());
  diagram().SetName("changed");
  boxes.boxes.clear();
  Action("mmSave")->trigger();
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace eg::test
