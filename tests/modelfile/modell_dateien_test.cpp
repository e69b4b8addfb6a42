/*
 * Drives the window's file commands against an in-memory form. Fenster bundles the MemoryApp, the
 * ModellDateien that hold the file names and the ModellZusatz extras, and each test queues dialog
 * answers in app.form.dialoge before it runs a click handler through app.Ausfuehren. The tests
 * follow a model through Öffnen, Speichern, Speichern unter and Neu. They check the 29 texts and
 * grid rows the form receives, the bytes written against the fixtures, and the .tarolin.json
 * extras file beside each .dam. They also check the questions, warnings and errors the dialogs
 * record, and what Geaendert counts as a change since the stored state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "model_files.h"
#include "modelfile/modell_dateien.h"
#include "modelfile/modell_zusatz_datei.h"
#include "support/memory_form.h"
#include "support/modelle.h"

namespace tarolin {
namespace {

using Art = RecordingDialogs::Art;
using testing::Bytes;
using testing::DateiAus;
using testing::Fixture;
using testing::kVoll;
using testing::Schreiben;
using testing::TempOrdner;

// The window's state for the file commands: the in-memory form and the two file names.
struct Fenster {
  // The form the handlers read and write; its dialogs replay queued answers and record every
  // dialog shown.
  MemoryApp app;
  // Holds the open and save names, so one Fenster carries state from command to command.
  ModellDateien dateien;
  // The extras that are saved in the .tarolin.json file beside the model's .dam.
  ModellZusatz zusatz;

  // The chosen file is queued before the click because the open dialog takes its answers in order;
  // filter 1 is the dialog's first filter entry.
  void Oeffnen(const std::string& pfad, int filter = 1) {
    app.form.dialoge.antworten.push_back(DateiWahl{pfad, filter});
    app.Ausfuehren([&](Zustand&, Form& f) { dateien.ffnen1Click(f, zusatz); });
  }
  void SpeichernUnter(const std::string& pfad) {
    app.form.dialoge.antworten.push_back(DateiWahl{pfad, 1});
    app.Ausfuehren([&](Zustand&, Form& f) { dateien.Speichernunter1Click(f, zusatz); });
  }
  // Queues no answer, so when the model has no file of its own, the Speichern unter dialog it
  // opens finds nothing to take and counts as cancelled.
  void Speichern() {
    app.Ausfuehren([&](Zustand&, Form& f) { dateien.Speichern1Click(f, zusatz); });
  }
  std::vector<std::string> Fehler() const { return app.form.dialoge.Texte(Art::Fehler); }
  // Reads the 29 texts back from the controls, so a comparison with kVoll checks what the form now
  // shows.
  ModellTexte Texte() const { return TexteAusFormular(app.form); }
};

// A model that differs from kVoll in every line, typed into the form.
ModellTexte Anders() {
  ModellTexte t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = "alt" + std::to_string(i);
  // Indexes 1 and 16 hold the wing and tail counts; numbers are needed there so that loading these
  // texts into the form raises no integer error.
  t[1] = "3";
  t[16] = "2";
  return t;
}

TEST(Oeffnen, LoadsAll29TextsAndSpeichernWritesTheSameBytesBack) {
  TempOrdner ordner;
  const std::string pfad = ordner.Pfad("modell.dam");
  Schreiben(pfad, Bytes(Fixture("voll.dam")));
  Fenster w;
  TexteInsFormular(w.app.form, Anders());
  w.Oeffnen(pfad);
  EXPECT_EQ(w.Texte(), kVoll);
  EXPECT_EQ(w.app.form.Text("Edit7"), "Möwe € Ärger ß");
  EXPECT_EQ(w.app.form.Zelle("StringGrid1", 2, 5), "180");
  EXPECT_EQ(w.app.form.Zelle("StringGrid2", 3, 3), "12");
  // The grid cell keeps its own content because it is not one of the 29 stored texts.
  EXPECT_EQ(w.app.form.Zelle("StringGrid1", 1, 1), "-----");  // not stored, not touched
  // The file is emptied first, so the byte comparison below proves that Speichern wrote it again.
  Schreiben(pfad, "");
  w.Speichern();
  EXPECT_EQ(Bytes(pfad), Bytes(Fixture("voll.dam")));
  EXPECT_TRUE(w.Fehler().empty());
  // Speichern after Öffnen writes straight to the opened file without a dialog.
  EXPECT_EQ(w.app.form.dialoge.eintraege.size(), 1u);  // the open dialog only
}

TEST(Oeffnen, LineStructureOfTheFileDecidesWhatEachControlGets) {
  ModellTexte zwanzig{}, zeichen26{};
  std::copy_n(kVoll.begin(), 20, zwanzig.begin());
  std::copy_n(kVoll.begin(), 26, zeichen26.begin());
  zeichen26[26] = "Clark";
  // The error for a count field left empty, as in files that yield only empty texts.
  const std::string leerAnzahl = "'' ist kein gültiger Integerwert.";
  struct Fall {
    const char* datei;
    ModellTexte erwartet;
    std::vector<std::string> fehler;
  };
  const Fall faelle[] = {
      {"voll.dam", kVoll, {}},
      {"zwanzig_zeilen.dam", zwanzig, {}},
      {"zwei_modelle.dam", kVoll, {}},
      {"extra_zeilenende.dam", ModellTexte{}, {leerAnzahl}},
      {"ohne_letztes_zeilenende.dam", kVoll, {}},
      {"lf_zeilen.dam", kVoll, {}},
      {"zeichen26.dam", kVoll, {}},
      {"zeichen26_in_zeile.dam", zeichen26, {}},
      {"neu.dam", ModellTexte{}, {leerAnzahl}},
  };
  for (const auto& f : faelle) {
    Fenster w;
    TexteInsFormular(w.app.form, Anders());
    w.Oeffnen(Fixture(f.datei));
    EXPECT_EQ(w.Texte(), f.erwartet) << f.datei;
    EXPECT_EQ(w.Fehler(), f.fehler) << f.datei;
  }
}

TEST(Oeffnen, EmptyFileChangesNoTextAndRowsFollowTheCurrentCounts) {
  TempOrdner ordner;
  Schreiben(ordner.Pfad("leer.dam"), "");
  Fenster w;
  TexteInsFormular(w.app.form, Anders());  // counts 3 and 2
  w.Oeffnen(ordner.Pfad("leer.dam"));
  ModellTexte erwartet = Anders();
  erwartet[5] = erwartet[10] = erwartet[15] = "";  // knick 3 of a three-trapezoid wing
  EXPECT_EQ(w.Texte(), erwartet);
  // Row 5 holds the third kink, which a wing count of 3 hides; the tail count of 2 keeps tail row
  // 3.
  EXPECT_FALSE(w.app.form.ZeileSichtbar("StringGrid1", 5));
  EXPECT_TRUE(w.app.form.ZeileSichtbar("StringGrid2", 3));
}

TEST(Oeffnen, KinkRowsFollowTheLoadedCounts) {
  struct Fall {
    const char* fluegel;
    const char* leitwerk;
    int fluegelKnicke;   // wing kink rows shown and kept; -1: rows untouched
    int leitwerkKnicke;  // tail kink rows shown and kept; -1: rows untouched
    const char* fehler;
  };
  // The cases give the rule: a wing count n shows max(n,1)-1 kink rows, at most 3, and a tail
  // count m shows at most 1. A count that is not a number stops the loading before any rows are
  // touched, and the wing count is applied before the tail count.
  const Fall faelle[] = {
      {"2", "1", 1, 0, nullptr},
      {"7", "2", 3, 1, nullptr},
      {"1", "2", 0, 1, nullptr},
      {"3", "7", 2, 1, nullptr},
      {"0", "0", 0, 0, nullptr},  // below 1 acts like 1
      {"-5", "-9", 0, 0, nullptr},
      {"2147483647", "1", 3, 0, nullptr},
      {"x", "2", -1, -1, "'x' ist kein gültiger Integerwert."},
      {"2", "y", 1, -1, "'y' ist kein gültiger Integerwert."},
  };
  TempOrdner ordner;
  for (const auto& f : faelle) {
    ModellTexte texte = kVoll;
    texte[1] = f.fluegel;
    texte[16] = f.leitwerk;
    Schreiben(ordner.Pfad("k.dam"), DateiAus(texte));
    Fenster w;
    // Start with every kink row hidden and a caption the rules must not rewrite.
    for (int r = 3; r <= 5; ++r) w.app.form.SetZeileSichtbar("StringGrid1", r, false);
    w.app.form.SetZeileSichtbar("StringGrid2", 3, false);
    w.app.form.SetZelle("StringGrid1", 0, 3, "eigen");
    w.Oeffnen(ordner.Pfad("k.dam"));
    const std::string fall = std::string(f.fluegel) + "/" + f.leitwerk;

    for (int r = 3; r <= 5; ++r) {
      const bool unberuehrt = f.fluegelKnicke < 0;
      // Row r holds kink r-2: for a wing count of 2, fluegelKnicke is 1, so row 3 is kept, and
      // rows 4 and 5 are hidden and emptied.
      const bool bleibt = r - 2 <= f.fluegelKnicke;
      EXPECT_EQ(w.app.form.ZeileSichtbar("StringGrid1", r), !unberuehrt && bleibt) << fall << r;
      for (int c = 1; c <= 3; ++c) {
        // Index of cell (c, r) in the file: spans, chords and offsets take five lines each.
        const std::string& geladen = kVoll[static_cast<std::size_t>(5 * (c - 1) + r)];
        EXPECT_EQ(w.app.form.Zelle("StringGrid1", c, r), unberuehrt || bleibt ? geladen : "")
            << fall << " cell " << c << "," << r;
      }
    }
    const bool leitwerkUnberuehrt = f.leitwerkKnicke < 0;
    // A tail row left untouched stays hidden, as set at the start, so only a loaded count of 2 or
    // more shows it.
    EXPECT_EQ(w.app.form.ZeileSichtbar("StringGrid2", 3), f.leitwerkKnicke == 1) << fall;
    EXPECT_EQ(w.app.form.Zelle("StringGrid2", 2, 3),
              leitwerkUnberuehrt || f.leitwerkKnicke == 1 ? kVoll[21] : "")
        << fall;
    // Column 0 holds captions, which loading never rewrites.
    EXPECT_EQ(w.app.form.Zelle("StringGrid1", 0, 3), "eigen");
    EXPECT_TRUE(w.app.form.ZeileSichtbar("StringGrid1", 2));
    EXPECT_EQ(w.app.form.Zelle("StringGrid1", 2, 2), kVoll[7]);
    EXPECT_EQ(w.app.form.Text("Edit1"), f.fluegel);  // loaded texts stay, also after an error
    EXPECT_EQ(w.Fehler(),
              f.fehler ? std::vector<std::string>{f.fehler} : std::vector<std::string>{})
        << fall;
  }
}

TEST(Oeffnen, DialogKeepsTheChosenFilterAndPresetsTheOpenName) {
  Fenster w;
  w.Oeffnen(Fixture("voll.dam"), 2);
  w.Oeffnen(Fixture("zwei_modelle.dam"), 1);
  // No answer is queued, so this third dialog is cancelled.
  w.app.Ausfuehren([&](Zustand&, Form& f) { w.dateien.ffnen1Click(f, w.zusatz); });  // cancelled
  const auto& e = w.app.form.dialoge.eintraege;
  ASSERT_EQ(e.size(), 3u);
  for (const auto& eintrag : e) {
    EXPECT_EQ(eintrag.art, Art::Oeffnen);
    EXPECT_EQ(eintrag.dialog.filter, "Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
    EXPECT_EQ(eintrag.dialog.defaultExt, "");
  }
  EXPECT_EQ(e[0].dialog.filterIndex, 1);
  // The first dialog has no name preset; each later one starts at the file chosen before.
  EXPECT_EQ(e[0].dialog.dateiName, "");
  EXPECT_EQ(e[1].dialog.filterIndex, 2);
  EXPECT_EQ(e[1].dialog.dateiName, Fixture("voll.dam"));
  EXPECT_EQ(e[2].dialog.filterIndex, 1);
  // A cancelled dialog keeps the name chosen in the second open.
  EXPECT_EQ(w.dateien.OeffnenName(), Fixture("zwei_modelle.dam"));
}

TEST(Oeffnen, FileErrorsNameTheirCauseAndChangeNoControl) {
  TempOrdner ordner;
  struct Fall {
    std::string pfad;
    const char* meldung;
  };
  const Fall faelle[] = {
      {ordner.Pfad("fehlt.dam"), "Datei nicht gefunden."},
      {ordner.Pfad("kein/ordner.dam"), "Ungültiger Dateiname."},
      {Fixture("voll.dam") + "/x.dam", "Ungültiger Dateiname."},
      {ordner.Wurzel(), "Dateizugriff verweigert."},
  };
  for (const auto& f : faelle) {
    Fenster w;
    TexteInsFormular(w.app.form, Anders());
    // A hidden row shows whether a failed open touched the rows.
    w.app.form.SetZeileSichtbar("StringGrid1", 5, false);
    w.Oeffnen(f.pfad);
    EXPECT_EQ(w.Fehler(), std::vector<std::string>{f.meldung}) << f.pfad;
    EXPECT_EQ(w.Texte(), Anders()) << f.pfad;
    EXPECT_FALSE(w.app.form.ZeileSichtbar("StringGrid1", 5));
    EXPECT_EQ(w.dateien.OeffnenName(), f.pfad);  // the choice counts even when unreadable
  }
}

// "Speichern" writes to the model's own file: the one last opened or chosen in "Speichern
// unter", whichever came later; a model without one (at start, after "Neu") is saved through the
// "Speichern unter" dialog, once, and from then on without a dialog.
TEST(Speichern, WritesWhereTheModelCameFromOrWasLastSavedAndAsksForANameWhenItHasNone) {
  struct Fall {
    const char* name;
    std::function<void(Fenster&, const std::string& a, const std::string& b)> vorher;
  };
  const Fall faelle[] = {
      {"at start", [](Fenster&, const std::string&, const std::string&) {}},
      {"Öffnen A, Neu",
       [](Fenster& w, const std::string& a, const std::string&) {
         w.Oeffnen(a);
         w.app.Ausfuehren([&](Zustand&, Form& f) { w.dateien.Neu1Click(f, w.zusatz); });
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TempOrdner ordner;
    const std::string a = ordner.Pfad("a.dam"), b = ordner.Pfad("b.dam");
    Schreiben(a, Bytes(Fixture("voll.dam")));
    Fenster w;
    // This runs before the model is typed, so the save below always concerns a model without a
    // file of its own.
    f.vorher(w, a, b);
    TexteInsFormular(w.app.form, Anders());
    // The dialogs shown so far are counted, so that only the dialogs of the two saves below are
    // compared.
    const std::size_t dialoge = w.app.form.dialoge.eintraege.size();

    // The answer for the Speichern unter dialog that Speichern opens.
    w.app.form.dialoge.antworten.push_back(DateiWahl{b, 1});
    w.Speichern();
    ASSERT_EQ(w.app.form.dialoge.eintraege.size(), dialoge + 1);
    EXPECT_EQ(w.app.form.dialoge.eintraege.back().art, Art::SpeichernUnter);
    EXPECT_EQ(Bytes(b), DateiAus(Anders()));
    EXPECT_EQ(Bytes(a), Bytes(Fixture("voll.dam")));  // the other model's file is untouched
    EXPECT_EQ(w.dateien.ModellName(), b);

    w.app.form.SetText("Edit7", "weiter");
    w.Speichern();  // now the model has its file: no dialog
    EXPECT_EQ(w.app.form.dialoge.eintraege.size(), dialoge + 1);
    EXPECT_EQ(Bytes(b), DateiAus(w.Texte()));
    EXPECT_EQ(Bytes(a), Bytes(Fixture("voll.dam")));
    EXPECT_TRUE(w.Fehler().empty());
  }
}

TEST(Speichern, CancelledDialogOfAModelWithoutFileWritesNothing) {
  TempOrdner ordner;
  Fenster w;
  w.Speichern();
  EXPECT_EQ(w.app.form.dialoge.Texte(Art::SpeichernUnter).size(), 1u);
  EXPECT_EQ(w.dateien.ModellName(), "");
  EXPECT_TRUE(w.Fehler().empty());
}

TEST(SpeichernUnter, ThenSpeichernWritesToTheNewNameNotTheOpenedFile) {
  TempOrdner ordner;
  const std::string geoeffnet = ordner.Pfad("geoeffnet.dam");
  Schreiben(geoeffnet, Bytes(Fixture("voll.dam")));
  Fenster w;
  w.Oeffnen(geoeffnet);
  w.SpeichernUnter(ordner.Pfad("kopie"));  // typed without extension
  // The dialog's default extension "dam" is appended to a name typed without one.
  EXPECT_EQ(w.dateien.SpeichernName(), ordner.Pfad("kopie.dam"));
  EXPECT_EQ(Bytes(ordner.Pfad("kopie.dam")), Bytes(Fixture("voll.dam")));

  w.app.form.SetText("Edit7", "geändert");
  w.Speichern();
  ModellTexte erwartet = kVoll;
  erwartet[0] = "geändert";
  EXPECT_EQ(Bytes(ordner.Pfad("kopie.dam")), DateiAus(erwartet));
  EXPECT_EQ(Bytes(geoeffnet), Bytes(Fixture("voll.dam")));

  w.SpeichernUnter(ordner.Pfad("noch.eine"));  // an extension of its own stays
  EXPECT_EQ(Bytes(ordner.Pfad("noch.eine")), DateiAus(erwartet));
  const auto& e = w.app.form.dialoge.eintraege;
  ASSERT_EQ(e.size(), 3u);
  // Entries 1 and 2 are the two Speichern unter dialogs, and entry 0 is the open dialog; the save
  // filter has one entry where the open filter has two.
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(e[i].art, Art::SpeichernUnter);
    EXPECT_EQ(e[i].dialog.filter, "Modelldatei(*.dam)|*.dam");
    EXPECT_EQ(e[i].dialog.filterIndex, 1);
    EXPECT_EQ(e[i].dialog.defaultExt, "dam");
  }
  EXPECT_EQ(e[1].dialog.dateiName, "");
  // The second dialog is preset to the file Speichern wrote last, not to the opened file.
  EXPECT_EQ(e[2].dialog.dateiName, ordner.Pfad("kopie.dam"));  // where "Speichern" wrote
  EXPECT_TRUE(w.Fehler().empty());
}

// An existing file is replaced only after "Ja" to the question, asked once per choice; "Nein"
// brings the dialog back at that name, and nothing is written until a choice is confirmed.
TEST(SpeichernUnter, ReplacingAnExistingFileIsAskedFirst) {
  struct Fall {
    const char* name;
    std::vector<bool> antworten;      // to the question, in turn
    std::vector<const char*> wahlen;  // the dialog's choices, in turn
    const char* geschrieben;          // the file written, or nullptr
  };
  const Fall faelle[] = {
      {"Ja replaces", {true}, {"c.dam"}, "c.dam"},
      {"Nein, then cancel", {false}, {"c.dam"}, nullptr},
      {"Nein, then another name", {false}, {"c.dam", "neu.dam"}, "neu.dam"},
      {"only its extras file is there", {true}, {"nur_zusatz.dam"}, "nur_zusatz.dam"},
      {"a new name asks nothing", {}, {"neu.dam"}, "neu.dam"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TempOrdner ordner;
    // c.dam exists together with its extras file, and nur_zusatz exists only as an extras file, so
    // every name except neu.dam triggers the question.
    Schreiben(ordner.Pfad("c.dam"), "anderes Modell\r\n");
    Schreiben(ordner.Pfad("c.tarolin.json"), "{\"format\": 1}");
    Schreiben(ordner.Pfad("nur_zusatz.tarolin.json"), "{\"format\": 1}");
    Fenster w;
    TexteInsFormular(w.app.form, kVoll);
    // A value other than the default shows whether the extras file was written along with the
    // .dam.
    w.zusatz.leitwerksHoehe = 25;
    for (const char* wahl : f.wahlen)
      w.app.form.dialoge.antworten.push_back(DateiWahl{ordner.Pfad(wahl), 1});
    for (bool ja : f.antworten) w.app.form.dialoge.jaNeinAntworten.push_back(ja);
    w.app.Ausfuehren([&](Zustand&, Form& fo) { w.dateien.Speichernunter1Click(fo, w.zusatz); });

    const auto fragen = w.app.form.dialoge.Texte(Art::Frage);
    std::vector<std::string> erwartet;
    for (std::size_t i = 0; i < f.antworten.size(); ++i)
      erwartet.push_back(std::string("Die Datei ") + f.wahlen[i] +
                         " existiert bereits. Soll sie ersetzt werden?");
    // When only the extras file exists, the question names that file instead of the .dam.
    if (std::string(f.name) == "only its extras file is there")
      erwartet = {"Die Datei nur_zusatz.tarolin.json existiert bereits. Soll sie ersetzt werden?"};
    EXPECT_EQ(fragen, erwartet);
    const auto dialoge = w.app.form.dialoge.eintraege;
    // After Nein the dialog runs again at c.dam; in the cancel case only one choice is queued, so
    // this second run finds none.
    if (f.wahlen.size() > 1 || !f.geschrieben) {
      // The dialog came back at the refused name.
      std::vector<DateiDialog> laeufe;
      for (const auto& e : dialoge)
        if (e.art == Art::SpeichernUnter) laeufe.push_back(e.dialog);
      ASSERT_EQ(laeufe.size(), 2u);
      EXPECT_EQ(laeufe[1].dateiName, ordner.Pfad("c.dam"));
    }
    // c.dam holds kVoll's bytes only when it was replaced after Ja.
    EXPECT_EQ(Bytes(ordner.Pfad("c.dam")) == Bytes(Fixture("voll.dam")),
              f.geschrieben && std::string(f.geschrieben) == "c.dam");
    if (f.geschrieben) {
      EXPECT_EQ(Bytes(ordner.Pfad(f.geschrieben)), Bytes(Fixture("voll.dam")));
      // ZusatzDateiLesen takes the .dam path and reads the extras file beside it.
      EXPECT_EQ(ZusatzDateiLesen(ordner.Pfad(f.geschrieben)).zusatz.leitwerksHoehe, 25);
      EXPECT_EQ(w.dateien.ModellName(), ordner.Pfad(f.geschrieben));
    } else {
      EXPECT_EQ(Bytes(ordner.Pfad("c.dam")), "anderes Modell\r\n");
      EXPECT_EQ(Bytes(ordner.Pfad("c.tarolin.json")), "{\"format\": 1}");
      EXPECT_EQ(w.dateien.ModellName(), "");
    }
    EXPECT_TRUE(w.Fehler().empty());
  }
}

TEST(SpeichernUnter, CancelledDialogTouchesNothing) {
  Fenster w;
  w.app.Ausfuehren([&](Zustand&, Form& f) { w.dateien.Speichernunter1Click(f, w.zusatz); });
  EXPECT_EQ(w.dateien.SpeichernName(), "");
  // The dialog is the only entry, so no question or error followed the cancelled dialog.
  EXPECT_EQ(w.app.form.dialoge.eintraege.size(), 1u);
}

TEST(SpeichernUnter, RefusedTextOrFolderLeavesTheOldFileAsItWas) {
  TempOrdner ordner;
  const std::string alt = ordner.Pfad("alt.dam");
  Schreiben(alt, Bytes(Fixture("voll.dam")));
  struct Fall {
    std::string pfad;
    const char* edit7;
    const char* meldung;
  };
  const Fall faelle[] = {
      {alt, "Ω-Flieger",
       "Das Zeichen „Ω“ (U+03A9) im Feld „Modellname“ kann nicht in einer Modelldatei "
       "gespeichert werden."},
      {ordner.Pfad("fehlt/neu.dam"), "Segler", "Ungültiger Dateiname."},
      {ordner.Pfad("ordner.dam"), "Segler", "Dateizugriff verweigert."},
  };
  // A folder named like a model file makes the write fail with access refused.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ordner.Pfad("ordner.dam"))));
  for (const auto& f : faelle) {
    Fenster w;
    w.app.form.SetText("Edit7", f.edit7);
    w.app.form.dialoge.jaNeinAntworten.push_back(true);  // for the existing file and folder
    w.SpeichernUnter(f.pfad);
    EXPECT_EQ(w.Fehler(), std::vector<std::string>{f.meldung}) << f.pfad;
    EXPECT_EQ(Bytes(alt), Bytes(Fixture("voll.dam")));
  }
  // After all cases the folder holds no extras file, no other file and no hidden leftover, so no
  // refused save wrote anything.
  EXPECT_EQ(QDir(QString::fromStdString(ordner.Wurzel()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"alt.dam", "ordner.dam"}));
}

TEST(Neu, EmptiesInputsAndResultsButKeepsRowsOtherLabelsAndNames) {
  TempOrdner ordner;
  const std::string pfad = ordner.Pfad("m.dam");
  Schreiben(pfad, Bytes(Fixture("voll.dam")));
  Fenster w;
  w.Oeffnen(pfad);
  testing::ZweiTrapezModell(w.app.form);
  w.app.form.SetText("Edit5", "-0.05");
  w.app.form.SetText("Edit6", "-2");
  // The calculation fills the result labels and StringGrid4, and the checks below confirm this
  // before Neu empties them.
  w.app.Ausfuehren(Button1MouseDown);
  ASSERT_NE(w.app.form.Text("Label18"), "");
  ASSERT_NE(w.app.form.Text("Label21"), "");
  ASSERT_NE(w.app.form.Zelle("StringGrid4", 5, 2), "");
  // A hidden row, the calculator entry and Label21 are set up so the test can show that Neu keeps
  // them.
  w.app.form.SetZeileSichtbar("StringGrid1", 4, false);
  w.app.form.SetText("Edit8", "1.5");
  const std::string label21 = w.app.form.Text("Label21");

  w.app.Ausfuehren([&](Zustand&, Form& f) { w.dateien.Neu1Click(f, w.zusatz); });

  EXPECT_EQ(w.Texte(), ModellTexte{});
  for (const char* e : {"Edit1", "Edit7", "Label18", "Label19", "Label20"})
    EXPECT_EQ(w.app.form.Text(e), "") << e;
  EXPECT_EQ(w.app.form.Zelle("StringGrid1", 1, 1), "");  // was "-----"
  EXPECT_EQ(w.app.form.Zelle("StringGrid2", 3, 1), "");  // was "0"
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c <= 3; ++c) EXPECT_EQ(w.app.form.Zelle("StringGrid3", c, r), "");
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(w.app.form.Zelle("StringGrid4", c, r), "");
  EXPECT_EQ(w.app.form.Markierung("StringGrid4"), std::nullopt);
  // Captions, units and header rows stay.
  EXPECT_EQ(w.app.form.Zelle("StringGrid1", 0, 1), "Wurzel");
  EXPECT_EQ(w.app.form.Zelle("StringGrid3", 1, 1), "dm²");
  EXPECT_EQ(w.app.form.Zelle("StringGrid4", 1, 0), "0.1");
  EXPECT_EQ(w.app.form.Zelle("StringGrid4", 0, 1), "SP");
  EXPECT_FALSE(w.app.form.ZeileSichtbar("StringGrid1", 4));
  EXPECT_TRUE(w.app.form.ZeileSichtbar("StringGrid1", 5));
  EXPECT_EQ(w.app.form.Text("Label21"), label21);
  EXPECT_EQ(w.app.form.Text("Edit8"), "1.5");
  // Neu keeps the open name for the next open dialog but drops the model's own name, so the next
  // Speichern asks for one.
  EXPECT_EQ(w.dateien.OeffnenName(), pfad);
  EXPECT_EQ(w.dateien.ModellName(), "");

  // Saved over the file it came from, by choice and after the question.
  w.app.form.dialoge.antworten.push_back(DateiWahl{pfad, 1});
  // pfad already exists, so the replace question comes and Ja answers it.
  w.app.form.dialoge.jaNeinAntworten.push_back(true);
  w.Speichern();
  EXPECT_EQ(Bytes(pfad), Bytes(Fixture("neu.dam")));
  EXPECT_EQ(w.app.form.dialoge.Texte(Art::Frage).size(), 1u);
  EXPECT_TRUE(w.Fehler().empty());
}

TEST(Zusatz, TravelsWithTheModelAndNeuResetsThem) {
  TempOrdner ordner;
  Fenster w;
  TexteInsFormular(w.app.form, kVoll);
  w.zusatz.leitwerksHoehe = 19.5f;
  w.zusatz.schraenkung[1] = -2.5f;
  // A name without an extension gets segler.dam, and the extras go to segler.tarolin.json beside
  // it.
  w.SpeichernUnter(ordner.Pfad("segler"));
  EXPECT_TRUE(w.Fehler().empty());
  EXPECT_EQ(Bytes(ordner.Pfad("segler.dam")), Bytes(Fixture("voll.dam")));  // the .dam as ever
  // rfind at position 0 checks a prefix: the JSON must begin with format 1 and then
  // leitwerksHoehe, indented by four spaces.
  EXPECT_EQ(Bytes(ordner.Pfad("segler.tarolin.json"))
                .rfind("{\n    \"format\": 1,\n    \"leitwerksHoehe\": 19.5,\n", 0),
            0u);

  Fenster neu;
  // A value that is not in the file shows that opening replaced the extras.
  neu.zusatz.leitwerksHoehe = -7;
  neu.Oeffnen(ordner.Pfad("segler.dam"));
  EXPECT_EQ(neu.Texte(), kVoll);
  EXPECT_EQ(neu.zusatz.leitwerksHoehe, 19.5f);
  EXPECT_EQ(neu.zusatz.schraenkung[1], -2.5f);
  EXPECT_EQ(neu.app.form.dialoge.eintraege.size(), 1u);  // the open dialog only

  neu.zusatz.leitwerksHoehe = 30;
  neu.Speichern();
  // ZusatzLesen parses the bytes directly and yields the extras that the save wrote.
  EXPECT_EQ(ZusatzLesen(Bytes(ordner.Pfad("segler.tarolin.json"))).zusatz.leitwerksHoehe, 30);
  neu.app.Ausfuehren([&](Zustand&, Form& f) { neu.dateien.Neu1Click(f, neu.zusatz); });
  // Neu resets the extras to their defaults as well as the texts.
  EXPECT_EQ(neu.zusatz, ModellZusatz{});
}

TEST(Zusatz, MissingFileGivesDefaultsSilentlyAndAnUnusableOneANoticeButTheModelOpens) {
  TempOrdner ordner;
  const std::string modell = ordner.Pfad("m.dam");
  const std::string zusatz = ordner.Pfad("m.tarolin.json");
  Schreiben(modell, Bytes(Fixture("voll.dam")));
  const std::string hinweis =
      "\rFür die Zusatzangaben gelten die Vorgabewerte; das Modell "
      "selbst ist geladen.\rBeim nächsten Speichern bleibt die bisherige Datei als "
      "„m.tarolin.json.alt“ erhalten.";
  struct Fall {
    const char* name;
    std::function<void()> anlegen;
    std::string warnung;  // empty: none
  };
  const Fall faelle[] = {
      {"missing", [] {}, ""},
      {"damaged", [&] { Schreiben(zusatz, "{\"format\": 1, "); },
       "Die Zusatzdatei „m.tarolin.json“ kann nicht verwendet werden: sie ist keine gültige "
       "JSON-Datei (Fehler an Stelle 14)." +
           hinweis},
      {"foreign", [&] { Schreiben(zusatz, R"({"format": 7, "leitwerksHoehe": 5})"); },
       "Die Zusatzdatei „m.tarolin.json“ kann nicht verwendet werden: das Format 7 ist "
       "unbekannt (gelesen wird Format 1)." +
           hinweis},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(zusatz))); },
       "Die Zusatzdatei „m.tarolin.json“ kann nicht verwendet werden: Dateizugriff "
       "verweigert." +
           hinweis},
      {"too long", [&] { Schreiben(zusatz, std::string(kZusatzGroesste + 1, ' ')); },
       "Die Zusatzdatei „m.tarolin.json“ kann nicht verwendet werden: sie ist größer als 1 "
       "MB." +
           hinweis},
  };
  for (const auto& f : faelle) {
    // Removes whatever the previous case left, whether a folder or a file, so each case starts
    // with no extras file.
    QDir(QString::fromStdString(zusatz)).removeRecursively();
    QFile::remove(QString::fromStdString(zusatz));
    f.anlegen();
    Fenster w;
    w.zusatz.leitwerksHoehe = 12;  // the previous model's
    w.Oeffnen(modell);
    EXPECT_EQ(w.Texte(), kVoll) << f.name;
    // Every case, including the missing file, gives the defaults and not the previous model's
    // value.
    EXPECT_EQ(w.zusatz, ModellZusatz{}) << f.name;
    // An unusable extras file is reported as a warning, never as an error.
    EXPECT_TRUE(w.Fehler().empty()) << f.name;
    const auto warnungen = w.app.form.dialoge.Texte(Art::Warnung);
    EXPECT_EQ(warnungen,
              f.warnung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.warnung})
        << f.name;
    for (const auto& e : w.app.form.dialoge.eintraege) {
      if (e.art == Art::Warnung) {
        EXPECT_EQ(e.caption, "Tarolin");
      }
    }
  }
}

TEST(Zusatz, UnreadableModelLeavesTheExtrasAsTheyWere) {
  TempOrdner ordner;
  Schreiben(ordner.Pfad("fehlt.tarolin.json"), R"({"format": 1, "leitwerksHoehe": 5})");
  Fenster w;
  w.zusatz.leitwerksHoehe = 12;
  w.Oeffnen(ordner.Pfad("fehlt.dam"));
  EXPECT_EQ(w.Fehler(), std::vector<std::string>{"Datei nicht gefunden."});
  // The extras are read only after the model file; when the model cannot be read they keep the
  // previous value.
  EXPECT_EQ(w.zusatz.leitwerksHoehe, 12);
}

// One damaged field: the model opens with every other extra as saved, the notice names the
// field, and the save that replaces the file keeps the old one beside it; a save to another
// name leaves it alone.
TEST(Zusatz, OneBadFieldKeepsTheOthersAndTheOldFileIsKeptBeforeItIsReplaced) {
  // Only leitwerksHoehe lies outside the range the warning names; every other field is valid and
  // is kept.
  const std::string alt =
      R"({"format": 1, "leitwerksHoehe": 250000, "vWinkelLeitwerk": 35, )"
      R"("vForm": [3, 4, 5, 6], "auftriebsbeiwert": 0.3, "schraenkung": [0, -1, -2, -3, -4]})";
  ModellZusatz erwartet;
  erwartet.vWinkelLeitwerk = 35;
  erwartet.vForm = {3, 4, 5, 6};
  erwartet.auftriebsbeiwert = 0.3f;
  erwartet.schraenkung = {0, -1, -2, -3, -4};
  for (const bool unterNeuemNamen : {false, true}) {
    SCOPED_TRACE(unterNeuemNamen ? "Speichern unter" : "Speichern");
    TempOrdner ordner;
    const std::string modell = ordner.Pfad("m.dam");
    Schreiben(modell, Bytes(Fixture("voll.dam")));
    // A .alt file already exists, so the backup named in the warning becomes .alt2 and the earlier
    // one is kept.
    Schreiben(ordner.Pfad("m.tarolin.json.alt"), "kept earlier");
    Schreiben(ordner.Pfad("m.tarolin.json"), alt);
    Fenster w;
    w.Oeffnen(modell);
    EXPECT_EQ(w.zusatz, erwartet);
    EXPECT_EQ(w.app.form.dialoge.Texte(Art::Warnung),
              std::vector<std::string>{
                  "Die Zusatzdatei „m.tarolin.json“ ist nicht vollständig lesbar. Diese Angaben "
                  "haben ihren Vorgabewert erhalten:\r„leitwerksHoehe“: Die Leitwerkshöhe muss "
                  "zwischen -10000 mm und 10000 mm liegen.\rAlle anderen Angaben und das Modell "
                  "selbst sind geladen.\rBeim nächsten Speichern bleibt die bisherige Datei als "
                  "„m.tarolin.json.alt2“ erhalten."});
    // Defaults given to bad fields on opening do not count as a change.
    EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));

    w.zusatz.leitwerksHoehe = 60;
    if (unterNeuemNamen) {
      w.SpeichernUnter(ordner.Pfad("n.dam"));
      // Saving to another name leaves the damaged file in place and makes no backup.
      EXPECT_EQ(Bytes(ordner.Pfad("m.tarolin.json")), alt);
      EXPECT_FALSE(QFile::exists(QString::fromStdString(ordner.Pfad("m.tarolin.json.alt2"))));
    } else {
      w.Speichern();
      EXPECT_EQ(Bytes(ordner.Pfad("m.tarolin.json.alt2")), alt);
      EXPECT_EQ(Bytes(ordner.Pfad("m.tarolin.json.alt")), "kept earlier");
      w.zusatz.leitwerksHoehe = 70;
      w.Speichern();  // kept once: the file written now is whole
      EXPECT_FALSE(QFile::exists(QString::fromStdString(ordner.Pfad("m.tarolin.json.alt3"))));
    }
    EXPECT_TRUE(w.Fehler().empty());

    Fenster wieder;
    wieder.Oeffnen(unterNeuemNamen ? ordner.Pfad("n.dam") : modell);
    // Reopening gives exactly the extras that were saved and no warning, so the written file was
    // whole.
    EXPECT_EQ(wieder.zusatz, w.zusatz);
    EXPECT_TRUE(wieder.app.form.dialoge.Texte(Art::Warnung).empty());
  }
}

TEST(Zusatz, FailedExtrasWriteIsReportedAfterTheModelFileAndCountsAsNotSaved) {
  TempOrdner ordner;
  // A folder at the extras name makes writing the extras fail after the .dam is written.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ordner.Pfad("m.tarolin.json"))));
  Fenster w;
  TexteInsFormular(w.app.form, kVoll);
  w.app.form.dialoge.jaNeinAntworten.push_back(true);
  w.SpeichernUnter(ordner.Pfad("m.dam"));
  EXPECT_EQ(w.Fehler(), std::vector<std::string>{"Dateizugriff verweigert."});
  EXPECT_EQ(Bytes(ordner.Pfad("m.dam")), Bytes(Fixture("voll.dam")));
  // The model counts as changed, so the stored state was not updated after the failed write.
  EXPECT_TRUE(w.dateien.Geaendert(w.app.form, w.zusatz));
}

// What counts as a change: any of the 29 texts or the extras, against the model last opened,
// saved or newly started; nothing else in the window.
TEST(Aenderungen, CountFromTheLastOpenSaveOrNeu) {
  TempOrdner ordner;
  const std::string pfad = ordner.Pfad("m.dam");
  Schreiben(pfad, Bytes(Fixture("voll.dam")));
  Fenster w;
  // The empty form of a new window becomes the state to compare against.
  w.dateien.StandMerken(w.app.form, w.zusatz);
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));
  w.app.form.SetText("Edit8", "1.5");  // the calculator is no part of the model
  w.app.form.SetText("Label18", "x");
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));
  // Any of the 29 texts counts, including a grid cell.
  w.app.form.SetZelle("StringGrid2", 3, 3, "4");
  EXPECT_TRUE(w.dateien.Geaendert(w.app.form, w.zusatz));

  w.Oeffnen(pfad);  // a wing count of 4 and a tail count of 2: nothing emptied on loading
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));
  w.zusatz.leitwerksHoehe = 1;
  EXPECT_TRUE(w.dateien.Geaendert(w.app.form, w.zusatz));
  // Saving stores the current texts and extras as the new reference state.
  w.Speichern();
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));
  w.app.form.SetText("Edit1", "2");
  EXPECT_TRUE(w.dateien.Geaendert(w.app.form, w.zusatz));
  w.SpeichernUnter(ordner.Pfad("kopie.dam"));
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));
  w.app.form.SetText("Edit7", "neu");
  // Neu takes its own empty state as the reference, so the name typed just before it no longer
  // counts.
  w.app.Ausfuehren([&](Zustand&, Form& f) { w.dateien.Neu1Click(f, w.zusatz); });
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));

  // A model whose count the loading refuses still counts as opened as it stands.
  ModellTexte zaehltNicht = kVoll;
  zaehltNicht[1] = "x";
  Schreiben(pfad, DateiAus(zaehltNicht));
  w.Oeffnen(pfad);
  ASSERT_EQ(w.Fehler(), std::vector<std::string>{"'x' ist kein gültiger Integerwert."});
  EXPECT_FALSE(w.dateien.Geaendert(w.app.form, w.zusatz));
  // No save question was recorded during any of the opens in this test.
  EXPECT_TRUE(w.app.form.dialoge.Texte(Art::Speichernfrage).empty());
}

}  // namespace
}  // namespace tarolin
