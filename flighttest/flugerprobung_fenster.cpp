/*
 * Shows the trimmed-flight table with its unit, temperature and altitude fields, keeps every
 * accepted entry in the run's extras, and displays the evaluation that Flugerprobung makes from
 * them. An edit in any field calls Uebernehmen. Uebernehmen reads every row against gespeichert_,
 * writes the extras under schreibend_, and hands the input to Anzeigen, which fills the computed
 * columns, the result fields and the plot. A change of the extras made elsewhere arrives through
 * Geaendert and goes to AusZusatz, which rebuilds the table only when the stored flights differ;
 * Uebernehmen then runs again. ladend_ marks each stretch where the window fills its own widgets,
 * so their change signals neither record a row nor start an evaluation midway.
 */
#include "flighttest/flugerprobung_fenster.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "core/modell_zusatz.h"
#include "core/texte.h"
#include "core/zahlen.h"
#include "flighttest/erprobungs_bild.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/form_bauer.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

// Converts text from the core, which works in std::string, for the Qt widgets.
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The input columns: caption, the member of a row, and its limits (core/modell_zusatz.h).
struct EingabeSpalte {
  // Untranslated caption; it is translated where the header and the cells' spoken names are built.
  const char* name;
  // Fixed unit for the header; nullptr for the trim column, whose unit KopfSetzen takes from the
  // combo box.
  const char* einheit;
  // Member pointer into ErprobungsFlug, so the same loops can read and write any input column of a
  // row.
  std::optional<double> ErprobungsFlug::*glied;
  // Limit the cell's number is checked against; its sentences say why a value was refused.
  const ZusatzGrenze* grenze;
};
// Entry c is table column c, from kSchwerpunkt to kTrimm in the Spalte order, and ZeileAnfuegen
// and Uebernehmen index by that position.
const std::array<EingabeSpalte, 4> kEingaben{
    {{QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"), "mm", &ErprobungsFlug::schwerpunkt,
      &kErprobungSchwerpunktGrenze},
     {QT_TRANSLATE_NOOP("Tarolin", "Masse"), "g", &ErprobungsFlug::masse, &kErprobungMasseGrenze},
     {QT_TRANSLATE_NOOP("Tarolin", "Geschwindigkeit"), "km/h", &ErprobungsFlug::geschwindigkeit,
      &kErprobungGeschwindigkeitGrenze},
     {QT_TRANSLATE_NOOP("Tarolin", "Trimmung"), nullptr, &ErprobungsFlug::trimm,
      &kErprobungTrimmGrenze}}};
// Captions of the two computed columns, used in their headers and in each cell's spoken name.
constexpr const char* kAuftriebName = QT_TRANSLATE_NOOP("Tarolin", "Auftriebsbeiwert");
constexpr const char* kStabilitaetName = QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß");

// The units of the combo box, in its order.
constexpr std::array<std::pair<TrimmEinheit, const char*>, 3> kEinheiten{
    {{TrimmEinheit::Grad, QT_TRANSLATE_NOOP("Tarolin", "Grad")},
     {TrimmEinheit::MillimeterEndleiste, QT_TRANSLATE_NOOP("Tarolin", "mm an der Endleiste")},
     {TrimmEinheit::ServoProzent, QT_TRANSLATE_NOOP("Tarolin", "Servo-%")}}};

// Row reference appended to a refusal sentence; the user counts rows from one, so row index 0
// gives "in Zeile 1".
std::string InZeile(int zeile) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "in Zeile %1"), {std::to_string(zeile + 1)});
}

// A cell's name, "Zeile 1 Masse", in the user's language.
QString ZeilenName(int zeile, const char* spalte) {
  // Filled in German first, then translated as a whole.
  return Uebersetzt(
      Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 %2"), {std::to_string(zeile + 1), spalte}));
}

// A stored value as the cell shows it: the fewest digits that give it back, never an exponent.
QString ZellenText(const std::optional<double>& wert) {
  // An unset value shows as an empty cell, and Uebernehmen reads an empty cell as no value.
  if (!wert) return {};
  std::array<char, 64> puffer{};
  // to_chars with fixed format and no precision writes the shortest digits that parse back to the
  // same double, so 0.1 shows as "0.1" and 1e6 as "1000000".
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), *wert, std::chars_format::fixed);
  // A value whose digits overrun the 64-character buffer yields an error code, and so an empty
  // text.
  return fehler == std::errc() ? QString::fromLatin1(puffer.data(), ende - puffer.data())
                               : QString();
}

// Shown in place of the band until the run has a recommendation.
constexpr char kRechnenZuerst[] =
    QT_TRANSLATE_NOOP("Tarolin", "erst nach \u201eRechnen\u201c im Hauptfenster");

}  // namespace

// Builds the form from top to bottom, wires it, then loads the extras and evaluates once. The
// combo box is filled before its signal is connected, so adding the units starts nothing.
FlugerprobungFenster::FlugerprobungFenster(LaufStand& lauf, QWidget* parent)
    : WerkzeugFenster(parent), lauf_(lauf) {
  setWindowTitle(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Flugerprobung")));
  setObjectName(QStringLiteral("FlugerprobungFenster"));
  setFont(Fensterschrift(10));
  setAutoFillBackground(true);
  Farbe(this, QPalette::Window, QColor(kSilber));

  FormBauer form(this);
  // Each plain field re-reads everything when it changes.
  const auto neu = [this] { Uebernehmen(); };
  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Flüge")));
  form.Satz(QString::fromUtf8(QT_TRANSLATE_NOOP(
      "Tarolin",
      "Je Zeile ein getrimmter Flug, gleichmäßig im Gleit- oder Horizontalflug: Schwerpunkt in mm "
      "hinter der Vorderkante der Flügelwurzel, Flugmasse, Fluggeschwindigkeit und der "
      "Höhenruderausschlag, der das Modell dabei trimmt (in allen Zeilen in derselben Richtung "
      "gezählt). Je Schwerpunkt mindestens zwei Flüge bei verschiedenen Geschwindigkeiten, bei "
      "mindestens zwei, besser drei Schwerpunkten.")));

  const QString einheitName = Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Trimmung in"));
  auto* einheitTitel = new QLabel(einheitName + QChar(':'), this);
  einheit_ = new QComboBox(this);
  einheit_->setAccessibleName(einheitName);
  // Items go in kEinheiten order, so a combo index is also an index into kEinheiten.
  for (const auto& [einheit, name] : kEinheiten) einheit_->addItem(Uebersetzt(name));
  einheitTitel->setBuddy(einheit_);
  form.Raster()->addWidget(einheitTitel, form.Zeile(), 0);
  form.Raster()->addWidget(einheit_, form.Zeile(), 1, 1, 2);
  form.NaechsteZeile();
  temperatur_ = form.Feld(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Lufttemperatur")), 0,
                          QString::fromUtf8("°C"), neu);
  platzhoehe_ = form.Feld(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Platzhöhe")), 1,
                          QString::fromUtf8("m"), neu);
  form.NaechsteZeile();

  tabelle_ = new QTableWidget(0, 6, this);
  tabelle_->setAccessibleName(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Flüge")));
  tabelle_->setSelectionMode(QAbstractItemView::NoSelection);
  // Row height is the font height plus 10 pixels, and the table's minimum height leaves room for
  // seven such rows.
  tabelle_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 10);
  tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tabelle_->setMinimumHeight(7 * (QFontMetrics(font()).height() + 10));
  form.Zeilenweit(tabelle_);

  hinzufuegen_ =
      new QPushButton(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Zeile hinzufügen")), this);
  hinzufuegen_->setToolTip(Uebersetzt(QT_TRANSLATE_NOOP(
      "Tarolin",
      "Eine neue Zeile; Schwerpunkt und Masse sind die ausgewogenen aus \u201eSchwerpunkt "
      "auswiegen\u201c, wenn es sie gibt.")));
  hinzufuegen_->setObjectName(QStringLiteral("ZeileHinzufuegen"));
  entfernen_ = new QPushButton(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Zeile entfernen")), this);
  entfernen_->setObjectName(QStringLiteral("ZeileEntfernen"));
  entfernen_->setToolTip(Uebersetzt(QT_TRANSLATE_NOOP(
      "Tarolin", "Entfernt die Zeile, in der zuletzt geschrieben wurde, sonst die letzte.")));
  connect(hinzufuegen_, &QPushButton::clicked, this, [this] { ZeileHinzufuegen(); });
  connect(entfernen_, &QPushButton::clicked, this, [this] { ZeileEntfernen(); });
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(hinzufuegen_);
  knoepfe->addWidget(entfernen_);
  knoepfe->addStretch();
  // The button row spans all seven form columns.
  form.Raster()->addLayout(knoepfe, form.Zeile(), 0, 1, 7);
  form.NaechsteZeile();
  hinweise_ = form.Meldung(
      QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Hinweise zu den Flügen")), false);

  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt")));
  luftdichte_ = form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Luftdichte")), 0);
  form.NaechsteZeile();
  neutralpunkt_ =
      form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Gemessener Neutralpunkt")), 0);
  bereich_ = form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "95-%-Bereich")), 1);
  form.NaechsteZeile();
  auswertung_ = form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Auswertung")), 0, 5);
  form.NaechsteZeile();
  band_ = form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Berechnete Neutralpunkte")),
                        0, 5);
  form.NaechsteZeile();
  form.Raster()->setColumnMinimumWidth(2, 36);

  bild_ = new ErprobungsBild(this);
  auto* layout = new QVBoxLayout(Inhalt());
  layout->addLayout(form.Raster());
  layout->addWidget(bild_, 1);

  // A new unit renames the trim header and is stored with the flights. While AusZusatz sets the
  // index, ladend_ makes the Uebernehmen here return at once.
  connect(einheit_, &QComboBox::currentIndexChanged, this, [this] {
    KopfSetzen();
    Uebernehmen();
  });
  // schreibend_ is set only around Uebernehmen's own ZusatzSetzen, so the window does not reload
  // what it has just written.
  connect(&lauf_, &LaufStand::Geaendert, this, [this] {
    if (schreibend_) return;
    AusZusatz();
    Uebernehmen();
  });
  // The table must first be built from the extras; only then can Uebernehmen read it.
  AusZusatz();
  Uebernehmen();
  resize(sizeHint().expandedTo(QSize(720, 820)));
}

// Rebuilds all six headers from kEingaben and the selected unit. std::max guards against the index
// -1 that the combo box reports while it has no current item.
void FlugerprobungFenster::KopfSetzen() {
  QStringList kopf;
  const char* einheit = EinheitZeichen(
      kEinheiten[static_cast<std::size_t>(std::max(0, einheit_->currentIndex()))].first);
  for (const EingabeSpalte& s : kEingaben)
    kopf << Uebersetzt(s.name) + QStringLiteral(" [") +
                QString::fromUtf8(s.einheit ? s.einheit : einheit) + QChar(']');
  kopf << Uebersetzt(kAuftriebName) << Uebersetzt(kStabilitaetName) + QStringLiteral(" [%]");
  tabelle_->setHorizontalHeaderLabels(kopf);
}

// Appends one row at the end and adds one entry each to zellen_ and ergebnisse_, keeping both
// aligned with the table rows by index.
void FlugerprobungFenster::ZeileAnfuegen(const ErprobungsFlug& flug) {
  const int zeile = tabelle_->rowCount();
  tabelle_->insertRow(zeile);
  // Qt's accessible table lists its model's cells, never the widgets put into them: each cell's
  // item carries the cell's name and, as its description, the value (as ErgebnisFeld does), so
  // a screen reader hears "Zeile 1 Auftriebsbeiwert" and "0.707" from the table itself.
  const auto zelle = [this, zeile](int spalte, const char* name) {
    auto* item = new QTableWidgetItem;
    // Only enabled, not selectable or editable: the field widget on top of the item takes the
    // typing.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(Qt::AccessibleTextRole, ZeilenName(zeile, name));
    tabelle_->setItem(zeile, spalte, item);
    return item;
  };
  std::array<ZahlenFeld*, 4> felder{};
  for (std::size_t c = 0; c < kEingaben.size(); ++c) {
    QTableWidgetItem* item = zelle(static_cast<int>(c), kEingaben[c].name);
    auto* feld = new ZahlenFeld(ZeilenName(zeile, kEingaben[c].name), tabelle_);
    feld->setFrame(false);
    // The text is set before the signal below is connected, so filling the field starts no
    // evaluation.
    feld->setText(ZellenText(flug.*kEingaben[c].glied));
    item->setData(Qt::AccessibleDescriptionRole, feld->text());
    // Read back by eventFilter to learn which row took the focus.
    feld->setProperty("zeile", zeile);
    feld->installEventFilter(this);
    // The captured row index stays right because rows are only ever appended, or the whole table
    // is rebuilt.
    connect(feld, &ZahlenFeld::textChanged, this, [this, zeile, item](const QString& text) {
      item->setData(Qt::AccessibleDescriptionRole, text);
      // Text written while loading is not the user writing, so it must not choose the row that
      // ZeileEntfernen removes.
      if (!ladend_) letzteZeile_ = zeile;
      Uebernehmen();
    });
    tabelle_->setCellWidget(zeile, static_cast<int>(c), feld);
    felder[c] = feld;
  }
  zellen_.push_back(felder);
  ergebnisse_.push_back({zelle(kAuftrieb, kAuftriebName), zelle(kStabilitaet, kStabilitaetName)});
}

bool FlugerprobungFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only table fields carry the "zeile" property, so focusing the temperature or altitude field
  // leaves the recorded row unchanged.
  if (ereignis->type() == QEvent::FocusIn && objekt->property("zeile").isValid())
    letzteZeile_ = objekt->property("zeile").toInt();
  // The event is never consumed here.
  return WerkzeugFenster::eventFilter(objekt, ereignis);
}

void FlugerprobungFenster::TabelleAufbauen(const std::vector<ErprobungsFlug>& fluege) {
  // ladend_ keeps the rebuilt fields from recording a row or evaluating before all rows exist.
  ladend_ = true;
  // The cells' widgets go now, not later.
  for (const auto& felder : zellen_)
    for (ZahlenFeld* f : felder) delete f;
  tabelle_->setRowCount(0);
  zellen_.clear();
  ergebnisse_.clear();
  // Old row indexes mean nothing in the new table.
  letzteZeile_.reset();
  for (const ErprobungsFlug& f : fluege) ZeileAnfuegen(f);
  // The table now shows exactly these flights, and Uebernehmen compares the cells with them.
  gespeichert_ = fluege;
  ladend_ = false;
}

void FlugerprobungFenster::ZeileHinzufuegen() {
  ErprobungsFlug flug;
  // Without a weighing measurement the new row starts empty.
  if (const auto& m = lauf_.Auswiegung().messung) {
    // Offered to the tenth shown by the weighing window.
    flug.schwerpunkt = std::round(static_cast<double>(m->schwerpunkt) * 10) / 10;
    flug.masse = std::round(static_cast<double>(m->masse) * 10) / 10;
  }
  ladend_ = true;
  ZeileAnfuegen(flug);
  ladend_ = false;
  // Stores the new row in the extras at once, so the number of rows and the extras' flights stay
  // equal.
  Uebernehmen();
  // With a CG offered, the cursor goes to the speed column. The focus also makes this the recorded
  // row, through eventFilter.
  zellen_.back()[flug.schwerpunkt ? kGeschwindigkeit : kSchwerpunkt]->setFocus();
}

void FlugerprobungFenster::ZeileEntfernen() {
  // An empty table has nothing to remove.
  if (zellen_.empty()) return;
  // A recorded row beyond the table falls back to the last row. With three rows and a recorded 5,
  // row index 2 goes.
  const auto zeile = static_cast<std::size_t>(
      letzteZeile_ && *letzteZeile_ < static_cast<int>(zellen_.size()) ? *letzteZeile_
                                                                       : zellen_.size() - 1);
  // The other rows as shown, refused texts included, come back after the rebuild.
  std::vector<std::array<QString, 4>> texte;
  for (std::size_t r = 0; r < zellen_.size(); ++r)
    if (r != zeile)
      texte.push_back({zellen_[r][0]->text(), zellen_[r][1]->text(), zellen_[r][2]->text(),
                       zellen_[r][3]->text()});
  // Starts from the stored values, so the accepted values of the remaining rows keep their exact
  // bits through the rebuild.
  std::vector<ErprobungsFlug> rest = gespeichert_;
  rest.resize(zellen_.size());  // one stored row per shown row, always
  rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(zeile));
  // The rebuild resets letzteZeile_, so the next removal without new typing takes the last row.
  TabelleAufbauen(rest);
  // The texts are restored under ladend_ to avoid one evaluation per cell; a single Uebernehmen
  // follows once all of them are back.
  ladend_ = true;
  for (std::size_t r = 0; r < texte.size(); ++r)
    for (std::size_t c = 0; c < 4; ++c) zellen_[r][c]->setText(texte[r][c]);
  ladend_ = false;
  Uebernehmen();
}

// Brings the window into line with the extras and touches only what differs, so a text the user
// has typed stays in place.
void FlugerprobungFenster::AusZusatz() {
  const ModellZusatz& z = lauf_.Zusatz();
  // The check compares with gespeichert_ rather than the cells. A row holding a refused text is
  // therefore not rebuilt while its stored value is unchanged.
  if (z.fluege != gespeichert_ || static_cast<std::size_t>(tabelle_->rowCount()) != z.fluege.size())
    TabelleAufbauen(z.fluege);
  ladend_ = true;
  // A unit that the list does not hold leaves the selection as it was.
  for (std::size_t i = 0; i < kEinheiten.size(); ++i)
    if (kEinheiten[i].first == z.trimmEinheit) einheit_->setCurrentIndex(static_cast<int>(i));
  // Called directly because setCurrentIndex emits nothing when the index does not change.
  KopfSetzen();
  // A field keeps what the user typed (also a refused text) until the extras bring another value.
  if (gespeicherteTemperatur_ != z.temperatur) temperatur_->setText(FeldText(z.temperatur));
  if (gespeichertePlatzhoehe_ != z.platzhoehe) platzhoehe_->setText(FeldText(z.platzhoehe));
  // Remembered so that later calls and Uebernehmen can tell a user's text from the stored value.
  gespeicherteTemperatur_ = z.temperatur;
  gespeichertePlatzhoehe_ = z.platzhoehe;
  ladend_ = false;
}

void FlugerprobungFenster::Uebernehmen() {
  // Nothing is read while the window fills its own widgets.
  if (ladend_) return;
  ModellZusatz z = lauf_.Zusatz();
  FlugerprobungEingabe eingabe;
  std::vector<std::string> abgelehnt;
  std::vector<ErprobungsFlug> neu;
  for (std::size_t r = 0; r < zellen_.size(); ++r) {
    // A row beyond the stored ones starts from an empty flight, as a row added by ZeileHinzufuegen
    // does before its first store.
    ErprobungsFlug bleibt = r < gespeichert_.size() ? gespeichert_[r] : ErprobungsFlug{};
    // bleibt is what goes into the extras, keeping the old value of any refused cell. gezeigt is
    // what the evaluation sees: accepted cells only.
    ErprobungsFlug gezeigt;
    bool zaehlt = true;
    for (std::size_t c = 0; c < kEingaben.size(); ++c) {
      ZahlenFeld* feld = zellen_[r][c];
      const EingabeSpalte& s = kEingaben[c];
      // An emptied cell clears the stored value; gezeigt has that member unset already.
      if (feld->text().isEmpty()) {
        bleibt.*s.glied = std::nullopt;
        continue;
      }
      // A cell showing its stored value keeps it to the bit: opening a model is no change.
      if (bleibt.*s.glied && feld->text() == ZellenText(bleibt.*s.glied)) {
        gezeigt.*s.glied = bleibt.*s.glied;
        continue;
      }
      // A number is checked against the column's limit, and ZusatzPruefen returns an empty
      // sentence when it fits. A text that is no number gets ZusatzKeineZahl's sentence.
      const std::optional<Real> zahl = feld->Zahl();
      const std::string satz =
          zahl ? ZusatzPruefen(*s.grenze, static_cast<double>(*zahl), InZeile(static_cast<int>(r)))
               : ZusatzKeineZahl(*s.grenze, InZeile(static_cast<int>(r)));
      if (!satz.empty()) {
        // Only the first refused cell of a row adds a sentence, so a row with two bad cells is
        // named once.
        if (zaehlt)
          abgelehnt.push_back(
              Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 Die Zeile zählt nicht."), {satz}));
        zaehlt = false;
        if (zahl) {  // an incomplete number is marked by the field itself
          Farbe(feld, QPalette::Text, QColor(kRot));
          feld->setToolTip(Uebersetzt(satz));
        }
        continue;
      }
      // An accepted value goes into both the stored and the shown flight.
      bleibt.*s.glied = gezeigt.*s.glied = static_cast<double>(*zahl);
    }
    neu.push_back(bleibt);
    // A refused row still enters as an empty flight, so the evaluation's rows stay aligned with
    // the table rows and their computed columns.
    eingabe.fluege.push_back(zaehlt ? gezeigt : ErprobungsFlug{});
  }
  z.fluege = neu;
  gespeichert_ = neu;
  // std::max guards against the index -1, as in KopfSetzen.
  z.trimmEinheit =
      kEinheiten[static_cast<std::size_t>(std::max(0, einheit_->currentIndex()))].first;

  // Temperature and altitude: without an accepted value there is no evaluation.
  QString fehler;
  // Reads one scalar field. It takes the stored value if the text still shows it, a refusal
  // sentence if the text is empty, no number or beyond its limit, or else the newly accepted
  // number, which also updates the remembered value. On a refusal ziel keeps the extras' previous
  // value. Only the first sentence from either field ends up in fehler.
  const auto lesen = [&fehler](ZahlenFeld* feld, const ZusatzGrenze& grenze, const char* leer,
                               float& ziel, std::optional<float>& gespeichert) {
    std::string satz;
    if (gespeichert && feld->text() == FeldText(*gespeichert))
      ziel = *gespeichert;  // as stored, to the bit
    else if (feld->text().isEmpty())
      satz = leer;
    else if (const std::optional<Real> zahl = feld->Zahl(); !zahl)
      satz = ZusatzKeineZahl(grenze);
    else if (satz = ZusatzPruefen(grenze, static_cast<double>(*zahl)); satz.empty())
      gespeichert = ziel = static_cast<float>(*zahl);
    if (!satz.empty() && fehler.isEmpty()) fehler = Text(satz);
  };
  lesen(temperatur_, kLufttemperaturGrenze,
        QT_TRANSLATE_NOOP("Tarolin", "Bitte die Lufttemperatur eintragen."), z.temperatur,
        gespeicherteTemperatur_);
  lesen(platzhoehe_, kPlatzhoeheGrenze,
        QT_TRANSLATE_NOOP("Tarolin", "Bitte die Platzhöhe eintragen."), z.platzhoehe,
        gespeichertePlatzhoehe_);
  eingabe.einheit = z.trimmEinheit;
  eingabe.temperatur = z.temperatur;
  eingabe.platzhoehe = z.platzhoehe;
  // Wing area and mean chord come from the last computed planform; without one they stay as
  // FlugerprobungEingabe leaves them.
  if (const auto& g = lauf_.Stand().letzter) {
    eingabe.fluegelflaeche = g->flaecheF;
    eingabe.mittlTiefe = g->mittlTiefeF;
  }
  // Marks the Geaendert raised by ZusatzSetzen as this window's own.
  schreibend_ = true;
  lauf_.ZusatzSetzen(z);  // the extras file saves it; "save changes?" asks for it
  schreibend_ = false;
  // The evaluation still runs when cells were refused; only a temperature or altitude sentence
  // replaces it.
  Anzeigen(eingabe, abgelehnt, fehler);
}

void FlugerprobungFenster::Anzeigen(const FlugerprobungEingabe& eingabe,
                                    const std::vector<std::string>& abgelehnt,
                                    const QString& fehler) {
  // A missing or refused temperature or altitude skips the evaluation. The result then carries
  // only the sentence and one empty row per flight, which clears the computed columns.
  if (fehler.isEmpty()) {
    ergebnis_ = Flugerprobung(eingabe);
  } else {
    ergebnis_ = FlugerprobungErgebnis{};
    ergebnis_.fehler = ergebnis_.satz = fehler.toStdString();
    ergebnis_.zeilen.resize(eingabe.fluege.size());
  }
  const FlugerprobungErgebnis& r = ergebnis_;
  for (std::size_t i = 0; i < ergebnisse_.size(); ++i) {
    // A table row that the result lacks shows empty cells.
    const ErprobungsZeile& z = i < r.zeilen.size() ? r.zeilen[i] : ErprobungsZeile{};
    // Lift coefficient to three decimals; static margin to one decimal, with its percent sign.
    const QString werte[] = {
        z.auftriebsbeiwert ? Text(FormatFixed(*z.auftriebsbeiwert, 0, 3)) : QString(),
        z.stabilitaetsmass ? Text(FormatFixed(*z.stabilitaetsmass, 0, 1)) + QStringLiteral(" %")
                           : QString()};
    for (std::size_t c = 0; c < 2; ++c) {
      ergebnisse_[i][c]->setText(werte[c]);
      // The description is set too, so a screen reader gets the value from the table.
      ergebnisse_[i][c]->setData(Qt::AccessibleDescriptionRole, werte[c]);
    }
  }
  QStringList hinweise;
  for (const std::string& h : abgelehnt) hinweise << Text(h);
  for (const std::string& h : r.hinweise) hinweise << Text(h);
  // Refusals come first and make the message a warning; the evaluation's own hints follow them.
  FormBauer::Melden(hinweise_, hinweise.join(QChar('\n')), !abgelehnt.empty());

  // A density of zero or less, as in the empty result, shows nothing.
  luftdichte_->SetzeWert(r.luftdichte > 0
                             ? Text(FormatFixed(r.luftdichte, 0, 3)) + QString::fromUtf8(" kg/m³")
                             : QString());
  const auto mm = [](double x) { return Text(FormatFixed(x, 0, 1)); };
  const char* keiner = QT_TRANSLATE_NOOP("Tarolin", "keiner");
  neutralpunkt_->SetzeWert(r.neutralpunkt ? mm(*r.neutralpunkt) + QStringLiteral(" mm")
                                          : QString::fromUtf8(keiner));
  // German, filled; the result field shows it in the user's language.
  std::string bereich;
  // Both ends of the interval give "a bis b mm". Only the lower end means the range is open
  // towards the rear; only the upper end means open towards the front.
  if (!r.neutralpunkt)
    bereich = keiner;
  else if (r.vonNeutralpunkt && r.bisNeutralpunkt)
    bereich =
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 bis %2 mm"),
                  {FormatFixed(*r.vonNeutralpunkt, 0, 1), FormatFixed(*r.bisNeutralpunkt, 0, 1)});
  else if (r.vonNeutralpunkt)
    bereich = Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "hinter %1 mm, nach hinten offen"),
                        {FormatFixed(*r.vonNeutralpunkt, 0, 1)});
  else if (r.bisNeutralpunkt)
    bereich = Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "vor %1 mm, nach vorn offen"),
                        {FormatFixed(*r.bisNeutralpunkt, 0, 1)});
  else  // two CGs with a slope give a point but no interval, whatever other CGs were flown
    bereich =
        std::count_if(r.schwerpunkte.begin(), r.schwerpunkte.end(),
                      [](const ErprobungsSchwerpunkt& s) { return s.steigung.has_value(); }) == 2
            ? QT_TRANSLATE_NOOP("Tarolin", "keiner (zwei Schwerpunkte)")
            : QT_TRANSLATE_NOOP("Tarolin", "offen");
  bereich_->SetzeWert(Text(bereich));
  auswertung_->SetzeWert(Text(r.satz));
  // Red whenever the result is not Ok.
  Farbe(auswertung_, QPalette::WindowText, r.Ok() ? QColor(Qt::black) : QColor(kRot));

  // The band of the published recommendation: the same every window shows.
  std::optional<NeutralpunktBand> band;
  // Without a recommendation the field asks for "Rechnen" in the main window instead.
  if (lauf_.Empfohlen()) band = lauf_.Empfohlen()->band;
  band_->SetzeWert(band ? Text(BandSatz(*band)) : QString::fromUtf8(kRechnenZuerst));
  // The plot gets the same input, result and band as the fields.
  bild_->Setzen(eingabe, r, band);
}

}  // namespace tarolin
