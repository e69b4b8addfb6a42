// A string grid in the manner of a classic spreadsheet-like grid: fixed caption cells in the
// first row and leading columns (grey, not editable), rows 20 pixels high, no scroll bars, a
// selection that is one rectangle of cells or nothing.
#pragma once

#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "core/form.h"
#include "widgets/text_pruefer.h"

namespace tarolin {

class Gitter : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kZeilenHoehe = 20;

  // `festeSpalten` leading columns and the first row hold captions.
  Gitter(const QString& name, int spalten, int zeilen, int festeSpalten, QWidget* parent);

  // Cells are addressed (column, row), both from 0; outside the grid is std::out_of_range.
  QString Zelle(int col, int row) const;
  void SetZelle(int col, int row, const QString& text);

  // A hidden row takes no space; showing it gives it its height of 20 again.
  bool ZeileSichtbar(int row) const;
  void SetZeileSichtbar(int row, bool sichtbar);

  std::optional<Auswahl> Markierung() const;
  void SetMarkierung(std::optional<Auswahl> auswahl);

  // Filter for every character typed into the grid or its cell editor.
  void SetZeichenFilter(ZeichenFilter filter) { filter_ = std::move(filter); }
  const ZeichenFilter& zeichenFilter() const { return filter_; }
  // Check for the whole text of the cell editor after each edit, typed or pasted.
  void SetTextPruefung(TextPruefung pruefung) { pruefung_ = std::move(pruefung); }
  const TextPruefung& textPruefung() const { return pruefung_; }

  // A cell whose text cannot be typed over (the root's span in the station grids).
  void SetGesperrt(int col, int row);

  // Called by the cell editor when it loses the focus.
  void FokusVerlorenPruefen(Qt::FocusReason grund);

 signals:
  // The keyboard focus has left the grid and its cell editor for another control.
  void verlassen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifiers) override;

 private:
  QTableWidgetItem& Eintrag(int col, int row) const;
  int SpaltenRandBei(const QPoint& pos) const;
  QModelIndex RandZelle(bool erste) const;
  void ZeileVerschieben(int von, int nach);

  int festeSpalten_;
  ZeichenFilter filter_;
  TextPruefung pruefung_;
  int ziehSpalte_ = -1;  // column whose width is being dragged
  int ziehZeile_ = -1;   // row being dragged by its caption cell
};

// Cell editor of a Gitter: a frameless line edit that writes every change into the cell at
// once (so a command reads what is typed even while the editor is open) and runs the grid's
// character filter before the editor sees a key.
class ZellenDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ZellenDelegate(Gitter* gitter);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  // Paints a cell as the style does, but lays out its text only when the text changed: the
  // style would shape it three times on every paint (to measure, to elide, to draw). The
  // current cell with focus, the cell being edited and a text too wide for its cell are left
  // to the style.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  // A cell's text as last laid out: what it was laid out from, and its line's height.
  struct Gesetzt {
    QString text;
    QFont schrift;
    QStaticText statisch;
    qreal breite = 0;
    qreal hoehe = 0;
  };
  const Gesetzt& Setzen(const QModelIndex& index, const QStyleOptionViewItem& option) const;

  Gitter* gitter_;
  mutable std::vector<Gesetzt> gesetzt_;  // per cell, row by row
};

}  // namespace tarolin
