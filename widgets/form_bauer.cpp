/*
 * Lays out a tool window's form row by row in one grid. Each call creates widgets parented to the
 * window and places them at the current row. Items across the whole row advance the row
 * themselves, while Feld and Ergebnis leave that to the caller through NaechsteZeile, so both
 * sides of one row can be filled first. Every German text passes through the translation lookup
 * before it is shown or used as an accessible name.
 */
#include "widgets/form_bauer.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "language/uebersetzung.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

constexpr int kFeldBreite = 80;  // px of a number field

// The forms' texts are German; they are shown in the user's language.
QString Sprache(const QString& deutsch) {
  return Uebersetzt(deutsch.toStdString());
}

QStringList Sprache(const QStringList& deutsch) {
  QStringList texte;
  for (const QString& text : deutsch) texte << Sprache(text);
  return texte;
}

}  // namespace

FormBauer::FormBauer(QWidget* fenster, int spalten)
    : fenster_(fenster), raster_(new QGridLayout), spalten_(spalten) {
  raster_->setHorizontalSpacing(8);
  raster_->setVerticalSpacing(6);
  // Only the last column stretches, so fields keep their width and extra room goes to the right;
  // spalten must be at least 1.
  raster_->setColumnStretch(spalten - 1, 1);
}

void FormBauer::Zeilenweit(QWidget* w) {
  // Spans every column and then advances the row, so each heading, sentence, message or table gets
  // a row of its own.
  raster_->addWidget(w, zeile_++, 0, 1, spalten_);
}

QLabel* FormBauer::Ueberschrift(const QString& text) {
  auto* label = new QLabel(Sprache(text), fenster_);
  QFont schrift = Fensterschrift(13);
  schrift.setUnderline(true);
  label->setFont(schrift);
  Farbe(label, QPalette::WindowText, QColor(kBlau));
  Zeilenweit(label);
  return label;
}

QLabel* FormBauer::Satz(const QString& text) {
  auto* label = new QLabel(Sprache(text), fenster_);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  Zeilenweit(label);
  return label;
}

ZahlenFeld* FormBauer::Feld(const QString& deutsch, int seite, const QString& einheit,
                            const std::function<void()>& geaendert) {
  const QString name = Sprache(deutsch);
  auto* titel = new QLabel(name + QChar(':'), fenster_);
  auto* edit = new ZahlenFeld(name, fenster_);
  edit->setFixedWidth(kFeldBreite);
  titel->setBuddy(edit);
  // Side times three gives the first column: side 1 puts the caption in column 3, the field in 4
  // and the unit in 5.
  raster_->addWidget(titel, zeile_, 3 * seite);
  raster_->addWidget(edit, zeile_, 3 * seite + 1);
  raster_->addWidget(new QLabel(einheit, fenster_), zeile_, 3 * seite + 2);
  // The window is the connection's context, so the callback is dropped when the window is
  // destroyed.
  if (geaendert) QObject::connect(edit, &ZahlenFeld::textChanged, fenster_, geaendert);
  return edit;
}

ErgebnisFeld* FormBauer::Ergebnis(const QString& name, int seite, int breite) {
  auto* wert = new ErgebnisFeld(name, fenster_);
  wert->setWordWrap(true);
  raster_->addWidget(wert->Beschriftung(), zeile_, 3 * seite);
  // With the default width of 2, the value also covers the unit column, because its text carries
  // the unit.
  raster_->addWidget(wert, zeile_, 3 * seite + 1, 1, breite);
  return wert;
}

QLabel* FormBauer::Meldung(const QString& name, bool platzHalten) {
  auto* label = new QLabel(fenster_);
  label->setAccessibleName(Sprache(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Reserves two lines at the 10 px face, so the rows below do not shift when a message appears.
  if (platzHalten)
    label->setMinimumHeight(2 * QFontMetrics(Fensterschrift(10)).lineSpacing());
  else
    label->setVisible(false);
  // Stored on the label because the static Melden has no other way to know whether an empty line
  // should be hidden.
  label->setProperty("platzHalten", platzHalten);
  Zeilenweit(label);
  return label;
}

void FormBauer::Melden(QLabel* meldung, const QString& deutsch, bool fehler) {
  const QString text = Sprache(deutsch);
  meldung->setText(text);
  meldung->setAccessibleDescription(text);
  Farbe(meldung, QPalette::WindowText, fehler ? QColor(kRot) : QColor(Qt::black));
  // A line that holds its place stays visible when empty; any other line is shown only while it
  // has text.
  if (!meldung->property("platzHalten").toBool()) meldung->setVisible(!text.isEmpty());
}

QTableWidget* FormBauer::Tabelle(const QString& name, const QStringList& deutscheZeilenNamen,
                                 const QStringList& deutscherSpaltenKopf,
                                 const QStringList& deutscheSprechendeZeilen,
                                 const QStringList& deutscheSprechendeSpalten,
                                 const QString& breitesterWert) {
  const QStringList zeilenNamen = Sprache(deutscheZeilenNamen);
  const QStringList spaltenKopf = Sprache(deutscherSpaltenKopf);
  const QStringList sprechendeZeilen = Sprache(deutscheSprechendeZeilen);
  const QStringList sprechendeSpalten = Sprache(deutscheSprechendeSpalten);
  const int zeilen = static_cast<int>(zeilenNamen.size());
  // One column more than the header texts, because column 0 holds the row names.
  const int spalten = static_cast<int>(spaltenKopf.size()) + 1;
  auto* tabelle = new QTableWidget(zeilen, spalten, fenster_);
  tabelle->setAccessibleName(Sprache(name));
  tabelle->horizontalHeader()->hide();
  tabelle->verticalHeader()->hide();
  tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle->setSelectionMode(QAbstractItemView::NoSelection);
  tabelle->setFocusPolicy(Qt::TabFocus);
  tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QFontMetrics fm(Fensterschrift(10));
  // Row height is the 10 px face's height plus 8 px of padding.
  const int hoehe = fm.height() + 8;
  int namenBreite = 0;
  for (const QString& n : zeilenNamen) namenBreite = std::max(namenBreite, fm.horizontalAdvance(n));
  for (int r = 0; r < zeilen; ++r) tabelle->setRowHeight(r, hoehe);
  tabelle->setColumnWidth(0, namenBreite + 12);
  for (int c = 1; c < spalten; ++c)
    tabelle->setColumnWidth(c, fm.horizontalAdvance(breitesterWert) + 10);
  for (int r = 0; r < zeilen; ++r)
    for (int c = 0; c < spalten; ++c) {
      auto* zelle = new QTableWidgetItem;
      zelle->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                     : Qt::AlignRight | Qt::AlignVCenter);
      // Row 0 and column 0 are the fixed header cells, which get the silver background.
      if (r == 0 || c == 0) zelle->setBackground(QColor(kSilber));
      tabelle->setItem(r, c, zelle);
    }
  // The headers stay hidden but still name each cell for a screen reader.
  tabelle->setHorizontalHeaderLabels(sprechendeSpalten);
  tabelle->setVerticalHeaderLabels(sprechendeZeilen);
  for (int r = 0; r < zeilen; ++r) tabelle->item(r, 0)->setText(zeilenNamen[r]);
  // Row 0 of the names' column holds zeilenNamen[0], and the rest of row 0 holds the column heads.
  for (int c = 1; c < spalten; ++c) tabelle->item(0, c)->setText(spaltenKopf[c - 1]);
  int breite = 2 * tabelle->frameWidth();
  for (int c = 0; c < spalten; ++c) breite += tabelle->columnWidth(c);
  // Scroll bars are off, so the size must fit every cell. For example, 60 px names and two columns
  // with a 40 px widest value give 72 + 50 + 50 px plus two frame widths.
  tabelle->setFixedSize(breite, zeilen * hoehe + 2 * tabelle->frameWidth());
  // With no current cell, tabbing into the table does not mark any cell.
  tabelle->setCurrentCell(-1, -1);
  Zeilenweit(tabelle);
  return tabelle;
}

}  // namespace tarolin
