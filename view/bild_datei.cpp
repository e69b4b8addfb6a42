/*
 * Chooses PNG or SVG for a chosen file and paints a view through a caller's callback into an
 * in-memory buffer. Only when painting and encoding have both succeeded are the finished bytes
 * handed to DateiErsetzen for the target path.
 */
#include "view/bild_datei.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#if TAROLIN_SVG
#include <QSvgGenerator>
#endif

#include "core/zahlen.h"
#include "files/datei_ersetzen.h"

namespace tarolin {

BildFormat FormatFuer(const DateiWahl& wahl) {
  const QString endung = QFileInfo(QString::fromStdString(wahl.pfad)).suffix().toLower();
  if (endung == "svg") return BildFormat::Svg;
  if (endung == "png") return BildFormat::Png;
  // An unrecognised extension such as ".jpg" falls back to the confirmed filter: index 2 gives
  // SVG, any other index PNG.
  return wahl.filterIndex == 2 ? BildFormat::Svg : BildFormat::Png;
}

void BildSchreiben(const std::string& pfad, BildFormat format, QSizeF groesse,
                   const std::function<void(QPainter&, const QRectF&)>& zeichnen) {
  const QString name = QString::fromStdString(pfad);
  // A name without a file part or a folder is no image file name; anything else the system
  // refuses gets the file error texts of the all-or-nothing replace.
  const QFileInfo info(name);
  if (info.fileName().isEmpty() || info.isDir())
    throw Fehler(QT_TRANSLATE_NOOP("Tarolin", "Ungültiger Dateiname"));
  // Each side is raised to at least 200 × 150, so a 100 × 400 request becomes 200 × 400.
  groesse = groesse.expandedTo(QSizeF(200, 150));
  const QRectF rahmen(QPointF(0, 0), groesse);
  // Painting into memory first means a failed render or encode never touches the target path.
  QBuffer datei;
  datei.open(QIODevice::WriteOnly);
  bool geschrieben = false;
  if (format == BildFormat::Png) {
    constexpr qreal kDichte = 2;
    // A 300 × 200 picture becomes a 600 × 400 image; the device pixel ratio lets `zeichnen` keep
    // working in the logical `rahmen`.
    QImage bild((groesse * kDichte).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(kDichte);
    bild.fill(Qt::white);
    {
      QPainter p(&bild);
      zeichnen(p, rahmen);
    }
    geschrieben = bild.save(&datei, "PNG");
  } else {
#if TAROLIN_SVG
    QSvgGenerator svg;
    svg.setOutputDevice(&datei);
    svg.setSize(groesse.toSize());
    svg.setViewBox(rahmen);
    svg.setResolution(96);
    svg.setTitle(info.completeBaseName());
    svg.setDescription(QString::fromUtf8("Tarolin"));
    QPainter p;
    if (p.begin(&svg)) {
      zeichnen(p, rahmen);
      // A failed `end` leaves `geschrieben` false and so raises the error below.
      geschrieben = p.end();
    }
#else
    throw Fehler(
        Einsetzen(QT_TRANSLATE_NOOP(
                      "Tarolin", "SVG-Grafiken kann diese Ausgabe von Tarolin nicht schreiben: %1"),
                  {pfad}));
#endif
  }
  if (!geschrieben)
    throw Fehler(Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "Das Bild konnte nicht geschrieben werden: %1"), {pfad}));
  const QByteArray& bytes = datei.data();
  DateiErsetzen(pfad, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tarolin
