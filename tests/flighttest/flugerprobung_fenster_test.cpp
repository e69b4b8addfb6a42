// The window "Flugerprobung", driven as a user drives it: flights typed into the table's cells
// (found by their accessible names) or brought by the model extras, the results read from the
// labels a screen reader reads.
#include "flighttest/flugerprobung_fenster.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "core/rechenlauf.h"
#include "core/zahlen.h"
#include "flighttest/erprobungs_bild.h"
#include "lauf/lauf_stand.h"
#include "modelfile/modell_dateien.h"
#include "modelfile/modell_zusatz_datei.h"
#include "support/erprobungsfluege.h"
#include "support/fenster_treiber.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "widgets/ergebnis_feld.h"

namespace tarolin {
namespace {

using testing::Fluege;
using testing::TrimmModell;

// A tailed model with the generator's wing (area and mean chord) and three classic neutral
// points; its band runs from 130.0 to 136.0 mm.
GrundrissStand Lauf() {
  const TrimmModell m;
  Grundriss g;
  g.mitLeitwerk = true;
  g.abstand = 900;
  g.flaecheF = static_cast<float>(m.fluegelflaeche);
  g.mittlTiefeF = static_cast<float>(m.mittlTiefe);
  g.npF = 60;
  g.npSchenk = 130;
  g.npAltenkirch = 133;
  g.npRussow = 136;
  return {g, false};
}

class FlugerprobungFensterTest : public ::testing::Test, public testing::FensterTreiber {
 protected:
  FlugerprobungFensterTest() : FensterTreiber([this] { return fenster.get(); }) {
    fenster = std::make_unique<FlugerprobungFenster>(lauf);
  }

  // Adds a row by its button and types its four cells ("" empties one, nullptr keeps what the
  // window offered).
  void Zeile(const char* schwerpunkt, const char* masse, const char* kmh, const char* trimm) {
    Druecken("ZeileHinzufuegen");
    const int zeile = static_cast<int>(lauf.Zusatz().fluege.size());
    const char* texte[] = {schwerpunkt, masse, kmh, trimm};
    const char* spalten[] = {"Schwerpunkt", "Masse", "Geschwindigkeit", "Trimmung"};
    for (int c = 0; c < 4; ++c)
      if (texte[c])
        Tippen(Finden<QLineEdit>(QStringLiteral("Zeile %1 ").arg(zeile) + spalten[c]),
               QString::fromUtf8(texte[c]));
  }

  // A cell of the table as a screen reader gets it from the table: found by its accessible name,
  // its shown text and its description (the value heard).
  QTableWidgetItem* ZellenItem(const char* name) {
    for (QTableWidget* t : fenster->findChildren<QTableWidget*>())
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (QTableWidgetItem* i = t->item(r, c);
              i && i->data(Qt::AccessibleTextRole).toString() == QString::fromUtf8(name))
            return i;
    ADD_FAILURE() << "no cell named " << name;
    return nullptr;
  }
  QString Zelle(const char* name) {
    const QTableWidgetItem* i = ZellenItem(name);
    return i ? i->text() : QStringLiteral("(fehlt)");
  }

  void FluegeSetzen(const std::vector<ErprobungsFlug>& fluege) {
    ModellZusatz z = lauf.Zusatz();
    z.fluege = fluege;
    lauf.ZusatzSetzen(z);
  }

  // Nothing the window shows is a number that means nothing.
  void ExpectKeinUnsinn() {
    const QRegularExpression unsinn(QStringLiteral("\\b(inf|nan)\\b"),
                                    QRegularExpression::CaseInsensitiveOption);
    for (const QLabel* l : fenster->findChildren<QLabel*>())
      EXPECT_FALSE(l->text().contains(unsinn))
          << l->accessibleName().toStdString() << ": " << l->text().toStdString();
  }

  LaufStand lauf;
  std::unique_ptr<FlugerprobungFenster> fenster;
};

double Mm(const QString& text) {
  return text.section(QChar(' '), 0, 0).toDouble();
}

TEST_F(FlugerprobungFensterTest, GeneratorFlightsGiveTheKnownNeutralPointWithinTheInterval) {
  // The worked model with tail, computed: its run gives the wing's area and mean chord the
  // generator's model has (51.6 dm², 219.22 mm), so the known point comes back only when the
  // window takes both from the run.
  MemoryApp rechner;
  testing::ZweiTrapezModell(rechner.form);
  rechner.Ausfuehren(Button1MouseDown);
  ASSERT_TRUE(rechner.zustand.grundriss.letzter);
  lauf.Veroeffentlichen(rechner.zustand.grundriss);
  const TrimmModell m;
  struct Fall {
    double rauschen;
    std::uint32_t saat;
    std::vector<double> schwerpunkte;
  };
  const Fall faelle[] = {
      {0, 1, {95, 105, 115}},
      {0.05, 1, {95, 105, 115, 120}},
      {0.05, 7, {90, 100, 110, 118, 125}},
      {0.1, 3, {90, 100, 110, 120, 130}},
  };
  for (const Fall& f : faelle) {
    FluegeSetzen(Fluege(m, f.schwerpunkte, {30, 40, 50, 60, 75}, f.rauschen, f.saat));
    const FlugerprobungErgebnis& r = fenster->Ergebnis();
    ASSERT_TRUE(r.Ok()) << r.fehler;
    ASSERT_TRUE(r.vonNeutralpunkt && r.bisNeutralpunkt) << r.satz;
    EXPECT_LE(*r.vonNeutralpunkt, m.neutralpunkt) << f.rauschen;
    EXPECT_GE(*r.bisNeutralpunkt, m.neutralpunkt) << f.rauschen;
    if (f.rauschen == 0) {
      EXPECT_NEAR(*r.neutralpunkt, m.neutralpunkt, 1e-6);
    }
    // Shown as read: the point and its interval, the sentence, each row's margin.
    EXPECT_EQ(Wert("Gemessener Neutralpunkt"),
              QString::fromStdString(FormatFixed(*r.neutralpunkt, 0, 1)) + " mm");
    EXPECT_LE(Mm(Wert("95-%-Bereich")), m.neutralpunkt);
    EXPECT_GE(Mm(Wert("95-%-Bereich").section(QStringLiteral("bis "), 1)), m.neutralpunkt);
    EXPECT_EQ(Wert("Auswertung"), QString::fromStdString(r.satz));
    const double margin = (*r.neutralpunkt - f.schwerpunkte[0]) / m.mittlTiefe * 100;
    EXPECT_EQ(Zelle("Zeile 1 Stabilitätsmaß"),
              QString::fromStdString(FormatFixed(margin, 0, 1)) + " %");
    EXPECT_EQ(Wert("Luftdichte"), QString::fromUtf8("1.225 kg/m³"));
    EXPECT_EQ(Wert("Hinweise zu den Flügen"), "");
  }
  // Beside it the band of the run's computed neutral points.
  ASSERT_TRUE(lauf.Empfohlen() && lauf.Empfohlen()->band.Ok());
  const NeutralpunktBand& band = lauf.Empfohlen()->band;
  EXPECT_EQ(Wert("Berechnete Neutralpunkte"), QString::fromStdString(BandSatz(band)));
  EXPECT_GE(band.glieder.size(), 4u);  // the three methods and the lattice
  ExpectKeinUnsinn();
}

TEST_F(FlugerprobungFensterTest, EachFaultGetsItsSentenceAndNoNumber) {
  const TrimmModell m;
  const auto drei = Fluege(m, {95, 105, 115}, {35, 55});
  // A model unstable at every flown CG: the crossing lies ahead of them.
  TrimmModell instabil;
  instabil.neutralpunkt = 80;
  const auto verkehrt = Fluege(instabil, {95, 105, 115}, {35, 55});
  std::vector<ErprobungsFlug> fehlend = drei;
  fehlend[1].masse.reset();
  std::vector<ErprobungsFlug> doppelt = drei;
  doppelt.push_back(drei[0]);
  auto nah = Fluege(m, {95, 105, 115}, {40, 41});
  struct Fall {
    const char* name;
    bool mitLauf;
    std::vector<ErprobungsFlug> fluege;
    const char* auswertung;  // the start of the sentence, or "" for a measured point
    const char* hinweis;     // the start of the notes
  };
  const Fall faelle[] = {
      {"no run", false, drei,
       "Ohne Flügelfläche und mittlere Flügeltiefe gibt es keine Auswertung: bitte zuerst das "
       "Modell rechnen.",
       ""},
      {"no flights", true, {}, "Es ist noch kein vollständiger Flug eingetragen", ""},
      {"single CG", true, Fluege(m, {105}, {35, 55}), "Alle Flüge haben denselben Schwerpunkt", ""},
      {"missing cell", true, fehlend, "Gemessener Neutralpunkt",
       "Zeile 2 zählt nicht: die Masse fehlt."},
      {"duplicate", true, doppelt, "Gemessener Neutralpunkt",
       "Zeile 7 zählt nicht: sie gleicht Zeile 1."},
      {"speeds too close", true, nah, "Bei keinem Schwerpunkt lässt sich eine Steigung",
       "Beim Schwerpunkt 95.0 mm liegen die Geschwindigkeiten zu nah beieinander"},
      {"no crossing behind the CGs", true, verkehrt,
       "Die Gerade der Steigungen kreuzt die Null vor allen erflogenen Schwerpunkten", ""},
      {"two CGs", true, Fluege(m, {95, 115}, {35, 55}),
       "Gemessener Neutralpunkt 134.8 mm (aus zwei Schwerpunkten", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    LaufStand eigener;
    if (f.mitLauf) eigener.Veroeffentlichen(Lauf());
    ModellZusatz z;
    z.fluege = f.fluege;
    eigener.ZusatzSetzen(z);
    fenster = std::make_unique<FlugerprobungFenster>(eigener);
    EXPECT_TRUE(Wert("Auswertung").startsWith(QString::fromUtf8(f.auswertung)))
        << Wert("Auswertung").toStdString();
    const QString hinweise = Wert("Hinweise zu den Flügen");
    if (*f.hinweis == '\0')
      EXPECT_TRUE(hinweise.isEmpty()) << hinweise.toStdString();
    else
      EXPECT_TRUE(hinweise.startsWith(QString::fromUtf8(f.hinweis))) << hinweise.toStdString();
    if (!fenster->Ergebnis().neutralpunkt && !f.fluege.empty()) {
      EXPECT_EQ(Wert("Gemessener Neutralpunkt"), "keiner");
      EXPECT_EQ(Zelle("Zeile 1 Stabilitätsmaß"), "");
    }
    ExpectKeinUnsinn();
    fenster.reset();
  }
  // With two CGs the point only, and the interval says why not.
  LaufStand zwei;
  zwei.Veroeffentlichen(Lauf());
  ModellZusatz z;
  z.fluege = Fluege(m, {95, 115}, {35, 55});
  zwei.ZusatzSetzen(z);
  fenster = std::make_unique<FlugerprobungFenster>(zwei);
  EXPECT_EQ(Wert("95-%-Bereich"), "keiner (zwei Schwerpunkte)");
  EXPECT_EQ(Wert("Gemessener Neutralpunkt"), "134.8 mm");
}

TEST_F(FlugerprobungFensterTest, TypedRowsAreKeptHalfFilledRefusedTextsNamedAndSavedAsExtras) {
  lauf.Veroeffentlichen(Lauf());
  MemoryForm form;
  ModellDateien dateien;
  dateien.StandMerken(form, lauf.Zusatz());
  // The weighed CG and mass are offered for a new row.
  AuswiegeErgebnis gewogen;
  gewogen.messung = Schwerpunktmessung{1800, 105.04f};
  lauf.AuswiegungSetzen(gewogen);
  Zeile(nullptr, nullptr, "40", "");
  EXPECT_EQ(Feld("Zeile 1 Schwerpunkt"), "105");
  EXPECT_EQ(Feld("Zeile 1 Masse"), "1800");
  ASSERT_EQ(lauf.Zusatz().fluege.size(), 1u);
  EXPECT_EQ(lauf.Zusatz().fluege[0], (ErprobungsFlug{105, 1800, 40, std::nullopt}));
  EXPECT_TRUE(dateien.Geaendert(form, lauf.Zusatz()));  // "save changes?" asks for it
  EXPECT_TRUE(Wert("Hinweise zu den Flügen").startsWith("Zeile 1 zählt nicht: die Trimmung fehlt"));

  // A value beyond its limit gets the table's sentence; the extras keep the last good one.
  Tippen("Zeile 1 Masse", "0");
  EXPECT_EQ(Wert("Hinweise zu den Flügen"),
            QString::fromUtf8("Die Masse in Zeile 1 muss größer als 0 g und höchstens 100000 g "
                              "sein. Die Zeile zählt nicht."));
  EXPECT_EQ(lauf.Zusatz().fluege[0].masse, 1800);
  Tippen("Zeile 1 Masse", "1e");
  EXPECT_TRUE(Wert("Hinweise zu den Flügen").startsWith("Die Masse in Zeile 1 ist keine Zahl."));
  Tippen("Zeile 1 Masse", "1750");
  Tippen("Lufttemperatur", "60");
  EXPECT_EQ(Wert("Auswertung"),
            QString::fromUtf8("Die Lufttemperatur muss zwischen -40 °C und 50 °C liegen."));
  EXPECT_EQ(lauf.Zusatz().temperatur, 6);  // the last accepted text, "6" on the way to "60"
  Tippen("Lufttemperatur", "-2.5");
  Tippen("Platzhöhe", "480");
  Finden<QComboBox>("Trimmung in")->setCurrentIndex(2);
  Zeile("115", "1750", "", "");  // a second row, half filled

  // Written and read back as a model's extras file, the table comes back as it was.
  const ZusatzGelesen gelesen = ZusatzLesen(ZusatzBytes(lauf.Zusatz()).toStdString());
  ASSERT_TRUE(gelesen.Vollstaendig());
  const std::vector<ErprobungsFlug> erwartet = {{105, 1750, 40, std::nullopt},
                                                {115, 1750, std::nullopt, std::nullopt}};
  EXPECT_EQ(gelesen.zusatz.fluege, erwartet);
  EXPECT_EQ(gelesen.zusatz.trimmEinheit, TrimmEinheit::ServoProzent);
  LaufStand geoeffnet;
  geoeffnet.ZusatzSetzen(gelesen.zusatz);
  fenster = std::make_unique<FlugerprobungFenster>(geoeffnet);
  EXPECT_EQ(Feld("Zeile 2 Schwerpunkt"), "115");
  EXPECT_EQ(Feld("Zeile 2 Geschwindigkeit"), "");
  EXPECT_EQ(Feld("Lufttemperatur"), "-2.5");
  EXPECT_EQ(Feld("Platzhöhe"), "480");
  EXPECT_EQ(Finden<QComboBox>("Trimmung in")->currentIndex(), 2);

  // "Neu" in the main window gives the defaults: the table follows.
  geoeffnet.ZusatzSetzen(ModellZusatz{});
  EXPECT_EQ(fenster->findChildren<QLineEdit*>().size(), 2);  // temperature and altitude
  EXPECT_EQ(Feld("Lufttemperatur"), "15");
}

TEST_F(FlugerprobungFensterTest, RemovingARowTakesTheOneLastWrittenIn) {
  lauf.Veroeffentlichen(Lauf());
  Zeile("95", "1800", "35", "1");
  Zeile("105", "1800", "35", "2");
  Zeile("115", "1800", "35", "3");
  Tippen("Zeile 2 Trimmung", "2.5");
  Druecken("ZeileEntfernen");
  ASSERT_EQ(lauf.Zusatz().fluege.size(), 2u);
  EXPECT_EQ(lauf.Zusatz().fluege[1].schwerpunkt, 115);
  EXPECT_EQ(Feld("Zeile 2 Schwerpunkt"), "115");
  Druecken("ZeileEntfernen");  // then the last
  ASSERT_EQ(lauf.Zusatz().fluege.size(), 1u);
  EXPECT_EQ(lauf.Zusatz().fluege[0].schwerpunkt, 95);
}

TEST_F(FlugerprobungFensterTest, ResultsAndComputedCellsAreHeardAsCaptionAndValue) {
  lauf.Veroeffentlichen(Lauf());
  FluegeSetzen(Fluege(TrimmModell{}, {95, 105, 115}, {35, 55}, 0.05));
  for (const char* name : {"Luftdichte", "Gemessener Neutralpunkt", "95-%-Bereich", "Auswertung",
                           "Berechnete Neutralpunkte"}) {
    const auto* feld = dynamic_cast<ErgebnisFeld*>(Finden<QLabel>(name));
    ASSERT_TRUE(feld) << name;
    EXPECT_FALSE(feld->Wert().isEmpty()) << name;
    EXPECT_EQ(feld->accessibleDescription(), feld->Wert()) << name;
  }
  // The table's cells are heard through the table (Qt's accessible table lists its items, not
  // the widgets in them): each by its name, its value as the description, the typed ones too.
  for (const char* name : {"Zeile 1 Auftriebsbeiwert", "Zeile 6 Stabilitätsmaß"}) {
    const QTableWidgetItem* zelle = ZellenItem(name);
    ASSERT_TRUE(zelle) << name;
    EXPECT_FALSE(zelle->text().isEmpty()) << name;
    EXPECT_EQ(zelle->data(Qt::AccessibleDescriptionRole).toString(), zelle->text()) << name;
  }
  Tippen("Zeile 2 Geschwindigkeit", "47.5");
  EXPECT_EQ(ZellenItem("Zeile 2 Geschwindigkeit")->data(Qt::AccessibleDescriptionRole), "47.5");
  // The plot says what it shows, with the figures.
  const auto bilder = fenster->findChildren<ErprobungsBild*>();
  ASSERT_EQ(bilder.size(), 1);
  const QString beschreibung = bilder.front()->accessibleDescription();
  EXPECT_TRUE(beschreibung.contains(QString::fromUtf8("6 Flüge"))) << beschreibung.toStdString();
  EXPECT_TRUE(
      beschreibung.contains("Die Gerade kreuzt die Null bei " + Wert("Gemessener Neutralpunkt")))
      << beschreibung.toStdString();
  EXPECT_TRUE(
      beschreibung.contains("Berechnete Neutralpunkte von 130.0 mm (nach Schenk) bis "
                            "136.0 mm (nach Russow)."))
      << beschreibung.toStdString();
  // It paints at any size without failing.
  for (const QSize groesse : {QSize(700, 300), QSize(50, 30), QSize(2000, 900)}) {
    bilder.front()->resize(groesse);
    EXPECT_FALSE(bilder.front()->grab().isNull());
  }
}

}  // namespace
}  // namespace tarolin
