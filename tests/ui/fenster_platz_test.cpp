// Every window beside the main window opens entirely on the screen (its title bar too) and
// leaves the main window's inputs, "Rechnen" and Abstand in sight, and keeps its size when the
// model changes its kind. CTest runs these tests on offscreen screens of 1024 × 768 and
// 1280 × 1024 (tests/data/bildschirm_*.json); they hold on any screen of at least 1024 × 768.
#include <QAction>
#include <QScreen>
#include <QScrollArea>
#include <functional>

#include "flighttest/flugerprobung_fenster.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "lauf/lauf_stand.h"
#include "support/erprobungsfluege.h"
#include "support/modelle.h"
#include "view/ansicht_fenster.h"
#include "weighing/auswiege_fenster.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

class FensterPlatzTest : public FensterTest {
 protected:
  // A control of the main window on the screen.
  QRect AufDemSchirm(const char* name) {
    QWidget* control = w(name);
    return control ? QRect(control->mapToGlobal(QPoint(0, 0)), control->size()) : QRect();
  }

  void Rechnen(void (*modell)(Form&), const char* abstand = nullptr) {
    modell(fenster.Formular());
    if (abstand) fenster.Formular().SetText(kAbstand, abstand);
    QTest::mousePress(w("Button1"), Qt::LeftButton);
    ASSERT_TRUE(fehler().empty());
  }

  // Whether `werkzeug` stands entirely on the screen and off the inputs.
  void Pruefen(const QWidget& werkzeug) {
    SCOPED_TRACE(werkzeug.windowTitle().toStdString());
    const QRect frei = fenster.screen()->availableGeometry();
    const QRect platz = werkzeug.frameGeometry();
    EXPECT_TRUE(frei.contains(platz))
        << "screen " << frei.width() << "x" << frei.height() << ", window at " << platz.x() << ","
        << platz.y() << " size " << platz.width() << "x" << platz.height();
    // The main window's inputs: the station grids, the fields of the model and its airfoil,
    // "Profildatei" and "Rechnen".
    for (const char* name :
         {kRechnenKnopf, kAbstand, kFluegelGitter, kLeitwerkGitter, kAnzahlFluegel, kAnzahlLeitwerk,
          kProfilname, kMomentenbeiwert, kNullauftriebswinkel, kProfilKnopf})
      EXPECT_FALSE(platz.intersects(AufDemSchirm(name)))
          << name << " covered: window from x " << platz.x() << ", control at x "
          << AufDemSchirm(name).x() << " to " << AufDemSchirm(name).right();
  }
};

TEST_F(FensterPlatzTest, ToolWindowsStayOnTheScreenOffTheInputsAndKeepTheirSize) {
  ASSERT_TRUE(fenster.screen()->availableGeometry().width() >= 1024);
  Rechnen(ZweiTrapezModell);
  struct Fall {
    const char* menue;
    std::function<QWidget&()> fenster;
  };
  const Fall faelle[] = {
      {"GrundrissUndProfil1", [this]() -> QWidget& { return fenster.Ansicht(); }},
      {"SchwerpunktAuswiegen1", [this]() -> QWidget& { return fenster.Auswiegen(); }},
      {"NurfluegelAuslegen1", [this]() -> QWidget& { return fenster.Nurfluegel(); }},
      {"Flugerprobung1", [this]() -> QWidget& { return fenster.Erprobung(); }},
  };
  for (const Fall& f : faelle) {
    w<QAction>(f.menue)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.fenster()));
    Pruefen(f.fenster());
  }
  // The whole screen, to look at after a run.
  const QRect schirm = fenster.screen()->geometry();
  fenster.screen()->grabWindow(0).save(
      QStringLiteral(TAROLIN_BILDER "/platz_%1x%2.png").arg(schirm.width()).arg(schirm.height()));

  // The same windows, open, while the model becomes a canard (the longest captions of the
  // view), then a flying wing: each keeps its size and its place.
  std::vector<QRect> vorher;
  for (const Fall& f : faelle) vorher.push_back(f.fenster().frameGeometry());
  const std::pair<void (*)(Form&), const char*> modelle[] = {{ZweiTrapezModell, "-700"},
                                                             {TrapezNurfluegel, nullptr}};
  for (const auto& [modell, abstand] : modelle) {
    SCOPED_TRACE(abstand ? "canard" : "flying wing");
    Rechnen(modell, abstand);
    QApplication::processEvents();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
      const QWidget& werkzeug = faelle[i].fenster();
      EXPECT_EQ(werkzeug.frameGeometry(), vorher[i]) << werkzeug.windowTitle().toStdString();
      Pruefen(werkzeug);
    }
  }

  // Flights with faults the window names row by row: its notes and its sentence grow, the
  // windows stay as they were.
  std::vector<ErprobungsFlug> fluege =
      Fluege(TrimmModell{}, {95, 105, 115}, {30, 40, 50, 60, 75}, 0.05);
  for (std::size_t i = 0; i < fluege.size(); i += 2) fluege[i].masse.reset();
  ModellZusatz zusatz = fenster.Lauf().Zusatz();
  zusatz.fluege = fluege;
  fenster.Lauf().ZusatzSetzen(zusatz);
  QApplication::processEvents();
  EXPECT_FALSE(FensterTreiber(&fenster.Erprobung()).Wert("Hinweise zu den Flügen").isEmpty());
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    const QWidget& werkzeug = faelle[i].fenster();
    EXPECT_EQ(werkzeug.frameGeometry(), vorher[i]) << werkzeug.windowTitle().toStdString();
    Pruefen(werkzeug);
  }
}

}  // namespace
}  // namespace tarolin::testing
