// Decimal coordinates through the real element dialogs of the constructor: typed with a comma
// or a point, refused when they are no number, stored to the nearest diagram unit, shown back
// with a comma when the properties are opened, and kept by an OK that changes nothing.

#include <QLocale>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>

#include "ConstructorFixture.h"
#include "support/ModalDriver.h"

namespace eg::test {

namespace {

class DecimalDialogsTest : public ConstructorTest {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Russian));
    ConstructorTest::SetUp();
    form->Dialogs().AskElement = realDialogs.AskElement;
  }
  void TearDown() override {
    ConstructorTest::TearDown();
    QLocale::setDefault(before);
  }

  static QLineEdit* Field(QWidget* dialog, const char* name) {
    auto* e = dialog->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  static void Ok(QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click(); }

  // Runs command: the dialog gets first (a refused value: its box is looked at and the dialog
  // stays), then the fields of fill, then OK.
  void WithDialog(const std::function<void()>& command, const char* refusedField, const char* refused,
                  const char* message, const std::map<const char*, const char*>& fill) {
    ModalDriver driver;
    driver.Then([&](QWidget* w) {
      for (const auto& [name, text] : fill) Field(w, name)->setText(QString::fromUtf8(text));
      if (refusedField) {
        const QString good = Field(w, refusedField)->text();
        Field(w, refusedField)->setText(QString::fromUtf8(refused));
        boxes.boxes.clear();
        Ok(w);
        EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
        EXPECT_EQ(BoxCount(TBoxKind::Error, QString::fromUtf8(message)), 1);
        Field(w, refusedField)->setText(good);
      }
      Ok(w);
    });
    command();
    EXPECT_TRUE(driver.Done());
  }

  // Opens the properties of the active element and reads the fields, then OK as they are.
  std::map<std::string, QString> Reopen(std::initializer_list<const char*> names) {
    std::map<std::string, QString> shown;
    ModalDriver driver;
    driver.Then([&](QWidget* w) {
      for (const char* name : names) shown[name] = Field(w, name)->text();
      Ok(w);
    });
    form->PropertiesBtnClick();
    EXPECT_TRUE(driver.Done());
    return shown;
  }

  QLocale before;
};

TEST_F(DecimalDialogsTest, LineDialog) {
  WithDialog([&] { form->NewLineBtnClick(); }, "BeginOfLineXEdit", "1,2,3",
             "Значение концентрации в начале линии обозначено неправильно",
             {{"BeginOfLineXEdit", "6.67"},
              {"BeginOfLineTEdit", "1500,5"},
              {"EndOfLineXEdit", "61,9"},
              {"EndOfLineTEdit", "183"},
              {"MatterUnderEdit", "L+A"}});
  TDiagrLine* line = dynamic_cast<TDiagrLine*>(diagram().GetActiveElement());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetFirstVertex(), (TPoint{6670, 24975}));
  EXPECT_EQ(line->GetLastVertex(), (TPoint{61900, 90850}));

  const auto shown = Reopen({"BeginOfLineXEdit", "BeginOfLineTEdit", "EndOfLineXEdit", "EndOfLineTEdit"});
  // One decimal for 0..100: 6,67 shows as 6,7; the temperature has none.
  EXPECT_EQ(shown.at("BeginOfLineXEdit"), QStringLiteral("6,7"));
  EXPECT_EQ(shown.at("BeginOfLineTEdit"), QStringLiteral("1500"));
  EXPECT_EQ(shown.at("EndOfLineXEdit"), QStringLiteral("61,9"));
  EXPECT_EQ(shown.at("EndOfLineTEdit"), QStringLiteral("183"));
  EXPECT_EQ(line->GetLastVertex(), (TPoint{61900, 90850})) << "an OK without changes keeps the end";
}

TEST_F(DecimalDialogsTest, PointDialog) {
  diagram().SetMaxX(10);
  WithDialog([&] { form->NewPointBtnClick(); }, "XCoordEdit", "abc", "Значение концентрации обозначено неправильно",
             {{"XCoordEdit", "6,67"}, {"TCoordEdit", "727"}, {"MatterUnderEdit", "Fe3C"}});
  TDiagrPoint* point = dynamic_cast<TDiagrPoint*>(diagram().GetActiveElement());
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->GetPosition(), (TPoint{66700, 63650}));

  const auto shown = Reopen({"XCoordEdit", "TCoordEdit"});
  EXPECT_EQ(shown.at("XCoordEdit"), QStringLiteral("6,67"));
  EXPECT_EQ(shown.at("TCoordEdit"), QStringLiteral("727"));
  EXPECT_EQ(point->GetPosition(), (TPoint{66700, 63650}));
}

TEST_F(DecimalDialogsTest, MarkLineDialog) {
  WithDialog([&] { form->NewMarkLineBtnClick(); }, "EndOfLineXEdit", "100,05",
             "Значение концентрации в конце линии слишком большое для этой диаграммы",
             {{"BeginOfLineXEdit", "61.9"},
              {"BeginOfLineTEdit", "0"},
              {"EndOfLineXEdit", "61,95"},
              {"EndOfLineTEdit", "2000"}});
  TDiagrMarkLine* line = dynamic_cast<TDiagrMarkLine*>(diagram().GetActiveElement());
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->IsMarkLine());
  EXPECT_EQ(line->GetFirstVertex(), (TPoint{61900, 100000}));
  EXPECT_EQ(line->GetLastVertex(), (TPoint{61950, 0}));

  const auto shown = Reopen({"BeginOfLineXEdit", "EndOfLineXEdit"});
  EXPECT_EQ(shown.at("BeginOfLineXEdit"), QStringLiteral("61,9"));
  // 61,95 is stored to the unit and shown to the tenth, halves to even.
  EXPECT_EQ(shown.at("EndOfLineXEdit"), QStringLiteral("62"));
}

}  // namespace
}  // namespace eg::test
