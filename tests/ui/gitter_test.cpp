// The grid's own cell painting against the style's: pixel for pixel the same picture, for
// captions, plain and selected cells, umlauts, a text too wide for its cell and an empty cell.
#include <gtest/gtest.h>

#include <QImage>
#include <QStyledItemDelegate>

#include "ui/gitter.h"

namespace tarolin {
namespace {

QImage Bild(QWidget& w) {
  return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(Gitter, PaintsItsCellsExactlyAsTheStyleDoes) {
#ifdef _WIN32
  GTEST_SKIP() << "die Zellen sind nach dem Fusion-Stil gemalt, Windows hat einen eigenen";
#endif
  Gitter gitter(QStringLiteral("Probe"), 4, 4, 1, nullptr);
  gitter.resize(330, 90);
  for (int col = 0; col < 4; ++col) gitter.setColumnWidth(col, col == 3 ? 40 : 100);
  const char* texte[4][4] = {
      {"", "Spannweite", "Tiefe", "Pfeilung"},
      {"Wurzel", "-----", "250", "0"},
      {"Knick 1", "2400.5", "Flügel Ärger ß", "Eine viel zu lange Beschriftung"},
      {"Spitze", "", "-0.08", "12"},
  };
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) gitter.SetZelle(col, row, QString::fromUtf8(texte[row][col]));
  gitter.show();

  const std::optional<Auswahl> auswahlen[] = {std::nullopt, Auswahl{1, 2, 3, 3},
                                              Auswahl{2, 1, 2, 1}};
  for (const auto& auswahl : auswahlen) {
    gitter.SetMarkierung(auswahl);
    for (bool fokus : {false, true}) {
      if (fokus) gitter.setCurrentCell(2, 2);
      gitter.setFocus();
      const QImage eigen = Bild(gitter);
      QAbstractItemDelegate* eigenerDelegate = gitter.itemDelegate();
      QStyledItemDelegate stil;
      gitter.setItemDelegate(&stil);
      const QImage vomStil = Bild(gitter);
      gitter.setItemDelegate(eigenerDelegate);
      EXPECT_EQ(eigen, vomStil) << "selection " << auswahl.has_value() << ", focus " << fokus;
    }
  }
}

}  // namespace
}  // namespace tarolin
