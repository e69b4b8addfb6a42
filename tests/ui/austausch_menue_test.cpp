// "Datei" → "Exportieren" and "Importieren" through the real window: the files name the CG of
// the run that computed the model, and an import asks about a changed model as "Öffnen" does.
#include <QAction>

#include "core/waegung.h"
#include "exchange/austausch_befehle.h"
#include "exchange/zahl_format.h"
#include "modelfile/modell_datei.h"
#include "support/modelle.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

class AustauschMenueTest : public FensterTest {
 protected:
  TempOrdner ordner;

  void Befehl(const char* name) { w<QAction>(name)->trigger(); }
  void Waehle(const std::string& pfad) { dialoge.antworten.push_back(DateiWahl{pfad, 1}); }
  std::size_t Dialoge(Art art) const {
    std::size_t n = 0;
    for (const auto& e : dialoge.eintraege) n += e.art == art;
    return n;
  }
};

TEST_F(AustauschMenueTest, ExportWritesTheModelWithTheCgOfItsRun) {
  EXPECT_EQ(w<QAction>("Xflr5Exportieren1")->text().toStdString(), "XFLR5-Flugzeug (*.xml)");
  EXPECT_EQ(w<QAction>("AvlExportieren1")->text().toStdString(), "AVL-Geometrie (*.avl)");
  ZweiTrapezModell(fenster.Formular());

  // Not calculated yet: no CG to name, so no dialog and no file.
  Befehl("AvlExportieren1");
  EXPECT_EQ(meldungen(), std::vector<std::string>{kExportOhneLauf});
  EXPECT_EQ(Dialoge(Art::Exportieren), 0u);

  QTest::mousePress(w("Button1"), Qt::LeftButton);
  ASSERT_EQ(meldungen().size(), 1u);
  const Real schwerpunkt = BereichsMitte(*fenster.Lauf().Empfohlen()->bereich);
  Waehle(ordner.Pfad("segler"));
  Befehl("AvlExportieren1");
  Waehle(ordner.Pfad("segler"));
  Befehl("Xflr5Exportieren1");
  EXPECT_EQ(Dialoge(Art::Exportieren), 2u);
  EXPECT_TRUE(fehler().empty());
  const std::string avl = Bytes(ordner.Pfad("segler.avl"));
  EXPECT_NE(avl.find("\n" + ZahlText(static_cast<double>(schwerpunkt), 4, true) + "  0.0  0.0\n"),
            std::string::npos)
      << avl;
  const std::string xml = Bytes(ordner.Pfad("segler.xml"));
  EXPECT_NE(xml.find("<Type>ELEVATOR</Type>"), std::string::npos);

  // Typed after the run: the run's CG is not this model's.
  fenster.Formular().SetZelle("StringGrid1", 2, 1, "260");
  Befehl("Xflr5Exportieren1");
  EXPECT_EQ(meldungen().back(), kExportOhneLauf);
  EXPECT_EQ(Dialoge(Art::Exportieren), 2u);
}

TEST_F(AustauschMenueTest, ImportOfAChangedModelAsksFirst) {
  ZweiTrapezModell(fenster.Formular());  // typed: a changed model
  const ModellTexte vorher = TexteAusFormular(fenster.Formular());

  // Cancelled question: no dialog, nothing changed.
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Abbrechen);
  Waehle(Testdaten("exchange/beispiel_a.xml"));
  Befehl("Xflr5Importieren1");
  EXPECT_EQ(dialoge.Texte(Art::Speichernfrage).size(), 1u);
  EXPECT_EQ(Dialoge(Art::Importieren), 0u);
  EXPECT_EQ(TexteAusFormular(fenster.Formular()), vorher);

  // Discarded: the file's model, with its dihedral in the extras; what it leaves out is said.
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);
  Befehl("Xflr5Importieren1");
  EXPECT_EQ(Dialoge(Art::Importieren), 1u);
  EXPECT_EQ(text("Edit3"), "900");
  EXPECT_EQ(Zelle("StringGrid1", 1, 2), "2003.056");
  EXPECT_EQ(fenster.Lauf().Zusatz().vForm[1], 5);
  EXPECT_EQ(fenster.Lauf().Zusatz().leitwerksHoehe, 40);
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_NE(meldungen()[0].find("Massen und Schwerpunkt"), std::string::npos);
  // The imported model is unsaved work: "Neu" asks about it.
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Abbrechen);
  Befehl("Neu1");
  EXPECT_EQ(dialoge.Texte(Art::Speichernfrage).size(), 3u);
  EXPECT_EQ(text("Edit3"), "900");
}

TEST_F(AustauschMenueTest, RefusedFileChangesNothing) {
  ZweiTrapezModell(fenster.Formular());
  ModellZusatz zusatz = fenster.Lauf().Zusatz();
  zusatz.vForm = {2, 2, 0, 0};
  fenster.Lauf().ZusatzSetzen(zusatz);
  const ModellTexte vorher = TexteAusFormular(fenster.Formular());
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);
  Waehle(ordner.Datei("fremd.xml", "<?xml version=\"1.0\"?><html><body/></html>"));
  Befehl("Xflr5Importieren1");
  EXPECT_EQ(TexteAusFormular(fenster.Formular()), vorher);
  EXPECT_EQ(fenster.Lauf().Zusatz(), zusatz);
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_NE(meldungen()[0].find("„fremd.xml“ wurde nicht übernommen"), std::string::npos);
  EXPECT_TRUE(fehler().empty());
}

TEST_F(AustauschMenueTest, ImportedModelIsNotSavedIntoTheLastOpenedFile) {
  ZweiTrapezModell(fenster.Formular());
  Waehle(ordner.Pfad("alt.dam"));
  Befehl("Speichernunter1");
  const std::string alt = Bytes(ordner.Pfad("alt.dam"));
  Waehle(ordner.Pfad("alt.dam"));
  Befehl("ffnen1");

  Waehle(Testdaten("exchange/beispiel_a.xml"));
  Befehl("Xflr5Importieren1");
  ASSERT_EQ(text("Edit3"), "900");
  // "Speichern" asks for a name (cancelled here) and leaves the opened model's file alone.
  Befehl("Speichern1");
  EXPECT_EQ(Dialoge(Art::SpeichernUnter), 2u);
  EXPECT_EQ(Bytes(ordner.Pfad("alt.dam")), alt);
}

}  // namespace
}  // namespace tarolin::testing
