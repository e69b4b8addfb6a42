// The window "Grundriss und Profil": non-modal beside its owner, and "Bild speichern …"
// through the dialogs seam.
#include "view/ansicht_fenster.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "bild_pruefung.h"
#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "lauf/lauf_stand.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/bild_datei.h"
#include "view/farben.h"

namespace tarolin {
namespace {

class AnsichtFensterTest : public ::testing::Test {
 protected:
  AnsichtFensterTest() : fenster(dialoge, lauf, &haupt) {
    MemoryApp app;
    testing::ZweiTrapezModell(app.form);
    app.Ausfuehren(Button1MouseDown);
    lauf.Veroeffentlichen(app.zustand.grundriss);
  }

  void SpeichernKlicken(std::optional<DateiWahl> antwort) {
    dialoge.antworten.push_back(std::move(antwort));
    auto* knopf = fenster.findChild<QPushButton*>("BildSpeichern");
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), QString::fromUtf8("Bild speichern \u2026"));
    QTest::mouseClick(knopf, Qt::LeftButton);
  }

  QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }

  QTemporaryDir ordner;
  RecordingDialogs dialoge;
  LaufStand lauf;
  QWidget haupt;
  AnsichtFenster fenster;
};

TEST_F(AnsichtFensterTest, OpensAsItsOwnNonModalWindowWithBothViews) {
  haupt.show();
  fenster.Zeigen();
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_TRUE(fenster.isWindow());
  EXPECT_EQ(fenster.windowModality(), Qt::NonModal);
  EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("Grundriss und Profil"));
  EXPECT_TRUE(haupt.isEnabled());
  auto* seiten = fenster.findChild<QTabWidget*>();
  ASSERT_TRUE(seiten);
  ASSERT_EQ(seiten->count(), 2);
  EXPECT_EQ(seiten->tabText(0), QString::fromUtf8("Grundriss"));
  EXPECT_EQ(seiten->tabText(1), QString::fromUtf8("Profil"));

  // What the window shows is the drawing of the page in front, at the page's size.
  const QImage grundriss = fenster.Bild();
  testing::Ablegen(grundriss, "fenster_grundriss");
  EXPECT_EQ(grundriss.size(), seiten->currentWidget()->size());
  EXPECT_FALSE(testing::Bereich(grundriss, farben::kLeitwerk).isEmpty());
  seiten->setCurrentIndex(1);
  EXPECT_EQ(fenster.AktuelleSeite(), AnsichtFenster::Seite::Profil);
  EXPECT_TRUE(testing::Bereich(fenster.Bild(), farben::kLeitwerk).isEmpty());

  // Hidden and shown again, it keeps its drawings.
  fenster.hide();
  fenster.Zeigen();
  seiten->setCurrentIndex(0);
  EXPECT_FALSE(testing::Bereich(fenster.Bild(), farben::kLeitwerk).isEmpty());
}

TEST_F(AnsichtFensterTest, OpensBesideTheMainWindowThenWhereItWasAndEscapeClosesIt) {
  const QRect frei = haupt.screen()->availableGeometry();
  // The main window at the screen's left edge, then at its right edge, leaving room for the
  // view beside it: the view takes the free side and leaves the main window uncovered.
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "main window left" : "main window right");
    AnsichtFenster ansicht(dialoge, lauf, &haupt);
    const int breite = frei.width() - ansicht.minimumSizeHint().width() - 20;
    ASSERT_GT(breite, 10);
    haupt.setGeometry(0, 0, breite, frei.height() / 2);
    if (!links) haupt.move(frei.right() + 1 - haupt.frameGeometry().width(), frei.top());
    haupt.show();
    ansicht.Zeigen();
    const QRect platz = ansicht.frameGeometry();
    EXPECT_FALSE(platz.intersects(haupt.frameGeometry())) << platz.x() << "," << platz.width();
    EXPECT_TRUE(frei.contains(platz)) << platz.x() << "," << platz.width();
    EXPECT_EQ(platz.top(), haupt.frameGeometry().top());
  }

  // Moved by the user, closed with Escape and shown again: where it was.
  haupt.show();
  fenster.Zeigen();
  fenster.move(frei.left() + 17, frei.top() + 23);
  const QPoint verschoben = fenster.pos();
  QTest::keyClick(&fenster, Qt::Key_Escape);
  EXPECT_FALSE(fenster.isVisible());
  fenster.Zeigen();
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_EQ(fenster.pos(), verschoben);
  QTest::keyClick(fenster.findChild<QTabWidget*>(), Qt::Key_Escape);  // from inside, too
  EXPECT_FALSE(fenster.isVisible());
}

TEST_F(AnsichtFensterTest, SavesTheShownViewAsPngOrSvgByExtensionOrChosenFilter) {
  fenster.Zeigen();
  struct Fall {
    const char* datei;
    int filterIndex;
    const char* anfang;  // the first bytes that identify the format
  };
  const Fall faelle[] = {
      {"bild.png", 1, "\x89PNG"},
      {"bild.SVG", 1, "<?xml"},  // the extension wins over the filter
      {"ohne_endung", 2, "<?xml"},
      {"ohne_endung_png", 1, "\x89PNG"},
  };
  for (const auto& f : faelle) {
    const QString pfad = ordner.filePath(f.datei);
    SpeichernKlicken(DateiWahl{pfad.toStdString(), f.filterIndex});
    EXPECT_TRUE(Inhalt(pfad).startsWith(f.anfang)) << f.datei;
  }
  ASSERT_FALSE(dialoge.eintraege.empty());
  const DateiDialog& d = dialoge.eintraege.front().dialog;
  EXPECT_EQ(d.filter, "PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg");
  EXPECT_EQ(d.filterIndex, 1);
  EXPECT_EQ(d.defaultExt, "png");
  EXPECT_EQ(d.dateiName, "Grundriss");
  EXPECT_TRUE(dialoge.Texte(RecordingDialogs::Art::Fehler).empty());

  // The PNG holds the view at twice the screen's pixel density, the SVG its texts as text.
  QImage png;
  ASSERT_TRUE(png.loadFromData(Inhalt(ordner.filePath("bild.png"))));
  EXPECT_EQ(png.size(), fenster.Bild().size() * 2);
  EXPECT_FALSE(testing::Bereich(png, farben::kLeitwerk).isEmpty());
  EXPECT_TRUE(Inhalt(ordner.filePath("bild.SVG")).contains("NP nach Russow: 132.6 mm"));

  fenster.ZeigeSeite(AnsichtFenster::Seite::Profil);
  SpeichernKlicken(DateiWahl{ordner.filePath("profil.svg").toStdString(), 2});
  EXPECT_EQ(dialoge.eintraege.back().dialog.dateiName, "Profil");
  EXPECT_TRUE(Inhalt(ordner.filePath("profil.svg")).contains("Noch kein Profil"));
}

TEST_F(AnsichtFensterTest, CancelWritesNothingAndAFailedWriteIsReportedInGerman) {
  SpeichernKlicken(std::nullopt);
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
  EXPECT_TRUE(dialoge.Texte(RecordingDialogs::Art::Fehler).empty());

  struct Fall {
    QString pfad;
    const char* meldung;
  };
  const Fall faelle[] = {
      {ordner.filePath("fehlt/bild.png"), "Ungültiger Dateiname."},
      {ordner.path(), "Ungültiger Dateiname."},  // a folder, not a file
  };
  for (const auto& f : faelle) {
    dialoge.eintraege.clear();
    SpeichernKlicken(DateiWahl{f.pfad.toStdString(), 1});
    EXPECT_EQ(dialoge.Texte(RecordingDialogs::Art::Fehler), std::vector<std::string>{f.meldung})
        << f.pfad.toStdString();
  }
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

}  // namespace
}  // namespace tarolin
