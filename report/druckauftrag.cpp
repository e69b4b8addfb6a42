#include "report/druckauftrag.h"

#include "language/uebersetzung.h"
#include "report/text_einpassen.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <string>

#include "core/zahlen.h"

namespace tarolin {

namespace {

// The report's face, or a face with the same metrics where it is not installed, or at least a
// fixed-pitch one.
QFont Grundschrift() {
  QString familie = QStringLiteral("monospace");
  for (const QString& name : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}) {
    if (QFontDatabase::hasFamily(name)) {
      familie = name;
      break;
    }
  }
  QFont schrift(familie);
  schrift.setStyleHint(QFont::TypeWriter);
  schrift.setFixedPitch(true);
  return schrift;
}

// A font for one cell height and style (report/text_einpassen.h).
struct Schrift {
  int hoehe = 0;
  Schriftstil stil = Schriftstil::Normal;
  ZellenSchrift zelle;
};

Schrift SchriftFuer(QFont grund, int hoehe, Schriftstil stil, QPaintDevice* geraet) {
  grund.setBold(stil != Schriftstil::Normal);
  grund.setUnderline(stil == Schriftstil::FettUnterstrichen);
  return {hoehe, stil, SchriftFuerHoehe(std::move(grund), hoehe, geraet)};
}

}  // namespace

struct Druckauftrag::Impl {
  QPrinter& drucker;
  QPainter painter;
  QFont grund;
  std::vector<Schrift> schriften;
};

Druckauftrag::Druckauftrag(QPrinter& drucker) : impl_(new Impl{drucker, {}, Grundschrift(), {}}) {
  QPainter& p = impl_->painter;
  if (!p.begin(&drucker)) throw Fehler(std::string(kDruckerUngueltig));
  // One unit is 0.1 mm; the printer's origin already is the top-left of the printable area.
  const qreal punkteJeEinheit = drucker.resolution() / 254.0;
  p.scale(punkteJeEinheit, punkteJeEinheit);
  p.setPen(Qt::black);
  // Every text stands on an opaque white box of its cells.
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(Qt::white);
  p.setBrush(Qt::white);
}

Druckauftrag::~Druckauftrag() {
  QPainter& p = impl_->painter;
  if (!p.isActive()) return;
  // Abandon the job. Qt's PDF and CUPS engines cannot withdraw a begun job (abort() refuses),
  // so the document is closed; a half-drawn PDF file is then removed rather than left behind
  // as if it were the report.
  QPrinter& d = impl_->drucker;
  const bool abgebrochen = d.abort();
  p.end();
  if (!abgebrochen && d.outputFormat() == QPrinter::PdfFormat && !d.outputFileName().isEmpty())
    QFile::remove(d.outputFileName());
}

void Druckauftrag::Text(const Platzierung& platz) {
  auto it = std::find_if(impl_->schriften.begin(), impl_->schriften.end(), [&](const Schrift& s) {
    return s.hoehe == platz.hoehe && s.stil == platz.stil;
  });
  if (it == impl_->schriften.end()) {
    impl_->schriften.push_back(
        SchriftFuer(impl_->grund, platz.hoehe, platz.stil, impl_->painter.device()));
    it = impl_->schriften.end() - 1;
  }
  // Too wide for its line: the whole text in a font that fits, its top-left corner in place.
  // The page is written in German; its own texts are printed in the user's language, the user's
  // data as typed.
  TextEinpassen(impl_->painter, it->zelle, platz.x, platz.y, platz.breite,
                platz.programmtext ? Uebersetzt(platz.text) : QString::fromStdString(platz.text));
}

QPainter& Druckauftrag::Maler() {
  return impl_->painter;
}

void Druckauftrag::NeueSeite() {
  if (!impl_->drucker.newPage()) throw Fehler(std::string(kDruckerUngueltig));
}

void Druckauftrag::Abschliessen() {
  if (!impl_->painter.end() || impl_->drucker.printerState() == QPrinter::Error)
    throw Fehler(std::string(kDruckerUngueltig));
}

void DruckerPruefen(QPrinter& drucker) {
  // A painter still open on the printer is a job that has not ended; it is left alone.
  if (drucker.paintingActive()) throw Fehler(std::string(kDruckenImGang));
  // Without any CUPS printer Qt falls back to PDF output with no file name: nothing to print on.
  const bool ohneZiel = drucker.outputFormat() == QPrinter::PdfFormat
                            ? drucker.outputFileName().isEmpty()
                            : drucker.printerName().isEmpty();
  if (ohneZiel) throw Fehler(std::string(kKeinStandardDrucker));
  if (!drucker.isValid()) throw Fehler(std::string(kDruckerUngueltig));
}

void SeiteDrucken(const std::vector<Platzierung>& seite, QPrinter& drucker) {
  DruckerPruefen(drucker);
  // Portrait is set before the job and stays on the printer for later jobs and its set-up.
  if (!drucker.setPageOrientation(QPageLayout::Portrait))
    throw Fehler(std::string(kOperationNichtVerfuegbar));

  Druckauftrag auftrag(drucker);
  for (const Platzierung& p : seite) auftrag.Text(p);
  auftrag.Abschliessen();
}

void ErgebnisDrucken1Click(const Zustand& z, const Form& form, QPrinter& drucker,
                           const std::optional<Empfehlung>& empfehlung) {
  SeiteDrucken(Berichtsseite(z, form, empfehlung), drucker);
}

}  // namespace tarolin
