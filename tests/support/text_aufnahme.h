// A paint device that paints nothing and records each text its painter hands to the engine, with
// the place it would stand: the drawings' labels and the widgets' texts alike. A text may come in
// pieces (one per line, or per font).
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextItem>
#include <utility>
#include <vector>

namespace tarolin::testing {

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
      case PdmWidthMM:
        return groesse_.width() * 254 / 960;
      case PdmHeightMM:
        return groesse_.height() * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 1 << 24;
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
    // Shapes are not looked at (Qt's defaults for some of them call each other).
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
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

}  // namespace tarolin::testing
