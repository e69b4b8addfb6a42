#include "view/bild_datei.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "core/numbers.h"

namespace tarolin {

namespace {

// Why a file cannot be opened for writing, in the program's words for file errors.
[[noreturn]] void Oeffnungsfehler(const QString& pfad) {
  const QFileInfo info(pfad);
  if (info.fileName().isEmpty() || info.isDir() || !info.absoluteDir().exists())
    throw Fehler("Ungültiger Dateiname");
  throw Fehler("Dateizugriff verweigert");
}

}  // namespace

BildFormat FormatFuer(const DateiWahl& wahl) {
  const QString endung = QFileInfo(QString::fromStdString(wahl.pfad)).suffix().toLower();
  if (endung == "svg") return BildFormat::Svg;
  if (endung == "png") return BildFormat::Png;
  return wahl.filterIndex == 2 ? BildFormat::Svg : BildFormat::Png;
}

void BildSchreiben(const std::string& pfad, BildFormat format, QSizeF groesse,
                   const std::function<void(QPainter&, const QRectF&)>& zeichnen) {
  const QString name = QString::fromStdString(pfad);
  if (name.isEmpty()) throw Fehler("Ungültiger Dateiname");
  groesse = groesse.expandedTo(QSizeF(200, 150));
  const QRectF rahmen(QPointF(0, 0), groesse);
  QSaveFile datei(name);
  if (!datei.open(QIODevice::WriteOnly)) Oeffnungsfehler(name);
  bool geschrieben = false;
  if (format == BildFormat::Png) {
    constexpr qreal kDichte = 2;
    QImage bild((groesse * kDichte).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(kDichte);
    bild.fill(Qt::white);
    {
      QPainter p(&bild);
      zeichnen(p, rahmen);
    }
    geschrieben = bild.save(&datei, "PNG");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&datei);
    svg.setSize(groesse.toSize());
    svg.setViewBox(rahmen);
    svg.setResolution(96);
    svg.setTitle(QFileInfo(name).completeBaseName());
    svg.setDescription(QString::fromUtf8("Tarolin"));
    QPainter p;
    if (p.begin(&svg)) {
      zeichnen(p, rahmen);
      geschrieben = p.end();
    }
  }
  if (!geschrieben || !datei.commit())
    throw Fehler("Das Bild konnte nicht geschrieben werden: " + pfad);
}

}  // namespace tarolin
