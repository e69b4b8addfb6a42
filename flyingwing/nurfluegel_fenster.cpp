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
#include "core/zahlen.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/lauf_stand.h"
#include "widgets/nurfluegel_stand.h"
#include "widgets/wirbelgitter_eingabe.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

// The trim table's colours, as the main window's grid: fixed cells in the window's silver, the
// preferred columns in the selection's navy.
const QColor kMarkiert(0, 0, 128);

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QString Zahl(double wert, int stellen, const char* einheit) {
  return Text(FormatFixed(wert, 0, stellen)) + QString::fromUtf8(einheit);
}

// The text of a field as a number, before it is narrowed to the float the extras keep (so a
// value beyond the float's range is caught by the limits); nothing for a text that is no number.
std::optional<double> FeldWert(const ZahlenFeld* f) {
  const std::optional<Real> zahl = f->Zahl();
  if (!zahl) return std::nullopt;
  return static_cast<double>(*zahl);
}

bool Gleich(const ZahlenFeld* f, float wert) {
  const std::optional<double> v = FeldWert(f);
  return v && std::isfinite(*v) && static_cast<float>(*v) == wert;
}

}  // namespace

NurfluegelFenster::NurfluegelFenster(LaufStand& lauf, Dialogs& dialoge, QWidget* parent)
    : WerkzeugFenster(parent), lauf_(lauf), dialoge_(dialoge) {
  setWindowTitle(QString::fromUtf8("Nurflügel auslegen"));
  setObjectName(QStringLiteral("NurfluegelFenster"));
  setFont(Fensterschrift(10));
  setAutoFillBackground(true);
  Farbe(this, QPalette::Window, QColor(kSilber));

  auto* raster = new QGridLayout;
  raster->setHorizontalSpacing(8);
  raster->setVerticalSpacing(6);
  int zeile = 0;
  constexpr int kSpalten = 7;
  const auto ueberschrift = [&](const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    QFont schrift = Fensterschrift(13);
    schrift.setUnderline(true);
    label->setFont(schrift);
    Farbe(label, QPalette::WindowText, QColor(kBlau));
    raster->addWidget(label, zeile++, 0, 1, kSpalten);
  };
  const auto satz = [&](const QString& text) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    raster->addWidget(label, zeile++, 0, 1, kSpalten);
    return label;
  };
  // Caption, field and unit in columns 3 × seite .. 3 × seite + 2.
  const auto feld = [&](const QString& name, int seite, const char* einheit) {
    auto* titel = new QLabel(name + QChar(':'), this);
    auto* edit = new ZahlenFeld(name, this);
    edit->setFixedWidth(80);
    titel->setBuddy(edit);
    raster->addWidget(titel, zeile, 3 * seite);
    raster->addWidget(edit, zeile, 3 * seite + 1);
    raster->addWidget(new QLabel(QString::fromUtf8(einheit), this), zeile, 3 * seite + 2);
    connect(edit, &ZahlenFeld::textChanged, this, [this] { EingabenUebernehmen(); });
    return edit;
  };
  const auto ergebnis = [&](const char* name, int seite, int breite = 2) {
    auto* wert = new ErgebnisFeld(QString::fromUtf8(name), this);
    wert->setWordWrap(true);
    raster->addWidget(wert->Beschriftung(), zeile, 3 * seite);
    raster->addWidget(wert, zeile, 3 * seite + 1, 1, breite);
    return wert;
  };

  hinweis_ = satz({});
  Farbe(hinweis_, QPalette::WindowText, QColor(kRot));

  ueberschrift("Profile");
  cm0Innen_ = ergebnis("cm0 innen", 0);
  a0Innen_ = ergebnis("a0 innen", 1);
  ++zeile;
  satz(
      QString::fromUtf8("Innen gilt das Profil des Hauptfensters (Momentenbeiwert und "
                        "Nullauftriebswinkel)."));
  cm0Aussen_ = feld(QString::fromUtf8("cm0 außen"), 0, "");
  a0Aussen_ = feld(QString::fromUtf8("a0 außen"), 1, "°");
  ++zeile;
  profilAussen_ = new QPushButton(QString::fromUtf8("Profildatei außen …"), this);
  profilAussen_->setObjectName(QStringLiteral("ProfilAussen"));
  raster->addWidget(profilAussen_, zeile, 0, 1, 2);
  profilName_ = new QLabel(this);
  profilName_->setTextFormat(Qt::PlainText);
  raster->addWidget(profilName_, zeile++, 3, 1, 4);
  connect(profilAussen_, &QPushButton::clicked, this, [this] { ProfilAussenLaden(); });
  // A value typed by hand no longer comes from the file.
  for (ZahlenFeld* f : {cm0Aussen_, a0Aussen_})
    connect(f, &ZahlenFeld::textEdited, this, [this] {
      if (lauf_.Zusatz().profilAussen.empty()) return;
      profilName_->clear();
      ModellZusatz z = lauf_.Zusatz();
      z.profilAussen.clear();
      lauf_.ZusatzSetzen(z);
    });

  ueberschrift("Auslegung");
  auftriebsbeiwert_ = feld(QString::fromUtf8("Auftriebsbeiwert"), 0, "");
  stabilitaetsmass_ = feld(QString::fromUtf8("Stabilitätsmaß"), 1, "%");
  ++zeile;
  satz(
      QString::fromUtf8("Schränkung jeder Station gegen die Wurzel, in Grad, Nase hoch "
                        "positiv (die Wurzel hat 0):"));
  // One station a row: its twist, and where it lies (the run's span at the station).
  for (int i = 0; i < 4; ++i) {
    schraenkung_[i] = feld(QString::fromUtf8("Schränkung Station %1").arg(i + 1), 0, "°");
    stationen_[i] = new QLabel(this);
    raster->addWidget(stationen_[i], zeile++, 3, 1, kSpalten - 3);
  }
  uebernehmen_ = new QPushButton(QString::fromUtf8("Berechnete Schränkung eintragen"), this);
  uebernehmen_->setObjectName(QStringLiteral("SchraenkungEintragen"));
  uebernehmen_->setToolTip(QString::fromUtf8(
      "Trägt die Schränkung des Wirbelgitters, linear von der Wurzel zur Endrippe, in die "
      "Felder der Stationen ein."));
  raster->addWidget(uebernehmen_, zeile++, 0, 1, 3);
  connect(uebernehmen_, &QPushButton::clicked, this, [this] { LineareSchraenkungEintragen(); });

  meldung_ = satz({});
  meldung_->setAccessibleName(QString::fromUtf8("Meldung"));
  Farbe(meldung_, QPalette::WindowText, QColor(kRot));

  ueberschrift("Ergebnisse");
  gitter_ = ergebnis("Schränkung (Wirbelgitter)", 0, 5);
  ++zeile;
  panknin_ = ergebnis("Schränkung (Panknin)", 0, 5);
  ++zeile;
  anstellwinkel_ = ergebnis("Anstellwinkel der Wurzel", 0, 5);
  ++zeile;
  schwerpunkt_ = ergebnis("Schwerpunkt", 0, 5);
  ++zeile;
  neutralpunkt_ = ergebnis("Neutralpunkt (Wirbelgitter)", 0, 5);
  ++zeile;

  ueberschrift("Trimmtabelle der eingetragenen Schränkung");
  tabelle_ = new QTableWidget(3, 13, this);
  tabelle_->setObjectName(QStringLiteral("Trimmtabelle"));
  tabelle_->setAccessibleName(QString::fromUtf8("Trimmtabelle"));
  tabelle_->horizontalHeader()->hide();
  tabelle_->verticalHeader()->hide();
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->setSelectionMode(QAbstractItemView::NoSelection);
  tabelle_->setFocusPolicy(Qt::TabFocus);
  tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int hoehe = QFontMetrics(Fensterschrift(10)).height() + 8;
  const int breite =
      QFontMetrics(Fensterschrift(10)).horizontalAdvance(QStringLiteral("-1000.0")) + 10;
  for (int r = 0; r < 3; ++r) tabelle_->setRowHeight(r, hoehe);
  tabelle_->setColumnWidth(
      0, QFontMetrics(Fensterschrift(10)).horizontalAdvance(QStringLiteral("Stabi [%]")) + 12);
  for (int c = 1; c < 13; ++c) tabelle_->setColumnWidth(c, breite);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 13; ++c) {
      auto* zelle = new QTableWidgetItem;
      zelle->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                     : Qt::AlignRight | Qt::AlignVCenter);
      if (r == 0 || c == 0) zelle->setBackground(QColor(kSilber));
      tabelle_->setItem(r, c, zelle);
    }
  // The hidden headers name each cell's row and column for a screen reader.
  QStringList spalten{QStringLiteral("ca")};
  for (int c = 1; c < 13; ++c)
    spalten << QString::fromUtf8("ca %1").arg(Text(FormatFixed(c / 10.0L, 0, 1)));
  tabelle_->setHorizontalHeaderLabels(spalten);
  tabelle_->setVerticalHeaderLabels({QStringLiteral("ca"), QString::fromUtf8("Schwerpunkt in mm"),
                                     QString::fromUtf8("Stabilitätsmaß in %")});
  tabelle_->item(0, 0)->setText(QStringLiteral("ca"));
  tabelle_->item(1, 0)->setText(QStringLiteral("SP [mm]"));
  tabelle_->item(2, 0)->setText(QStringLiteral("Stabi [%]"));
  for (int c = 1; c < 13; ++c) tabelle_->item(0, c)->setText(Text(FormatFixed(c / 10.0L, 0, 1)));
  int tabellenBreite = 2 * tabelle_->frameWidth();
  for (int c = 0; c < 13; ++c) tabellenBreite += tabelle_->columnWidth(c);
  tabelle_->setFixedSize(tabellenBreite, 3 * hoehe + 2 * tabelle_->frameWidth());
  tabelle_->setCurrentCell(-1, -1);
  raster->addWidget(tabelle_, zeile++, 0, 1, kSpalten);
  satz(QString::fromUtf8("Unterlegt: Stabilitätsmaß von 4 bis 8 %."));

  ueberschrift("Gewogener Schwerpunkt");
  gewogenerSchwerpunkt_ = ergebnis("Gewogener Schwerpunkt", 0, 5);
  ++zeile;
  gewogenesMass_ = ergebnis("Stabilitätsmaß dort", 0, 5);
  ++zeile;
  gewogenTrimm_ = ergebnis("Trimmt bei ca", 0, 5);
  ++zeile;

  auto* modell = satz(QString::fromUtf8(kNurfluegelModell));
  QFont klein = Fensterschrift(9);
  modell->setFont(klein);

  raster->setColumnStretch(kSpalten - 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(raster);
  layout->addStretch();

  connect(&lauf_, &LaufStand::Geaendert, this, [this] {
    FelderAusZusatz();
    Anzeigen();
  });
  FelderAusZusatz(true);
  Anzeigen();
  resize(sizeHint().expandedTo(QSize(tabellenBreite + 40, 0)));
}

void NurfluegelFenster::FelderAusZusatz(bool alle) {
  const ModellZusatz& z = lauf_.Zusatz();
  // Only a value that differs from the field's: a field being typed ("0." on the way to "0.5",
  // or emptied to type anew) keeps its text.
  const auto setzen = [alle](ZahlenFeld* f, float wert) {
    if (!alle && Gleich(f, wert)) return;
    const QSignalBlocker sperre(f);
    f->setText(FeldText(wert));
  };
  setzen(cm0Aussen_, z.cm0Aussen);
  setzen(a0Aussen_, z.a0Aussen);
  setzen(auftriebsbeiwert_, z.auftriebsbeiwert);
  setzen(stabilitaetsmass_, z.stabilitaetsmass);
  for (int i = 0; i < 4; ++i) setzen(schraenkung_[i], z.schraenkung[i + 1]);
  profilName_->setText(z.profilAussen.empty() ? QString()
                                              : QString::fromUtf8("aus ") + Text(z.profilAussen));
}

void NurfluegelFenster::EingabenUebernehmen() {
  // A text that is no number, then values beyond the extras' limits (core/modell_zusatz.h), are
  // not kept: the window says why, the extras keep the last good ones.
  eingabeFehler_.clear();
  const auto lesen = [this](const ZahlenFeld* f, const ZusatzGrenze& grenze, double& ziel,
                            const std::string& teil = {}) {
    const std::optional<double> wert = FeldWert(f);
    if (!wert && eingabeFehler_.isEmpty()) eingabeFehler_ = Text(ZusatzKeineZahl(grenze, teil));
    ziel = wert.value_or(0);
  };
  NurfluegelEingabe werte;
  werte.innen = lauf_.Wurzelprofil();
  lesen(cm0Aussen_, kMomentenbeiwertGrenze, werte.aussen.cm0, "außen");
  lesen(a0Aussen_, kNullauftriebswinkelGrenze, werte.aussen.a0, "außen");
  lesen(auftriebsbeiwert_, kAuftriebsbeiwertGrenze, werte.auftriebsbeiwert);
  lesen(stabilitaetsmass_, kStabilitaetsmassGrenze, werte.stabilitaetsmass);
  // Root first, as the design has it: the fields are stations 1 to 4.
  werte.schraenkung.assign(schraenkung_.size() + 1, 0);
  for (std::size_t i = 0; i < schraenkung_.size(); ++i)
    lesen(schraenkung_[i], kSchraenkungGrenze, werte.schraenkung[i + 1], std::to_string(i + 1));
  if (eingabeFehler_.isEmpty()) eingabeFehler_ = Text(NurfluegelWertePruefen(werte));
  if (!eingabeFehler_.isEmpty()) {
    Anzeigen();
    return;
  }
  ModellZusatz z = lauf_.Zusatz();
  z.cm0Aussen = static_cast<float>(werte.aussen.cm0);
  z.a0Aussen = static_cast<float>(werte.aussen.a0);
  z.auftriebsbeiwert = static_cast<float>(werte.auftriebsbeiwert);
  z.stabilitaetsmass = static_cast<float>(werte.stabilitaetsmass);
  for (int i = 1; i <= 4; ++i) z.schraenkung[i] = static_cast<float>(werte.schraenkung[i]);
  if (z == lauf_.Zusatz())
    Anzeigen();
  else
    lauf_.ZusatzSetzen(z);  // Geaendert shows the new figures
}

void NurfluegelFenster::Melden(const QString& text) {
  meldung_->setText(text);
  meldung_->setAccessibleDescription(text);
  meldung_->setVisible(!text.isEmpty());
}

void NurfluegelFenster::Anzeigen() {
  const Profilwerte wurzel = lauf_.Wurzelprofil();
  cm0Innen_->SetzeWert(Text(FormatFixed(wurzel.cm0, 0, 4)));
  a0Innen_->SetzeWert(Zahl(wurzel.a0, 3, "°"));

  for (ErgebnisFeld* f : {gitter_, panknin_, anstellwinkel_, schwerpunkt_, neutralpunkt_,
                          gewogenerSchwerpunkt_, gewogenesMass_, gewogenTrimm_})
    f->SetzeWert({});
  for (int c = 1; c < 13; ++c)
    for (int r = 1; r < 3; ++r) {
      tabelle_->item(r, c)->setText({});
      tabelle_->item(r, c)->setBackground(QBrush());
      tabelle_->item(r, c)->setForeground(QBrush());
    }
  Melden({});
  uebernehmen_->setEnabled(false);

  const GrundrissStand& stand = lauf_.Stand();
  const std::optional<Grundriss>& g = stand.letzter;
  QString hinweis;
  if (!g)
    hinweis = QString::fromUtf8(
        "Erst \u201eRechnen\u201c im Hauptfenster, mit einem Nurflügel "
        "(Abstand 0).");
  else if (g->mitLeitwerk)
    hinweis = QString::fromUtf8(
        "Dieses Fenster ist für Nurflügel: das gerechnete Modell hat ein "
        "Höhenleitwerk (Abstand größer als 0).");
  else if (IstEnte(*g))
    hinweis = QString::fromUtf8(
        "Dieses Fenster ist für Nurflügel: das gerechnete Modell ist eine Ente, mit dem "
        "Leitwerk vor dem Flügel (Abstand kleiner als 0).");
  else if (stand.spaeterFehler)
    hinweis = QString::fromUtf8(
        "Aus der letzten gelungenen Rechnung; die letzte brachte einen "
        "Fehler.");
  hinweis_->setText(hinweis);
  hinweis_->setAccessibleDescription(hinweis);
  hinweis_->setVisible(!hinweis.isEmpty());

  const int anzahl = g ? g->fluegel.anzahl : 4;
  for (int i = 0; i < 4; ++i) {
    const bool da = i < anzahl;
    schraenkung_[i]->setEnabled(da);
    stationen_[i]->setText(
        da && g ? QString::fromUtf8("bei Spannweite %1 mm%2")
                      .arg(Text(FormatFixed(g->fluegel.spannweite[i + 1], 0, 0)))
                      .arg(i + 1 == anzahl ? QString::fromUtf8(" (Endrippe)") : QString())
                : QString());
  }
  if (!eingabeFehler_.isEmpty()) {
    Melden(eingabeFehler_);
    return;
  }
  if (!g || g->mitLeitwerk || !lauf_.Nurfluegel()) return;

  const NurfluegelStand& n = *lauf_.Nurfluegel();
  const NurfluegelErgebnis& r = n.ergebnis;
  if (!r.Ok()) {
    Melden(Text(r.fehler));
    return;
  }
  if (r.schraenkung) {
    gitter_->SetzeWert(Zahl(*r.schraenkung, 2, "°"));
    anstellwinkel_->SetzeWert(Zahl(*r.anstellwinkel, 2, "°"));
    uebernehmen_->setEnabled(true);
  } else {
    gitter_->SetzeWert(Text(r.schraenkungHinweis));
    anstellwinkel_->SetzeWert(QString::fromUtf8("keiner, ohne trimmende Schränkung"));
  }
  if (n.panknin.Ok()) {
    QString text = Zahl(n.panknin.geometrischeSchraenkung, 2, "°");
    if (n.panknin.mehrereTrapeze)
      text += QString::fromUtf8(
          " (der Flügel hat mehrere Trapeze: gerechnet für das gerade "
          "Ersatztrapez aus Wurzel- und Endrippe)");
    panknin_->SetzeWert(text);
  } else {
    panknin_->SetzeWert(Text(n.panknin.fehler));
  }
  schwerpunkt_->SetzeWert(Zahl(r.schwerpunkt, 1, " mm") +
                          QString::fromUtf8(" hinter der Nasenleiste der Wurzel"));
  neutralpunkt_->SetzeWert(Zahl(r.neutralpunkt, 1, " mm"));

  for (int c = 1; c <= static_cast<int>(r.trimmTabelle.size()) && c < 13; ++c) {
    const TrimmPunkt& p = r.trimmTabelle[c - 1];
    tabelle_->item(1, c)->setText(Text(FormatFixed(p.schwerpunkt, 0, 1)));
    tabelle_->item(2, c)->setText(Text(FormatFixed(p.stabilitaetsmass, 0, 1)));
    // Decided on the margin as shown, so that a column reading 4.0 is highlighted.
    const double gezeigt = std::round(p.stabilitaetsmass * 10) / 10;
    if (gezeigt >= 4 && gezeigt <= 8)
      for (int zeile = 1; zeile < 3; ++zeile) {
        tabelle_->item(zeile, c)->setBackground(kMarkiert);
        tabelle_->item(zeile, c)->setForeground(QColor(Qt::white));
      }
  }

  if (gewogen_) {
    gewogenerSchwerpunkt_->SetzeWert(Zahl(*gewogen_, 1, " mm"));
    const TrimmBeiSchwerpunkt t = TrimmBei(r, *gewogen_);
    gewogenesMass_->SetzeWert(Zahl(t.stabilitaetsmass, 1, " %"));
    gewogenTrimm_->SetzeWert(t.auftriebsbeiwert ? Text(FormatFixed(*t.auftriebsbeiwert, 0, 2))
                                                : Text(t.hinweis));
  }
}

void NurfluegelFenster::GewogenerSchwerpunkt(double schwerpunkt) {
  gewogen_ = schwerpunkt;
  Anzeigen();
}

void NurfluegelFenster::ProfilAussenLaden() {
  std::string name, cm0, a0;
  std::optional<ProfilDaten> daten;
  try {
    daten = ProfilDateiLaden(
        dialoge_, {[&](const std::string& t) { name = t; }, [&](const std::string& t) { cm0 = t; },
                   [&](const std::string& t) { a0 = t; }, ""});
  } catch (const std::exception& e) {
    // The file could not be opened: reported as "Profildatei" reports it, and said here.
    dialoge_.Fehlermeldung(Fehlerberichtstext(e.what()));
    Melden(
        QString::fromUtf8("Die Profildatei außen ließ sich nicht öffnen; cm0 und a0 außen "
                          "bleiben."));
    return;
  }
  if (!daten) return;  // cancelled
  if (cm0.empty() || a0.empty()) {
    Melden(QString::fromUtf8("Die Profildatei außen ist kein brauchbares Profil") +
           (daten->konturFehler.empty()
                ? QString()
                : QString::fromUtf8(" (") + Text(daten->konturFehler) + QChar(')')) +
           QString::fromUtf8("; cm0 und a0 außen bleiben."));
    return;
  }
  {
    const QSignalBlocker a(cm0Aussen_), b(a0Aussen_);
    cm0Aussen_->setText(Text(cm0).trimmed());
    a0Aussen_->setText(Text(a0).trimmed());
  }
  // The file's figures are kept only within the extras' limits, as typed ones are.
  const std::optional<double> cm0Wert = FeldWert(cm0Aussen_), a0Wert = FeldWert(a0Aussen_);
  std::string fehler = !cm0Wert ? ZusatzKeineZahl(kMomentenbeiwertGrenze, "außen")
                                : ZusatzPruefen(kMomentenbeiwertGrenze, *cm0Wert, "außen");
  if (fehler.empty())
    fehler = !a0Wert ? ZusatzKeineZahl(kNullauftriebswinkelGrenze, "außen")
                     : ZusatzPruefen(kNullauftriebswinkelGrenze, *a0Wert, "außen");
  if (!fehler.empty()) {
    FelderAusZusatz(true);
    Melden(Text(fehler) + QString::fromUtf8(" cm0 und a0 außen bleiben."));
    return;
  }
  ModellZusatz z = lauf_.Zusatz();
  z.profilAussen = name;
  z.cm0Aussen = static_cast<float>(*cm0Wert);
  z.a0Aussen = static_cast<float>(*a0Wert);
  lauf_.ZusatzSetzen(z);
  Anzeigen();
  profilName_->setText(QString::fromUtf8("aus ") + Text(name));
}

void NurfluegelFenster::LineareSchraenkungEintragen() {
  const std::optional<Grundriss>& g = lauf_.Stand().letzter;
  if (!g || !lauf_.Nurfluegel() || !lauf_.Nurfluegel()->ergebnis.schraenkung) return;
  const double spitze = *lauf_.Nurfluegel()->ergebnis.schraenkung;
  const int anzahl = g->fluegel.anzahl;
  const double b = g->fluegel.spannweite[anzahl];
  for (int i = 0; i < 4; ++i) {
    const QSignalBlocker sperre(schraenkung_[i]);
    schraenkung_[i]->setText(
        i < anzahl ? Text(FormatFixed(spitze * g->fluegel.spannweite[i + 1] / b, 0, 2)).trimmed()
                   : QStringLiteral("0"));
  }
  EingabenUebernehmen();
}

}  // namespace tarolin
