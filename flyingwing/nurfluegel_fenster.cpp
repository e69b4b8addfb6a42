/*
 * Designs a flying wing from the outer airfoil, target lift coefficient, static margin and
 * per-station twist typed here. It shows the lattice and Panknin twists, the CG, the neutral
 * point, a trim table and the figures at a weighed CG. Fields feed EingabenUebernehmen, which
 * stores accepted values into the run's extras. The resulting Geaendert runs FelderAusZusatz,
 * which rewrites only the fields whose number differs, and then Anzeigen, which clears every
 * output through Leeren and fills it again from the run's NurfluegelStand. Input errors wait in
 * eingabeFehler_ and replace the results until the next read clears them.
 */
#include "flyingwing/nurfluegel_fenster.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "airfoil/profile_command.h"
#include "core/fehlerbericht.h"
#include "core/modell_zusatz.h"
#include "core/stabilitaetsmass.h"
#include "core/texte.h"
#include "core/waegung.h"
#include "core/zahlen.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "lauf/nurfluegel_stand.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/form_bauer.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

// The trim table's colours, as the main window's grid: fixed cells in the window's silver, the
// preferred columns in the selection's navy.
const QColor kMarkiert(0, 0, 128);

// The trim table: a column of row names, then one column per lift coefficient.
constexpr int kTabellenSpalten = kTrimmSpalten + 1;
// The form's columns: two sides of caption, value and unit, and the stretching last one.
constexpr int kSpalten = 7;

// Converts text from the core, which works in std::string, for the Qt widgets.
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The figure with `stellen` decimals and the unit appended without a space, so a unit that needs a
// space, such as " mm", carries it itself.
QString Zahl(double wert, int stellen, const char* einheit) {
  return Text(FormatFixed(wert, 0, stellen)) + QString::fromUtf8(einheit);
}

// The text of a field as a number, before it is narrowed to the float the extras keep (so a
// value beyond the float's range is caught by the limits); nothing for a text that is no number.
std::optional<double> FeldWert(const ZahlenFeld* f) {
  // Read through ZahlenFeld::Zahl, then widened from Real to double.
  const std::optional<Real> zahl = f->Zahl();
  if (!zahl) return std::nullopt;
  return static_cast<double>(*zahl);
}

// True only when the field holds a finite number that narrows to exactly the stored float. An
// empty or non-numeric text, or a non-finite value, counts as different.
bool Gleich(const ZahlenFeld* f, float wert) {
  const std::optional<double> v = FeldWert(f);
  return v && std::isfinite(*v) && static_cast<float>(*v) == wert;
}

}  // namespace

// The sections are laid out in screen order, each Anlegen adding rows to the same form.
NurfluegelFenster::NurfluegelFenster(LaufStand& lauf, Dialogs& dialoge, QWidget* parent)
    : WerkzeugFenster(parent), lauf_(lauf), dialoge_(dialoge) {
  setWindowTitle(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Nurflügel auslegen")));
  setObjectName(QStringLiteral("NurfluegelFenster"));
  setFont(Fensterschrift(10));
  setAutoFillBackground(true);
  Farbe(this, QPalette::Window, QColor(kSilber));

  FormBauer form(this, kSpalten);
  ProfileAnlegen(form);
  AuslegungAnlegen(form);
  ErgebnisseAnlegen(form);
  TrimmtabelleAnlegen(form);
  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Gewogener Schwerpunkt")));
  gewogenerSchwerpunkt_ =
      form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Gewogener Schwerpunkt")), 0, 5);
  form.NaechsteZeile();
  gewogenesMass_ =
      form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß dort")), 0, 5);
  form.NaechsteZeile();
  gewogenTrimm_ =
      form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Trimmt bei ca")), 0, 5);
  form.NaechsteZeile();

  auto* modell = form.Satz(QString::fromUtf8(kNurfluegelModell));
  modell->setFont(Fensterschrift(9));
  QGridLayout* raster = form.Raster();

  auto* layout = new QVBoxLayout(Inhalt());
  layout->addLayout(raster);
  layout->addStretch();

  // There is no own-write guard. After this window's ZusatzSetzen, FelderAusZusatz finds the
  // fields already equal to the stored floats and leaves their text alone.
  connect(&lauf_, &LaufStand::Geaendert, this, [this] {
    FelderAusZusatz();
    Anzeigen();
  });
  // true: the first fill writes every field, whatever it shows.
  FelderAusZusatz(true);
  Anzeigen();
  // Wide enough for the trim table plus a margin; the height comes from the size hint.
  resize(sizeHint().expandedTo(QSize(tabelle_->width() + 40, 0)));
}

void NurfluegelFenster::ProfileAnlegen(FormBauer& form) {
  const auto neu = [this] { EingabenUebernehmen(); };
  // Empty red sentence about the run's state; ModellHinweisZeigen fills it and hides it while it
  // is empty.
  hinweis_ = form.Satz({});
  Farbe(hinweis_, QPalette::WindowText, QColor(kRot));

  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Profile")));
  // Read-only: the inner values follow the main window's airfoil, and Leeren refreshes them.
  cm0Innen_ = form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "cm0 innen")), 0);
  a0Innen_ = form.Ergebnis(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "a0 innen")), 1);
  form.NaechsteZeile();
  form.Satz(QString::fromUtf8(
      QT_TRANSLATE_NOOP("Tarolin",
                        "Innen gilt das Profil des Hauptfensters (Momentenbeiwert und "
                        "Nullauftriebswinkel).")));
  cm0Aussen_ = form.Feld(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "cm0 außen")), 0, {}, neu);
  a0Aussen_ = form.Feld(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "a0 außen")), 1,
                        QString::fromUtf8("°"), neu);
  form.NaechsteZeile();
  profilAussen_ =
      new QPushButton(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Profildatei außen …")), this);
  profilAussen_->setObjectName(QStringLiteral("ProfilAussen"));
  form.Raster()->addWidget(profilAussen_, form.Zeile(), 0, 1, 2);
  profilName_ = new QLabel(this);
  profilName_->setTextFormat(Qt::PlainText);
  // The name label spans columns 3 to 6, beside the button.
  form.Raster()->addWidget(profilName_, form.Zeile(), 3, 1, 4);
  form.NaechsteZeile();
  connect(profilAussen_, &QPushButton::clicked, this, [this] { ProfilAussenLaden(); });
  // A value typed by hand no longer comes from the file.
  for (ZahlenFeld* f : {cm0Aussen_, a0Aussen_})
    connect(f, &ZahlenFeld::textEdited, this, [this] {
      // Nothing to do when no file name is stored.
      if (lauf_.Zusatz().profilAussen.empty()) return;
      profilName_->clear();
      ModellZusatz z = lauf_.Zusatz();
      z.profilAussen.clear();
      // The resulting Geaendert also reaches FelderAusZusatz, which keeps the label empty.
      lauf_.ZusatzSetzen(z);
    });
}

void NurfluegelFenster::AuslegungAnlegen(FormBauer& form) {
  const auto neu = [this] { EingabenUebernehmen(); };
  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Auslegung")));
  auftriebsbeiwert_ =
      form.Feld(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Auftriebsbeiwert")), 0, {}, neu);
  stabilitaetsmass_ = form.Feld(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß")),
                                1, QStringLiteral("%"), neu);
  form.NaechsteZeile();
  form.Satz(QString::fromUtf8(
      QT_TRANSLATE_NOOP("Tarolin",
                        "Schränkung jeder Station gegen die Wurzel, in Grad, Nase hoch "
                        "positiv (die Wurzel hat 0):")));
  // One station a row: its twist, and where it lies (the run's span at the station).
  for (int i = 0; i < kFluegelTrapezeMax; ++i) {
    // Field of station i+1. The root's twist is fixed at 0 and has no field.
    schraenkung_[i] = form.Feld(
        QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Schränkung Station %1")).arg(i + 1), 0,
        QString::fromUtf8("°"), neu);
    stationen_[i] = new QLabel(this);
    // The span label fills the rest of the row, columns 3 to 6.
    form.Raster()->addWidget(stationen_[i], form.Zeile(), 3, 1, kSpalten - 3);
    form.NaechsteZeile();
  }
  uebernehmen_ = new QPushButton(
      Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Berechnete Schränkung eintragen")), this);
  uebernehmen_->setObjectName(QStringLiteral("SchraenkungEintragen"));
  uebernehmen_->setToolTip(Uebersetzt(QT_TRANSLATE_NOOP(
      "Tarolin",
      "Trägt die Schränkung des Wirbelgitters, linear von der Wurzel zur Endrippe, in die "
      "Felder der Stationen ein.")));
  form.Raster()->addWidget(uebernehmen_, form.Zeile(), 0, 1, 3);
  form.NaechsteZeile();
  connect(uebernehmen_, &QPushButton::clicked, this, [this] { LineareSchraenkungEintragen(); });
  // Target of Melden, for input errors and airfoil-file messages.
  meldung_ = form.Meldung(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Meldung")), false);
}

void NurfluegelFenster::ErgebnisseAnlegen(FormBauer& form) {
  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Ergebnisse")));
  // Each result takes a whole row, spanning five columns.
  const auto zeile = [&](const char* name) {
    ErgebnisFeld* f = form.Ergebnis(QString::fromUtf8(name), 0, 5);
    form.NaechsteZeile();
    return f;
  };
  gitter_ = zeile(QT_TRANSLATE_NOOP("Tarolin", "Schränkung (Wirbelgitter)"));
  panknin_ = zeile(QT_TRANSLATE_NOOP("Tarolin", "Schränkung (Panknin)"));
  anstellwinkel_ = zeile(QT_TRANSLATE_NOOP("Tarolin", "Anstellwinkel der Wurzel"));
  schwerpunkt_ = zeile(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"));
  neutralpunkt_ = zeile(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt (Wirbelgitter)"));
}

void NurfluegelFenster::TrimmtabelleAnlegen(FormBauer& form) {
  form.Ueberschrift(
      QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Trimmtabelle der eingetragenen Schränkung")));
  QStringList kopf, sprechend{QStringLiteral("ca")};
  // Column c stands for lift coefficient c/10, so the headings read 0.1, 0.2 and so on.
  for (int c = 1; c < kTabellenSpalten; ++c) {
    kopf << Text(FormatFixed(c / 10.0L, 0, 1));
    // Spoken column names carry the prefix, for example "ca 0.3".
    sprechend << QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "ca %1")).arg(kopf.back());
  }
  // Three rows: one named "ca", the CG row and the margin row. Leeren and TrimmtabelleZeigen write
  // only rows 1 and 2, from column 1 on.
  tabelle_ = form.Tabelle(
      QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Trimmtabelle")),
      {QStringLiteral("ca"), QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "SP [mm]")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Stabi [%]"))},
      kopf,
      {QStringLiteral("ca"), QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt in mm")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß in %"))},
      sprechend, QStringLiteral("-1000.0"));
  tabelle_->setObjectName(QStringLiteral("Trimmtabelle"));
  // The bounds named here are the same kMasseNurfluegel values that TrimmtabelleZeigen uses to
  // highlight columns.
  form.Satz(
      QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Unterlegt: Stabilitätsmaß von %1 bis %2 %."))
          .arg(kMasseNurfluegel.hinten)
          .arg(kMasseNurfluegel.vorn));
}

void NurfluegelFenster::FelderAusZusatz(bool alle) {
  const ModellZusatz& z = lauf_.Zusatz();
  // Only a value that differs from the field's: a field being typed ("0." on the way to "0.5",
  // or emptied to type anew) keeps its text.
  const auto setzen = [alle](ZahlenFeld* f, float wert) {
    if (!alle && Gleich(f, wert)) return;
    // Blocks the field's signals, so writing it starts no EingabenUebernehmen.
    const QSignalBlocker sperre(f);
    f->setText(FeldText(wert));
  };
  setzen(cm0Aussen_, z.cm0Aussen);
  setzen(a0Aussen_, z.a0Aussen);
  setzen(auftriebsbeiwert_, z.auftriebsbeiwert);
  setzen(stabilitaetsmass_, z.stabilitaetsmass);
  // Field i shows extras entry i+1, because entry 0 belongs to the root.
  for (int i = 0; i < kFluegelTrapezeMax; ++i) setzen(schraenkung_[i], z.schraenkung[i + 1]);
  // The source label follows the extras: it is empty when the outer values were typed.
  profilName_->setText(
      z.profilAussen.empty()
          ? QString()
          : Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "aus %1")).arg(Text(z.profilAussen)));
}

void NurfluegelFenster::EingabenUebernehmen() {
  // A text that is no number, then values beyond the extras' limits (core/modell_zusatz.h), are
  // not kept: the window says why, the extras keep the last good ones.
  eingabeFehler_.clear();
  // Reads one field into ziel, or 0 when it is no number. Only the first such sentence is kept,
  // with teil naming the part or station.
  const auto lesen = [this](const ZahlenFeld* f, const ZusatzGrenze& grenze, double& ziel,
                            const std::string& teil = {}) {
    const std::optional<double> wert = FeldWert(f);
    if (!wert && eingabeFehler_.isEmpty()) eingabeFehler_ = Text(ZusatzKeineZahl(grenze, teil));
    ziel = wert.value_or(0);
  };
  NurfluegelEingabe werte;
  // The inner airfoil comes from the run, not from a field.
  werte.innen = lauf_.Wurzelprofil();
  lesen(cm0Aussen_, kMomentenbeiwertGrenze, werte.aussen.cm0, kAussen);
  lesen(a0Aussen_, kNullauftriebswinkelGrenze, werte.aussen.a0, kAussen);
  lesen(auftriebsbeiwert_, kAuftriebsbeiwertGrenze, werte.auftriebsbeiwert);
  lesen(stabilitaetsmass_, kStabilitaetsmassGrenze, werte.stabilitaetsmass);
  // Root first, as the design has it: the fields are stations 1 to 4.
  werte.schraenkung.assign(schraenkung_.size() + 1, 0);
  for (std::size_t i = 0; i < schraenkung_.size(); ++i)
    lesen(schraenkung_[i], kSchraenkungGrenze, werte.schraenkung[i + 1], std::to_string(i + 1));
  // Limits are checked only when every text was a number, and over the whole set of values.
  if (eingabeFehler_.isEmpty()) eingabeFehler_ = Text(NurfluegelWertePruefen(werte));
  // On any error the extras keep their last good values, and only the message changes.
  if (!eingabeFehler_.isEmpty()) {
    Anzeigen();
    return;
  }
  ModellZusatz z = lauf_.Zusatz();
  // Narrowed to the floats the extras keep, after the limits were checked on the doubles.
  z.cm0Aussen = static_cast<float>(werte.aussen.cm0);
  z.a0Aussen = static_cast<float>(werte.aussen.a0);
  z.auftriebsbeiwert = static_cast<float>(werte.auftriebsbeiwert);
  z.stabilitaetsmass = static_cast<float>(werte.stabilitaetsmass);
  for (int i = 1; i <= kFluegelTrapezeMax; ++i)
    z.schraenkung[i] = static_cast<float>(werte.schraenkung[i]);
  // Equal extras raise no change, so the window redraws itself here, for example to drop a message
  // from the previous read.
  if (z == lauf_.Zusatz())
    Anzeigen();
  else
    lauf_.ZusatzSetzen(z);  // Geaendert shows the new figures
}

// Every message of this window is shown as a warning.
void NurfluegelFenster::Melden(const QString& text) {
  FormBauer::Melden(meldung_, text, true);
}

void NurfluegelFenster::Anzeigen() {
  // Starts from blank outputs each time, so a step that returns early leaves nothing stale on
  // screen.
  Leeren();
  ModellHinweisZeigen();
  if (!eingabeFehler_.isEmpty()) {
    Melden(eingabeFehler_);
    return;
  }
  const std::optional<Grundriss>& g = lauf_.Stand().letzter;
  // Needs a computed run of the flying-wing kind with its flying-wing state; otherwise only the
  // hint and the inner airfoil are shown.
  if (!g || lauf_.Art() != Modellart::Nurfluegel || !lauf_.Nurfluegel()) return;
  const NurfluegelStand& n = *lauf_.Nurfluegel();
  // A failed design shows its error and no figures.
  if (!n.ergebnis.Ok()) {
    Melden(Text(n.ergebnis.fehler));
    return;
  }
  AuslegungZeigen(n);
  TrimmtabelleZeigen(n.ergebnis);
  GewogenZeigen(n.ergebnis, *g);
}

void NurfluegelFenster::Leeren() {
  const Profilwerte wurzel = lauf_.Wurzelprofil();
  // Root cm0 to four decimals and a0 to three, the same decimals used for outer values loaded from
  // a file.
  cm0Innen_->SetzeWert(Text(FormatFixed(wurzel.cm0, 0, 4)));
  a0Innen_->SetzeWert(Zahl(wurzel.a0, 3, "°"));

  for (ErgebnisFeld* f : {gitter_, panknin_, anstellwinkel_, schwerpunkt_, neutralpunkt_,
                          gewogenerSchwerpunkt_, gewogenesMass_, gewogenTrimm_})
    f->SetzeWert({});
  // Rows 1 and 2, from column 1 on: the text and both colours go back to the defaults.
  for (int c = 1; c < kTabellenSpalten; ++c)
    for (int r = 1; r < 3; ++r) {
      tabelle_->item(r, c)->setText({});
      tabelle_->item(r, c)->setBackground(QBrush());
      tabelle_->item(r, c)->setForeground(QBrush());
    }
  Melden({});
  // Disabled until AuslegungZeigen finds a lattice twist to enter.
  uebernehmen_->setEnabled(false);
}

// Why the window shows no design (no run, or a model of another kind), and the stations the
// run gives.
void NurfluegelFenster::ModellHinweisZeigen() {
  const GrundrissStand& stand = lauf_.Stand();
  const std::optional<Grundriss>& g = stand.letzter;
  // Checked in order: no run, a tailed model, a canard, then a result older than the last run. A
  // flying wing with a current run leaves the hint empty.
  QString hinweis;
  if (!g)
    hinweis =
        QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin",
                                            "Erst „Rechnen“ im Hauptfenster, mit einem Nurflügel "
                                            "(Abstand 0)."));
  else if (lauf_.Art() == Modellart::MitLeitwerk)
    hinweis = QString::fromUtf8(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Dieses Fenster ist für Nurflügel: das gerechnete Modell hat ein "
                          "Höhenleitwerk (Abstand größer als 0)."));
  else if (lauf_.Art() == Modellart::Ente)
    hinweis = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "Tarolin",
        "Dieses Fenster ist für Nurflügel: das gerechnete Modell ist eine Ente, mit dem "
        "Leitwerk vor dem Flügel (Abstand kleiner als 0)."));
  else if (stand.spaeterFehler)
    hinweis = QString::fromUtf8(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Aus der letzten gelungenen Rechnung; die letzte brachte einen "
                          "Fehler."));
  // Translated after the choice, from the stored German text.
  hinweis = Uebersetzt(hinweis.toStdString());
  hinweis_->setText(hinweis);
  hinweis_->setAccessibleDescription(hinweis);
  // Hidden while empty, so no blank red line takes up space.
  hinweis_->setVisible(!hinweis.isEmpty());

  // Without a run, every station field stays enabled.
  const int anzahl = g ? g->fluegel.anzahl : kFluegelTrapezeMax;
  // Stations past the wing's count are disabled and lose their span label. The last existing
  // station is marked as the tip rib, and its span is spannweite[i + 1], since index 0 is the
  // root.
  for (int i = 0; i < kFluegelTrapezeMax; ++i) {
    const bool da = i < anzahl;
    schraenkung_[i]->setEnabled(da);
    stationen_[i]->setText(Uebersetzt(
        da && g ? QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "bei Spannweite %1 mm%2"))
                      .arg(Text(FormatFixed(g->fluegel.spannweite[i + 1], 0, 0)))
                      .arg(i + 1 == anzahl
                               ? QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", " (Endrippe)"))
                               : QString())
                      .toStdString()
                : std::string()));
  }
}

// The twist from the lattice and after Panknin, the root's angle of attack, the CG.
void NurfluegelFenster::AuslegungZeigen(const NurfluegelStand& n) {
  const NurfluegelErgebnis& r = n.ergebnis;
  // The angle of attack is read only together with the lattice twist, and only a lattice twist
  // enables the button that enters it linearly.
  if (r.schraenkung) {
    gitter_->SetzeWert(Zahl(*r.schraenkung, 2, "°"));
    anstellwinkel_->SetzeWert(Zahl(*r.anstellwinkel, 2, "°"));
    uebernehmen_->setEnabled(true);
  } else {
    gitter_->SetzeWert(Text(r.schraenkungHinweis));
    anstellwinkel_->SetzeWert(
        QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "keiner, ohne trimmende Schränkung")));
  }
  if (n.panknin.Ok()) {
    QString text = Zahl(n.panknin.geometrischeSchraenkung, 2, "°");
    // With several trapezoids, a note says the figure is for the straight substitute trapezoid.
    if (n.panknin.mehrereTrapeze)
      text = QString::fromUtf8(
                 QT_TRANSLATE_NOOP("Tarolin",
                                   "%1 (der Flügel hat mehrere Trapeze: gerechnet für das gerade "
                                   "Ersatztrapez aus Wurzel- und Endrippe)"))
                 .arg(text);
    panknin_->SetzeWert(text);
  } else {
    panknin_->SetzeWert(Text(n.panknin.fehler));
  }
  schwerpunkt_->SetzeWert(
      QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "%1 hinter der Nasenleiste der Wurzel"))
          .arg(Zahl(r.schwerpunkt, 1, " mm")));
  neutralpunkt_->SetzeWert(Zahl(r.neutralpunkt, 1, " mm"));
}

void NurfluegelFenster::TrimmtabelleZeigen(const NurfluegelErgebnis& r) {
  // Point k goes into column k+1. Columns beyond the points, or beyond the table, stay as Leeren
  // left them.
  for (int c = 1; c <= static_cast<int>(r.trimmTabelle.size()) && c < kTabellenSpalten; ++c) {
    const TrimmPunkt& p = r.trimmTabelle[c - 1];
    tabelle_->item(1, c)->setText(Text(FormatFixed(p.schwerpunkt, 0, 1)));
    tabelle_->item(2, c)->setText(Text(FormatFixed(p.stabilitaetsmass, 0, 1)));
    // Decided on the margin as shown, so that a column reading 4.0 is highlighted.
    const double gezeigt = std::round(p.stabilitaetsmass * 10) / 10;
    // The range is inclusive at both ends. For example, a margin of 3.96 rounds to 4.0 and is
    // compared as 4.0.
    if (gezeigt >= kMasseNurfluegel.hinten && gezeigt <= kMasseNurfluegel.vorn)
      for (int zeile = 1; zeile < 3; ++zeile) {
        // Both rows of the column are marked, white on navy.
        tabelle_->item(zeile, c)->setBackground(kMarkiert);
        tabelle_->item(zeile, c)->setForeground(QColor(Qt::white));
      }
  }
}

// The weighed CG handed over: its margin and the lift coefficient it trims at.
void NurfluegelFenster::GewogenZeigen(const NurfluegelErgebnis& r, const Grundriss& g) {
  const std::optional<double>& gewogen = lauf_.UebergebenerSchwerpunkt();
  // Nothing is shown until a CG has been handed over.
  if (!gewogen) return;
  gewogenerSchwerpunkt_->SetzeWert(Zahl(*gewogen, 1, " mm"));
  // The trim comes from the design result alone, independently of the margin below.
  const TrimmBeiSchwerpunkt t = TrimmBei(r, *gewogen);
  // The margin against the recommended neutral point, as the weighing window gives it.
  try {
    // A margin that cannot be computed throws Fehler, and its message takes the field's place.
    const Real mass = Stabilitaetsmass(*gewogen, g);
    gewogenesMass_->SetzeWert(
        QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "%1 vor dem %2"))
            .arg(Zahl(static_cast<double>(mass), 1, " %"), Text(lauf_.Empfohlen()->npName)));
  } catch (const Fehler& e) {
    gewogenesMass_->SetzeWert(Text(e.what()));
  }
  // Lift coefficient to two decimals, or else the reason there is none.
  gewogenTrimm_->SetzeWert(t.auftriebsbeiwert ? Text(FormatFixed(*t.auftriebsbeiwert, 0, 2))
                                              : Text(t.hinweis));
}

// Hands the CG to the run state, whose Geaendert redraws this window.
void NurfluegelFenster::GewogenerSchwerpunkt(double schwerpunkt) {
  lauf_.SchwerpunktUebergeben(schwerpunkt);  // Geaendert shows it
}

void NurfluegelFenster::ProfilAussenLaden() {
  // Filled by the loader's callbacks; a cm0 or a0 left unset means the file gave no usable value.
  std::string name;
  std::optional<float> cm0, a0;
  std::optional<ProfilDaten> daten;
  try {
    daten = ProfilDateiLaden(dialoge_, {[&](const std::string& t) { name = t; },
                                        [&](float w) { cm0 = w; }, [&](float w) { a0 = w; }, ""});
  } catch (const std::exception& e) {
    // The file could not be opened: reported as "Profildatei" reports it, and said here.
    dialoge_.Fehlermeldung(Fehlerberichtstext(e.what()));
    Melden(QString::fromUtf8(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Die Profildatei außen ließ sich nicht öffnen; cm0 und a0 außen "
                          "bleiben.")));
    return;
  }
  if (!daten) return;  // cancelled
  // The contour error goes into the message when the loader gave one.
  if (!cm0 || !a0) {
    Melden(
        daten->konturFehler.empty()
            ? QString::fromUtf8(QT_TRANSLATE_NOOP(
                  "Tarolin",
                  "Die Profildatei außen ist kein brauchbares Profil; cm0 und a0 außen bleiben."))
            : QString::fromUtf8(
                  QT_TRANSLATE_NOOP("Tarolin",
                                    "Die Profildatei außen ist kein brauchbares Profil (%1); "
                                    "cm0 und a0 außen bleiben."))
                  .arg(Text(daten->konturFehler)));
    return;
  }
  // The figures as the main window would show them for this file, and kept only within the
  // extras' limits, as typed ones are.
  const std::optional<double> cm0Wert = ProfilWertGezeigt(ProfilWert::Cm0, *cm0);
  const std::optional<double> a0Wert = ProfilWertGezeigt(ProfilWert::A0, *a0);
  // cm0 is checked first and a0 only when cm0 passes, so the message names a single problem.
  std::string fehler = !cm0Wert ? ZusatzKeineZahl(kMomentenbeiwertGrenze, kAussen)
                                : ZusatzPruefen(kMomentenbeiwertGrenze, *cm0Wert, kAussen);
  if (fehler.empty())
    fehler = !a0Wert ? ZusatzKeineZahl(kNullauftriebswinkelGrenze, kAussen)
                     : ZusatzPruefen(kNullauftriebswinkelGrenze, *a0Wert, kAussen);
  // Any refusal leaves both fields and the extras as they were.
  if (!fehler.empty()) {
    Melden(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "%1 cm0 und a0 außen bleiben."))
               .arg(Text(fehler)));
    return;
  }
  {
    // Shown with the main window's decimals.
    const QSignalBlocker sperreCm0(cm0Aussen_), sperreA0(a0Aussen_);
    // cm0 with four decimals and a0 with three, as the main window shows them.
    cm0Aussen_->setText(FeldText(static_cast<float>(*cm0Wert), 4));
    a0Aussen_->setText(FeldText(static_cast<float>(*a0Wert), 3));
  }
  // Both values and the file name go to the run together.
  lauf_.SpitzenprofilSetzen({*cm0Wert, *a0Wert}, name);
  Anzeigen();
}

void NurfluegelFenster::LineareSchraenkungEintragen() {
  const std::optional<Grundriss>& g = lauf_.Stand().letzter;
  // Needs a run, its flying-wing state and a lattice twist, the same twist that enables the
  // button.
  if (!g || !lauf_.Nurfluegel() || !lauf_.Nurfluegel()->ergebnis.schraenkung) return;
  const double spitze = *lauf_.Nurfluegel()->ergebnis.schraenkung;
  const int anzahl = g->fluegel.anzahl;
  // Span at the tip rib, the wing's last station.
  const double b = g->fluegel.spannweite[anzahl];
  for (int i = 0; i < kFluegelTrapezeMax; ++i) {
    const QSignalBlocker sperre(schraenkung_[i]);
    // Twist grows linearly with span: a tip twist of -3 with a station at 500 mm of a 1000 mm tip
    // span gives -1.50. Stations past the wing's count get 0. The text is trimmed, so the field
    // holds the bare number.
    schraenkung_[i]->setText(
        i < anzahl ? Text(FormatFixed(spitze * g->fluegel.spannweite[i + 1] / b, 0, 2)).trimmed()
                   : QStringLiteral("0"));
  }
  // One read for all the fields, once each holds its new text.
  EingabenUebernehmen();
}

}  // namespace tarolin
