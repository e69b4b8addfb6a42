// Reading XFLR5 plane files: the ways XFLR5 itself writes and reads them, what the window
// cannot hold, and files that are refused whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/steuerelemente.h"
#include "exchange/austausch_befehle.h"
#include "exchange/xflr5_leser.h"
#include "modelfile/modell_datei.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"

namespace tarolin::testing {
namespace {

// Reads a reference file from the exchange test data. If it cannot be opened the test is marked
// failed but carries on with whatever readAll returns, so later expectations report the real
// symptom.
std::string Datei(const std::string& name) {
  QFile datei(QString::fromStdString(Testdaten("exchange/" + name)));
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
  return datei.readAll().toStdString();
}

// Replaces only the first occurrence of alt. When alt is not in the text, a failure is recorded
// and the text is returned unchanged, so a case whose search string no longer matches fails loudly
// instead of quietly testing the unmodified file.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  const auto pos = text.find(alt);
  EXPECT_NE(pos, std::string::npos) << alt;
  if (pos != std::string::npos) text.replace(pos, alt.size(), neu);
  return text;
}

// A plane of a main wing with the given sections and an optional second element.
std::string Flugzeug(const std::string& sektionen, const std::string& weiteres = "") {
  // The length unit is 0.001 m, so every section figure passed in is read as millimetres; the
  // single wing is marked MAINWING.
  return "<explane version=\"1.0\"><Units><length_unit_to_meter>0.001</length_unit_to_meter>"
         "</Units><Plane><Name>P</Name><wing><Type>MAINWING</Type><Sections>" +
         sektionen + "</Sections></wing>" + weiteres + "</Plane></explane>";
}

// Values go through std::to_string, so 200 is written as "200.000000". Each section holds exactly
// the five elements position, chord, offset, dihedral and twist.
std::string Sektion(double y, double tiefe, double versatz = 0, double vForm = 0,
                    double twist = 0) {
  return "<Section><y_position>" + std::to_string(y) + "</y_position><Chord>" +
         std::to_string(tiefe) + "</Chord><xOffset>" + std::to_string(versatz) +
         "</xOffset><Dihedral>" + std::to_string(vForm) + "</Dihedral><Twist>" +
         std::to_string(twist) + "</Twist></Section>";
}

// Every tail built here sits at x 900 and z 40 in the file's units, whatever its header says.
std::string Leitwerk(const std::string& kopf, const std::string& sektionen) {
  return "<wing>" + kopf + "<Position>900, 0, 40</Position><Sections>" + sektionen +
         "</Sections></wing>";
}

// Files XFLR5 reads as a plane, in the forms its reader and writer know.
TEST(Xflr5Lesen, TakesThePlaneAsXflr5ReadsIt) {
  // fluegel and leitwerk are the expected trapezoid counts; spitze is the expected full span at
  // the tip, for example A 2 × (600 + 400 / cos 5°) ≈ 2003.056.
  struct Fall {
    const char* name;
    std::string text;
    int fluegel, leitwerk;  // trapezoids; leitwerk 0: a flying wing
    float abstand, hoehe, vWinkel, spitze;
  };
  const std::string a = Datei("beispiel_a.xml");
  // In the metres case the expected figures are consistent with the wing's Position and root
  // xOffset being taken into account. 680 is 0.8 m less 0.1 + 0.02 m, 50 is 0.1 − 0.05 m, and 1400
  // is twice 0.7 m, all in mm. The straight-line case has six sections (five trapezoids); those at
  // 100, 200 and 300 lie on one line, so four are expected.
  const std::vector<Fall> faelle = {
      {"example A", a, 2, 1, 900, 40, 0, 2003.056f},
      {"example A without Type (roles by order)",
       Ersetzt(Ersetzt(a, "<Type>MAINWING</Type>", ""), "<Type>ELEVATOR</Type>", ""), 2, 1, 900, 40,
       0, 2003.056f},
      {"element names in other case",
       Ersetzt(Ersetzt(a, "<Chord>200</Chord>", "<CHORD>200</CHORD>"),
               "<y_position>600</y_position>", "<Y_Position>600</Y_Position>"),
       2, 1, 900, 40, 0, 2003.056f},
      {"example B, no declaration", Datei("beispiel_b.xml"), 1, 0, 0, 0, 0, 1400},
      {"V-tail as a double fin on the axis", Datei("beispiel_c_doppelfinne.xml"), 1, 1, 850, 20, 40,
       1600},
      {"metres, wing placed off the origin",
       "<explane version=\"1.0\"><Plane><wing><Position>0.1, 0, 0.05</Position><Sections>"
       "<Section><y_position>0</y_position><Chord>0.2</Chord><xOffset>0.02</xOffset>"
       "<x_number_of_panels>8</x_number_of_panels></Section>"
       "<Section><y_position>0.7</y_position><Chord>0.15</Chord><xOffset>0.05</xOffset>"
       "</Section></Sections></wing>"
       "<wing><Type>elevator</Type><Position>0.8, 0, 0.1</Position><Sections>"
       "<Section><Chord>0.1</Chord></Section><Section><y_position>0.2</y_position>"
       "<Chord>0.08</Chord></Section></Sections></wing></Plane></explane>",
       1, 1, 680, 50, 0, 1400},
      {"sections on a straight line where more than four trapezoids",
       Flugzeug(Sektion(0, 200) + Sektion(100, 195, 1) + Sektion(200, 190, 2) +
                Sektion(300, 185, 3) + Sektion(600, 150, 20, 5) + Sektion(800, 120, 40)),
       4, 0, 0, 0, 0, 1600},
      {"a flap break (two sections at one place)",
       Flugzeug(Sektion(0, 200) + Sektion(300, 180, 5) + Sektion(300, 180, 5, 3) +
                Sektion(700, 120, 30)),
       2, 0, 0, 0, 0, 1400},
  };
  // Each file must be taken; counts, tip span, tail distance, height and V angle are then checked
  // against the row.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Xflr5Gelesen g = Xflr5Lesen(f.text);
    ASSERT_TRUE(g.modell) << g.fehler;
    const AustauschModell& m = *g.modell;
    EXPECT_EQ(m.fluegel.anzahl, f.fluegel);
    // The tip is station anzahl, so this compares the full span at the outermost section, within
    // 2e-3 mm.
    EXPECT_NEAR(m.fluegel.spannweite[m.fluegel.anzahl], f.spitze, 2e-3);
    EXPECT_EQ(m.leitwerk ? m.leitwerk->anzahl : 0, f.leitwerk);
    EXPECT_NEAR(m.abstand, f.abstand, 1e-3);
    EXPECT_NEAR(m.leitwerksHoehe, f.hoehe, 1e-3);
    EXPECT_NEAR(m.vWinkelLeitwerk, f.vWinkel, 1e-4);
  }
  // What the flap break's outer section says of the next trapezoid holds there.
  const auto klappe = Xflr5Lesen(faelle.back().text);
  EXPECT_EQ(klappe.modell->vForm[1], 3);
  // Example A: the outer trapezoid's dihedral; example B: the tip's washout as twist.
  EXPECT_EQ(Xflr5Lesen(a).modell->vForm[1], 5);
  EXPECT_EQ(Xflr5Lesen(Datei("beispiel_b.xml")).modell->schraenkung[1], -3);
}

// Kept: the planform. Listed, once, in the message: what the window cannot hold.
TEST(Xflr5Lesen, ListsWhatTheModelLeavesOut) {
  const std::string a = Datei("beispiel_a.xml");
  // A fin element with its own position and two sections, appended to example A to trigger the fin
  // entry.
  const std::string fin =
      "<wing><Type>FIN</Type><isFin>true</isFin><Position>950, 0, 0</Position><Sections>" +
      Sektion(0, 150) + Sektion(200, 100, 40) + "</Sections></wing>";
  struct Fall {
    const char* name;
    std::string text;
    const char* verloren;
  };
  // "masses" uses example A unchanged, so that file's own mass data already produces the entry.
  // The twin-fin case moves the double fin off the axis and adds a separate elevator, and the
  // off-axis fin must then be reported as a fin.
  const std::vector<Fall> faelle = {
      {"a fin", Ersetzt(a, "</Plane>", fin + "</Plane>"), "das Seitenleitwerk"},
      {"a fuselage", Ersetzt(a, "<has_body>false", "<has_body>true"), "der Rumpf"},
      {"masses", a, "Massen und Schwerpunkt"},
      {"a second wing", Ersetzt(a, "</Plane>", "<wing><Type>SECONDWING</Type></wing></Plane>"),
       "der zweite Flügel (Doppeldecker)"},
      {"twist on a model with a tail",
       Ersetzt(a, "<Dihedral>5</Dihedral><Twist>0</Twist>",
               "<Dihedral>5</Dihedral><Twist>-2</Twist>"),
       "die Schränkung des Tragflügels (Tarolin hält sie nur beim Nurflügel)"},
      {"incidence", Ersetzt(a, "<Tilt_angle>0</Tilt_angle>", "<Tilt_angle>2</Tilt_angle>"),
       "die Einstellwinkel (Tilt_angle)"},
      {"twin fins (a double fin off the axis)",
       Ersetzt(Ersetzt(Datei("beispiel_c_doppelfinne.xml"), "850, 0, 20", "850, 100, 20"),
               "</Plane>",
               Leitwerk("<Type>ELEVATOR</Type>", Sektion(0, 100) + Sektion(200, 80)) + "</Plane>"),
       "das Seitenleitwerk"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Xflr5Gelesen g = Xflr5Lesen(f.text);
    ASSERT_TRUE(g.modell) << g.fehler;
    // The expected item must appear among the entries, compared as whole strings.
    EXPECT_NE(std::find(g.verloren.begin(), g.verloren.end(), f.verloren), g.verloren.end());
    const std::string meldung = Xflr5Meldung(g, "plan.xml");
    // rfind with position 0 is a starts-with test: the message must open with the fixed heading
    // naming the file.
    EXPECT_EQ(meldung.rfind("Aus „plan.xml“ nicht übernommen, weil Tarolin es nicht hält:", 0), 0u)
        << meldung;
    // Each left-out item stands on its own line after an en dash.
    EXPECT_NE(meldung.find(std::string("\n– ") + f.verloren), std::string::npos) << meldung;
  }
  // Example B leaves nothing out, so no message at all is produced.
  EXPECT_EQ(Xflr5Meldung(Xflr5Lesen(Datei("beispiel_b.xml")), "b.xml"), "");
}

TEST(Xflr5Lesen, RefusesWhatCannotBeMappedWithAGermanReason) {
  const std::string a = Datei("beispiel_a.xml");
  // Six sections with no three in line, so no section can be dropped and five trapezoids remain,
  // one over the limit.
  const std::string funf = Sektion(0, 200) + Sektion(100, 190) + Sektion(200, 170, 2) +
                           Sektion(300, 160, 8) + Sektion(400, 130, 15) + Sektion(500, 90, 30);
  struct Fall {
    const char* name;
    std::string text;
    const char* grund;
  };
  // Element names are matched regardless of case elsewhere, but an upper-case root is refused. A
  // comma inside a Position triple makes four fields and is reported as a wrong count, not as a
  // comma. A tail at x 0 would give distance 0, which is how a flying wing is stored, so it is
  // refused.
  const std::vector<Fall> faelle = {
      {"empty", "", "Die Datei ist leer."},
      {"a declaration only", "<?xml version=\"1.0\"?>\n", "beschädigt oder kein XML"},
      {"not XML", "Example A - two-panel wing\n0.0\n", "beschädigt oder kein XML"},
      {"cut off", a.substr(0, a.size() / 2), "beschädigt oder kein XML"},
      {"not closed properly", Ersetzt(a, "</Chord>", "</chord>"), "beschädigt oder kein XML"},
      {"foreign XML", "<?xml version=\"1.0\"?><html><body>Flugzeug</body></html>",
       "kein XFLR5-Flugzeug"},
      {"another version", Ersetzt(a, "version=\"1.0\">", "version=\"1.1\">"),
       "kein XFLR5-Flugzeug"},
      {"root in upper case",
       Ersetzt(Ersetzt(a, "<explane ", "<EXPLANE "), "</explane>", "</EXPLANE>"),
       "kein XFLR5-Flugzeug"},
      {"decimal comma", Ersetzt(a, "<Chord>120</Chord>", "<Chord>120,5</Chord>"),
       "„120,5“ in <Chord> ist keine Zahl mit Dezimalpunkt."},
      {"decimal comma in a triple", Ersetzt(a, "900, 0, 40", "900,5, 0, 40"),
       "<Position> muss drei Zahlen"},
      {"no wing", "<explane version=\"1.0\"><Plane><Name>x</Name></Plane></explane>",
       "keinen Tragflügel"},
      {"one section", Flugzeug(Sektion(0, 200)), "weniger als zwei Sektionen"},
      {"five trapezoids", Flugzeug(funf), "5 Trapeze; Tarolin hält höchstens 4"},
      {"three tail trapezoids",
       Flugzeug(Sektion(0, 200) + Sektion(700, 150),
                Leitwerk("<Type>ELEVATOR</Type>", Sektion(0, 120) + Sektion(100, 110, 2) +
                                                      Sektion(200, 95, 6) + Sektion(300, 60, 20))),
       "3 Trapeze; Tarolin hält höchstens 2"},
      {"tail bending its V",
       Flugzeug(Sektion(0, 200) + Sektion(700, 150),
                Leitwerk("<Type>ELEVATOR</Type>",
                         Sektion(0, 120, 0, 0) + Sektion(150, 110, 5, 30) + Sektion(300, 80, 20))),
       "einen V-Winkel für das ganze Leitwerk"},
      {"tail hanging down",
       Flugzeug(Sektion(0, 200) + Sektion(700, 150),
                Leitwerk("<Type>ELEVATOR</Type>", Sektion(0, 120, 0, -20) + Sektion(300, 80, 20))),
       "Der V-Winkel des Leitwerks muss zwischen 0° und 90° liegen"},
      {"spans growing inwards", Flugzeug(Sektion(0, 200) + Sektion(700, 150) + Sektion(500, 100)),
       "nimmt nach außen ab"},
      {"gap at the centre", Flugzeug(Sektion(50, 200) + Sektion(700, 150)),
       "liegt nicht in der Mitte"},
      {"no chord", Flugzeug(Sektion(0, 200) + Sektion(700, 0)), "nicht größer als 0"},
      {"twist beyond the design's limit", Flugzeug(Sektion(0, 200) + Sektion(700, 150, 0, 0, -45)),
       "muss zwischen -30° und 30° liegen"},
      {"a kilometre long", Flugzeug(Sektion(0, 200) + Sektion(1e12, 150)), "größer als 1 km"},
      {"tail at the wing's leading edge",
       Flugzeug(Sektion(0, 200) + Sektion(700, 150),
                "<wing><Type>ELEVATOR</Type><Position>0, 0, 40</Position><Sections>" +
                    Sektion(0, 100) + Sektion(200, 80) + "</Sections></wing>"),
       "Abstand 0 als Nurflügel"},
      {"zero length unit", Ersetzt(a, "<length_unit_to_meter>0.001<", "<length_unit_to_meter>0<"),
       "Längeneinheit"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Xflr5Gelesen g = Xflr5Lesen(f.text);
    EXPECT_FALSE(g.modell);
    // Only a fragment of each reason is matched, so wording around it may change.
    EXPECT_NE(g.fehler.find(f.grund), std::string::npos) << g.fehler;
    // Every refusal message starts with the same sentence saying the model is kept as it was.
    EXPECT_EQ(Xflr5Meldung(g, "x.xml")
                  .rfind("„x.xml“ wurde nicht übernommen; das Modell bleibt, wie es war.\n", 0),
              0u);
  }
}

// ---- The commands on the form and the dialog seam --------------------------------------------

class AustauschBefehle : public ::testing::Test {
 protected:
  MemoryForm form;
  ModellZusatz zusatz;
  // Bound to the form's recording dialogs; form is declared first, so the reference binds to an
  // already constructed member, and reordering the fields would break that.
  RecordingDialogs& dialoge = form.dialoge;
  AustauschDateien befehle;
  TempOrdner ordner;

  std::string Pfad(const char* name) { return ordner.Pfad(name); }
  // Queues one scripted answer for the next file dialog. With none queued, the dialog counts as
  // cancelled, as the third export below shows.
  void Waehle(const std::string& pfad) { dialoge.antworten.push_back(DateiWahl{pfad, 1}); }
};

TEST_F(AustauschBefehle, ExportAsksForTheFileAndAddsTheExtension) {
  ZweiTrapezModell(form);
  AustauschModell m = AustauschModellAusFormular(form, zusatz);
  // A name without extension; the export adds .avl or .xml according to the format, as the
  // existence checks show.
  Waehle(Pfad("segler"));
  EXPECT_TRUE(befehle.Exportieren(form, m, Austauschformat::Avl));
  Waehle(Pfad("segler"));
  EXPECT_TRUE(befehle.Exportieren(form, m, Austauschformat::Xflr5));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Pfad("segler.avl"))));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Pfad("segler.xml"))));
  // One recorded dialog per successful export, holding its filter, default extension and kind.
  ASSERT_EQ(dialoge.eintraege.size(), 2u);
  EXPECT_EQ(dialoge.eintraege[0].dialog.filter, "AVL-Geometrie (*.avl)|*.avl");
  EXPECT_EQ(dialoge.eintraege[0].art, RecordingDialogs::Art::Exportieren);
  EXPECT_EQ(dialoge.eintraege[1].dialog.defaultExt, "xml");
  // A cancelled dialog writes nothing; the next dialog offers the last name.
  EXPECT_FALSE(befehle.Exportieren(form, m, Austauschformat::Avl));
  // The previous chosen path, now with its extension, is offered as the default name.
  EXPECT_EQ(dialoge.eintraege.back().dialog.dateiName, Pfad("segler.avl"));
}

TEST_F(AustauschBefehle, ExportIntoAMissingFolderThrowsTheFileError) {
  ZweiTrapezModell(form);
  // The folder does not exist, so writing fails. That is signalled by a thrown Fehler, not by a
  // false return.
  Waehle(Pfad("fehlt/segler.avl"));
  EXPECT_THROW(
      befehle.Exportieren(form, AustauschModellAusFormular(form, zusatz), Austauschformat::Avl),
      Fehler);
}

TEST_F(AustauschBefehle, ExportRefusesInputsNoFileCanHold) {
  ZweiTrapezModell(form);
  form.SetZelle(kFluegelGitter, 1, 3, "2600");  // the kink outside the tip
  EXPECT_THROW(AustauschModellAusFormular(form, zusatz), Fehler);
  ZweiTrapezModell(form);
  // Three tail trapezoids exceed what any file here can hold, so building the exchange model
  // throws.
  form.SetText(kAnzahlLeitwerk, "3");
  EXPECT_THROW(AustauschModellAusFormular(form, zusatz), Fehler);
}

TEST_F(AustauschBefehle, ImportFillsTheWindowOrNothing) {
  ZweiTrapezModell(form);
  form.SetText(kModellname, "Segler");
  // Nonzero dihedral beforehand, so the later all-zero check proves the import overwrote it.
  zusatz.vForm = {3, 3, 0, 0};
  const ModellTexte vorher = TexteAusFormular(form);
  const ModellZusatz zusatzVorher = zusatz;

  // Refused: nothing changes, one message says why.
  const std::string kaputt = Pfad("kaputt.xml");
  QFile datei(QString::fromStdString(kaputt));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  // An unterminated plane, which the reader refuses as damaged XML.
  datei.write("<explane version=\"1.0\"><Plane><wing>");
  datei.close();
  Waehle(kaputt);
  EXPECT_FALSE(befehle.Importieren(form, zusatz));
  EXPECT_EQ(TexteAusFormular(form), vorher);
  EXPECT_EQ(zusatz, zusatzVorher);
  // Exactly one message for the refusal, and the window and extras stay as they were.
  ASSERT_EQ(dialoge.Texte(RecordingDialogs::Art::Meldung).size(), 1u);
  EXPECT_NE(dialoge.Texte(RecordingDialogs::Art::Meldung)[0].find("nicht übernommen"),
            std::string::npos);

  // Taken: the V-tail of example C as a double fin.
  Waehle(Testdaten("exchange/beispiel_c_doppelfinne.xml"));
  EXPECT_TRUE(befehle.Importieren(form, zusatz));
  EXPECT_EQ(form.Text(kAnzahlFluegel), "1");
  EXPECT_EQ(form.Text(kAbstand), "850");
  EXPECT_EQ(form.Zelle(kFluegelGitter, 1, 2), "1600");
  EXPECT_EQ(form.Zelle(kFluegelGitter, 3, 2), "10");
  EXPECT_EQ(form.Zelle(kLeitwerkGitter, 1, 2), "500");
  EXPECT_EQ(form.Zelle(kFluegelGitter, 1, 3), "");  // the old kink is gone
  EXPECT_FALSE(form.ZeileSichtbar(kFluegelGitter, 3));
  // The window's model name survives the import.
  EXPECT_EQ(form.Text(kModellname), "Segler");
  EXPECT_EQ(zusatz.vWinkelLeitwerk, 40);
  EXPECT_EQ(zusatz.leitwerksHoehe, 20);
  EXPECT_EQ(zusatz.vForm, (std::array<float, 4>{}));
  // Still only the refusal's message: an import that leaves nothing out adds none.
  EXPECT_EQ(dialoge.Texte(RecordingDialogs::Art::Meldung).size(), 1u);  // nothing left out
  EXPECT_EQ(dialoge.eintraege.back().art, RecordingDialogs::Art::Importieren);

  // A file that cannot be read: the file error, nothing changed.
  const ModellTexte danach = TexteAusFormular(form);
  // A missing file is a file error thrown before any reading, and the window is left as it was.
  Waehle(Pfad("fehlt.xml"));
  EXPECT_THROW(befehle.Importieren(form, zusatz), Fehler);
  EXPECT_EQ(TexteAusFormular(form), danach);
}

}  // namespace
}  // namespace tarolin::testing
