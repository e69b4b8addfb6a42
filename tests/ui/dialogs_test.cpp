/*
 * Checks QtFilterListe and the real message boxes and save dialogs of QtDialogs. Each dialog test
 * queues a zero-delay QTimer callback before the call that opens the dialog, because that call
 * blocks until the dialog closes. The callback then runs inside the dialog's own event loop, reads
 * what is shown, and presses a button, presses Escape or accepts. What it reads goes into locals
 * captured by reference, and the test checks them after the call returns. The file dialog tests
 * skip on Windows, where the native dialog is not a Qt widget.
 */
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/fehlerbericht.h"
#include "core/zahlen.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

// A '|'-separated list alternates description and pattern. A pair becomes "description (patterns)"
// with ';' turned into spaces, as "Profile (*.dat;*.koo)|*.dat;*.koo" shows. An empty description
// leaves only the pattern, a trailing description without a pattern is dropped, and "" gives no
// filters.
TEST(QtFilter, WindowsStyleFilterListBecomesQtNameFilters) {
  EXPECT_EQ(QtFilterListe("Modelldatei(*.dam)|*.dam"), QStringList{"Modelldatei (*.dam)"});
  EXPECT_EQ(QtFilterListe("Profile (*.dat;*.koo)|*.dat;*.koo|Alle|*.*"),
            (QStringList{"Profile (*.dat *.koo)", "Alle (*.*)"}));
  EXPECT_EQ(QtFilterListe("|*.pro|Rest"), QStringList{"*.pro"});
  EXPECT_TRUE(QtFilterListe("").isEmpty());
}

// gezeigt stays false when no modal QMessageBox was active as the timer fired. The ASSERTs on it
// tell a missing box apart from a box with wrong contents.
struct GezeigteBox {
  bool gezeigt = false;
  QString titel, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList knoepfe;
};

// Runs `zeigen`, which must show one message box, reads the box and presses its OK button.
GezeigteBox BoxAblesen(const std::function<void()>& zeigen) {
  GezeigteBox b;
  // With delay 0 the callback runs on the first pass of the box's modal event loop, while zeigen
  // is still blocked inside it.
  QTimer::singleShot(0, [&b] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    b = {true, box->windowTitle(), box->text(), box->icon(), {}};
    // The '&' mnemonic markers are removed, so a caption like "&OK" compares as "OK".
    for (auto* knopf : box->buttons()) b.knoepfe << knopf->text().remove(u'&');
    // Clicking OK ends the modal loop, which lets zeigen, and so BoxAblesen, return.
    box->button(QMessageBox::Ok)->click();
  });
  zeigen();
  return b;
}

TEST(EchteBoxen, PlainBoxAndErrorReportLookAsTheProgramShowsThem) {
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  fenster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

  const GezeigteBox hilfe = BoxAblesen([&] { fenster.findChild<QAction*>("Hilfe1")->trigger(); });
  ASSERT_TRUE(hilfe.gezeigt);
  EXPECT_EQ(hilfe.titel, "Tarolin");
  EXPECT_EQ(hilfe.text, "Hilfe: Siehe ReadMe-Dokument");
  EXPECT_EQ(hilfe.icon, QMessageBox::NoIcon);
  EXPECT_EQ(hilfe.knoepfe, QStringList{"OK"});

  // A count that is no integer escapes the handler and reaches the error report, which
  // appends "." after a letter but not after "!".
  auto* edit1 = fenster.findChild<QLineEdit*>("Edit1");
  edit1->setFocus();
  const GezeigteBox fehler = BoxAblesen([&] { QTest::keyClick(edit1, 'x'); });
  ASSERT_TRUE(fehler.gezeigt);
  EXPECT_EQ(fehler.titel, "Tarolin");
  // The handler adds the final "." because the text ends in a letter. The "Achtung!" case below
  // ends in "!" and gets none.
  EXPECT_EQ(fehler.text, "'x' ist kein gültiger Integerwert.");
  EXPECT_EQ(fehler.icon, QMessageBox::Critical);
  EXPECT_EQ(fehler.knoepfe, QStringList{"OK"});
  const GezeigteBox ausruf =
      BoxAblesen([&] { Ausfuehren(fenster.Formular(), [] { throw Fehler("Achtung!"); }); });
  EXPECT_EQ(ausruf.text, "Achtung!");

  // The airfoil warning: its own caption, the warning icon, lines broken at the CRs.
  const GezeigteBox warnung = BoxAblesen([&] {
    // The text uses CRs as line breaks. The test expects them shown as "\n".
    dialoge.Warnung("Problem",
                    "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.");
  });
  ASSERT_TRUE(warnung.gezeigt);
  EXPECT_EQ(warnung.titel, "Problem");
  EXPECT_EQ(warnung.icon, QMessageBox::Warning);
  EXPECT_EQ(warnung.text,
            "Fehlerhafte Profildaten !\nBitte Konventionen für\nProfildateien beachten.");
  EXPECT_EQ(warnung.knoepfe, QStringList{"OK"});
}

TEST(EchteBoxen, SaveQuestionAnswersWithTheButtonPressedAndCancelsOnEscape) {
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  // A case pairs a button with the answer it must produce. Escape must give the same answer as
  // "Abbrechen".
  struct Fall {
    const char* knopf;  // the button pressed; nullptr: Escape
    SpeichernAntwort antwort;
  };
  const Fall faelle[] = {
      {"Speichern", SpeichernAntwort::Speichern},
      {"Verwerfen", SpeichernAntwort::Verwerfen},
      {"Abbrechen", SpeichernAntwort::Abbrechen},
      {nullptr, SpeichernAntwort::Abbrechen},
  };
  // Each case queues its own timer, because a singleShot fires once.
  for (const Fall& f : faelle) {
    GezeigteBox b;
    QString vorgabe;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      b = {true, box->windowTitle(), box->text(), box->icon(), {}};
      for (auto* knopf : box->buttons()) b.knoepfe << knopf->text().remove(u'&');
      // A box without a default button leaves vorgabe empty, and the check on "Speichern" then
      // fails.
      if (box->defaultButton()) vorgabe = box->defaultButton()->text();
      if (f.knopf) {
        // findChild matches on objectName, so each button must carry its German caption as its
        // object name.
        box->findChild<QPushButton*>(f.knopf)->click();
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    const SpeichernAntwort antwort = dialoge.Speichernfrage("Das Modell wurde geändert.");
    ASSERT_TRUE(b.gezeigt);
    EXPECT_EQ(antwort, f.antwort) << (f.knopf ? f.knopf : "Escape");
    EXPECT_EQ(b.titel, "Tarolin");
    EXPECT_EQ(b.text, "Das Modell wurde geändert.");
    EXPECT_EQ(b.icon, QMessageBox::Question);
    // The buttons are sorted first, because QMessageBox places them in the order of the platform's
    // button layout.
    b.knoepfe.sort();
    EXPECT_EQ(b.knoepfe, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
    EXPECT_EQ(vorgabe, "Speichern");
  }
}

TEST(EchteBoxen, YesNoQuestionSaysNeinUnlessJaIsPressed) {
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  struct Fall {
    const char* knopf;  // the button pressed; nullptr: Escape
    bool antwort;
  };
  // Only "Ja" may answer true. "Nein" and Escape both answer false.
  for (const Fall& f : {Fall{"Ja", true}, Fall{"Nein", false}, Fall{nullptr, false}}) {
    GezeigteBox b;
    QString vorgabe;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      b = {true, box->windowTitle(), box->text(), box->icon(), {}};
      for (auto* knopf : box->buttons()) b.knoepfe << knopf->text().remove(u'&');
      if (box->defaultButton()) vorgabe = box->defaultButton()->text();
      if (f.knopf) {
        box->findChild<QPushButton*>(f.knopf)->click();
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    const bool antwort =
        dialoge.Frage("Die Datei a.dam existiert bereits. Soll sie ersetzt werden?");
    ASSERT_TRUE(b.gezeigt);
    EXPECT_EQ(antwort, f.antwort) << (f.knopf ? f.knopf : "Escape");
    EXPECT_EQ(b.titel, "Tarolin");
    EXPECT_EQ(b.text, "Die Datei a.dam existiert bereits. Soll sie ersetzt werden?");
    EXPECT_EQ(b.icon, QMessageBox::Question);
    EXPECT_EQ(b.knoepfe, (QStringList{"Ja", "Nein"}));
    // With "Nein" as the default button, an Enter in this box answers no.
    EXPECT_EQ(vorgabe, "Nein");
  }
}

// The program asks before replacing a file (the command's own question); the dialog itself
// must not ask as well, or the user would be asked twice.
TEST(EchteDialoge, SaveDialogTakesAnExistingFileWithoutAQuestionOfItsOwn) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows zeigt seinen eigenen Dateidialog, kein Qt-Fenster";
#endif
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  // An empty file is enough to make the preset name an existing file, which is what a dialog's own
  // overwrite question would react to.
  const QString vorhanden = ordner.path() + "/segler.dam";
  QFile datei(vorhanden);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.close();
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  QString zweiteBox;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // Should the dialog ask, its box shows up inside accept(): note it and close both.
    // (With the dialog as its context the timer dies with it.)
    QTimer::singleShot(200, dialog, [&, dialog] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        zweiteBox = box->text();
        box->reject();
        dialog->reject();
      }
    });
    // The cast reaches QDialog::accept, which is public, and its virtual call runs QFileDialog's
    // protected accept as the "Save" button would.
    static_cast<QDialog*>(dialog)->accept();
  });
  const auto wahl =
      dialoge.SpeichernUnter({"Modelldatei(*.dam)|*.dam", 1, "dam", vorhanden.toStdString()});
  // zweiteBox stays empty only if no message box was active when the inner timer fired 200 ms
  // later.
  EXPECT_EQ(zweiteBox, QString());
  ASSERT_TRUE(wahl.has_value());
  EXPECT_EQ(wahl->pfad, vorhanden.toStdString());
}

TEST(EchteDialoge, SaveDialogHonoursFilterIndexPresetNameAndDefaultSuffix) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows zeigt seinen eigenen Dateidialog, kein Qt-Fenster";
#endif
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  QStringList filter;
  QString gewaehlterFilter;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filter = dialog->nameFilters();
    gewaehlterFilter = dialog->selectedNameFilter();
    static_cast<QDialog*>(dialog)->accept();
  });
  const auto wahl = dialoge.SpeichernUnter({"Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*", 2,
                                            "dam", (ordner.path() + "/segler").toStdString()});
  EXPECT_EQ(filter, (QStringList{"Modelldatei (*.dam)", "Alle Dateien (*.*)"}));
  EXPECT_EQ(gewaehlterFilter, "Alle Dateien (*.*)");
  ASSERT_TRUE(wahl.has_value());
  EXPECT_EQ(wahl->pfad, (ordner.path() + "/segler.dam").toStdString());
  EXPECT_EQ(wahl->filterIndex, 2);
}

}  // namespace
}  // namespace tarolin::testing
