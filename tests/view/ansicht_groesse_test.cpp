// The window "Grundriss und Profil" opens at a size that shows every text uncut at this
// platform's fonts: every text its drawings paint lies inside the picture, and every label and
// button of the window has the room its text needs.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTabWidget>
#include <QTest>
#include <QTextItem>
#include <utility>
#include <vector>

#include "core/rechenlauf.h"
#include "lauf/lauf_stand.h"
#include "support/abgeschnitten.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/ansicht_fenster.h"

namespace tarolin {
namespace {

// A paint device that paints nothing and records where each text would stand.
class TextAufnahme : public QPaintDevice {
 public:
  explicit TextAufnahme(QSize groesse) : groesse_(groesse) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<std::pair<QRectF, QString>>& Texte() const { return engine_.texte; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return groesse_.width();
      case PdmHeight:
        return groesse_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(m);
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override {
      const QRectF r(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent());
      texte.emplace_back(state->transform().mapRect(r), t.text());
    }
    Type type() const override { return User; }
    std::vector<std::pair<QRectF, QString>> texte;
  };
  QSize groesse_;
  mutable Engine engine_;
};

TEST(AnsichtGroesse, EveryTextOfBothPagesIsUncutAtTheOpeningSize) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  RecordingDialogs dialoge;
  LaufStand lauf;
  QWidget haupt;
  haupt.show();
  AnsichtFenster fenster(dialoge, lauf, &haupt);
  lauf.Veroeffentlichen(app.zustand.grundriss);
  // The weighing's marks and labels too: a CG at 25 mm, 220 g of ballast at 850 mm.
  AuswiegeErgebnis wiegung;
  wiegung.messung = Schwerpunktmessung{800, 25};
  wiegung.ballast = Ballast{850, 220.4f, 1020.4f};
  lauf.AuswiegungSetzen(wiegung);
  fenster.Zeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

  for (auto seite : {AnsichtFenster::Seite::Grundriss, AnsichtFenster::Seite::Profil}) {
    fenster.ZeigeSeite(seite);
    QTest::qWait(0);
    QWidget* blatt = fenster.findChild<QTabWidget*>()->currentWidget();
    SCOPED_TRACE(blatt->objectName().toStdString());
    EXPECT_EQ(testing::AbgeschnitteneTexte(fenster), QStringList());
    TextAufnahme aufnahme(blatt->size());
    blatt->render(&aufnahme);
    ASSERT_FALSE(aufnahme.Texte().empty());
    const QRectF bild(QPointF(0, 0), QSizeF(blatt->size()));
    for (const auto& [lage, text] : aufnahme.Texte())
      EXPECT_TRUE(bild.adjusted(-0.5, -0.5, 0.5, 0.5).contains(lage))
          << text.toStdString() << " at " << lage.x() << "," << lage.y() << " " << lage.width()
          << "×" << lage.height() << " in " << bild.width() << "×" << bild.height();
  }
}

}  // namespace
}  // namespace tarolin
