/*
 * Implements a spreadsheet-like string grid on QTableWidget and its cell delegate. The constructor
 * gives every cell an item and makes the first row and the leading columns flagless caption cells.
 * All public cell access goes through Eintrag, which checks (column, row) and throws
 * std::out_of_range. Between press, move and release, ziehSpalte_ and ziehZeile_ track two mouse
 * drags: a caption-row border resizes a column, and a column-0 caption cell moves row texts. The
 * delegate's editor writes each edit into the cell at once, filters keys with the grid's
 * ZeichenFilter and reports focus loss to FokusVerlorenPruefen; painting caches each cell's
 * laid-out text.
 */
#include "ui/gitter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

namespace tarolin {

namespace {

const QColor kFesteFarbe(192, 192, 192);  // button face, as the window's background
constexpr int kRandFang = 3;              // pixels either side of a column border that grab it
// Narrowest width a dragged column can get: mouseMoveEvent clamps to it, so dragging left past the
// column's own left edge leaves 4 pixels instead of a zero or negative width.
constexpr int kMinSpalte = 4;

}  // namespace

Gitter::Gitter(const QString& name, int spalten, int zeilen, int festeSpalten, QWidget* parent)
    : QTableWidget(zeilen, spalten, parent), festeSpalten_(festeSpalten) {
  // The object name also goes into Eintrag's out-of-range message, which so tells which grid was
  // addressed.
  setObjectName(name);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Minimum section sizes of 0 let rows and columns take any size set in code, below the style's
  // own minimum; each row is then set to kZeilenHoehe explicitly.
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(kZeilenHoehe);
  horizontalHeader()->setMinimumSectionSize(0);
  // Scroll bars never show; the owner sets the grid's geometry.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Typing a character on the current cell opens the editor with that character, after
  // keyPressEvent has run it through the filter.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // The delegate is parented to the grid, which therefore deletes it.
  setItemDelegate(new ZellenDelegate(this));
  // Tracking delivers mouse moves with no button held, which mouseMoveEvent needs to show the
  // split cursor over a column border.
  viewport()->setMouseTracking(true);

  // The selection stays visible when the window is not active, like the classic grid's.
  QPalette p = palette();
  for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(gruppe, QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(gruppe, QPalette::HighlightedText, Qt::white);
  }
  setPalette(p);

  for (int row = 0; row < zeilen; ++row) {
    setRowHeight(row, kZeilenHoehe);
    for (int col = 0; col < spalten; ++col) {
      auto* zelle = new QTableWidgetItem;
      zelle->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // Row 0 and every column below festeSpalten are captions: with festeSpalten 1 in a 3-column
      // grid, cells (0, r) and (c, 0) are captions and (1..2, 1..) are inputs.
      if (row == 0 || col < festeSpalten) {
        // Caption cells: not current, selectable or editable; Tab passes over them.
        zelle->setFlags(Qt::NoItemFlags);
        zelle->setBackground(kFesteFarbe);
        zelle->setForeground(Qt::black);
      } else {
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
      }
      // Every cell gets an item here, so Eintrag can dereference item() directly and setting a
      // text never has to create one.
      setItem(row, col, zelle);
    }
  }
}

// The single bounds check behind all public accessors; note the (column, row) order against
// QTableWidget's (row, column).
QTableWidgetItem& Gitter::Eintrag(int col, int row) const {
  if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount())
    throw std::out_of_range("Zelle außerhalb des Gitters " + objectName().toStdString());
  return *QTableWidget::item(row, col);
}

QString Gitter::Zelle(int col, int row) const {
  return Eintrag(col, row).text();
}

void Gitter::SetZelle(int col, int row, const QString& text) {
  Eintrag(col, row).setText(text);
}

bool Gitter::ZeileSichtbar(int row) const {
  // Called only for its bounds check, so a bad row throws instead of being answered for a row that
  // does not exist.
  Eintrag(0, row);
  return !isRowHidden(row);
}

void Gitter::SetZeileSichtbar(int row, bool sichtbar) {
  Eintrag(0, row);
  setRowHidden(row, !sichtbar);
  // Showing reapplies the height, so a row shown again is 20 pixels high whatever height it had
  // before.
  if (sichtbar) setRowHeight(row, kZeilenHoehe);
}

// Qt may report several ranges; they merge into their bounding rectangle. Ranges (column 1, row
// 1)-(2, 1) and (3, 2)-(3, 2) give links 1, oben 1, rechts 3, unten 2.
std::optional<Auswahl> Gitter::Markierung() const {
  const auto bereiche = selectedRanges();
  if (bereiche.isEmpty()) return std::nullopt;
  Auswahl a{bereiche[0].leftColumn(), bereiche[0].topRow(), bereiche[0].rightColumn(),
            bereiche[0].bottomRow()};
  for (const auto& b : bereiche) {
    a.links = std::min(a.links, b.leftColumn());
    a.oben = std::min(a.oben, b.topRow());
    a.rechts = std::max(a.rechts, b.rightColumn());
    a.unten = std::max(a.unten, b.bottomRow());
  }
  return a;
}

void Gitter::SetMarkierung(std::optional<Auswahl> auswahl) {
  if (!auswahl) {
    // With nullopt both the selection and the current index are cleared, so afterwards no cell is
    // current.
    selectionModel()->clearSelection();
    selectionModel()->clearCurrentIndex();
    return;
  }
  const Auswahl a = *auswahl;
  // Both corners are checked before anything changes, so a rectangle partly outside the grid
  // throws and leaves the old selection.
  Eintrag(a.links, a.oben);
  Eintrag(a.rechts, a.unten);
  // Corners are normalised with min and max, so an Auswahl with links above rechts or oben above
  // unten selects the same rectangle.
  const QModelIndex oben = model()->index(std::min(a.oben, a.unten), std::min(a.links, a.rechts));
  const QModelIndex unten = model()->index(std::max(a.oben, a.unten), std::max(a.links, a.rechts));
  // ClearAndSelect replaces any earlier selection; select does not move the current index.
  selectionModel()->select(QItemSelection(oben, unten), QItemSelectionModel::ClearAndSelect);
}

void Gitter::SetGesperrt(int col, int row) {
  QTableWidgetItem& zelle = Eintrag(col, row);
  // Only the editable flag goes; the cell stays enabled and selectable, so it can still be current
  // and RandZelle still finds it.
  zelle.setFlags(zelle.flags() & ~Qt::ItemIsEditable);
}

void Gitter::keyPressEvent(QKeyEvent* event) {
  // A discarded character (Enter among them) neither opens nor closes the cell editor.
  if (TasteFiltern(this, event, filter_)) return;
  QTableWidget::keyPressEvent(event);
}

void Gitter::FokusVerlorenPruefen(Qt::FocusReason grund) {
  // Another window coming to the front (a message box, a dialog) is not leaving the grid.
  if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return;
  // Read after the focus has moved, so it names the widget receiving it; a null result, no widget
  // focused, counts as leaving.
  QWidget* neu = QApplication::focusWidget();
  if (neu && (neu == this || isAncestorOf(neu))) return;
  emit verlassen();
}

void Gitter::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  FokusVerlorenPruefen(event->reason());
}

QModelIndex Gitter::moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifiers) {
  const QModelIndex ziel = QTableWidget::moveCursor(aktion, modifiers);
  // Tab and Shift+Tab go round inside the grid: from the last cell on to the first.
  if ((aktion == MoveNext || aktion == MovePrevious) && (!ziel.isValid() || ziel == currentIndex()))
    return RandZelle(aktion == MoveNext);
  return ziel;
}

// The first (or last) cell that can be current: shown, and not a caption.
QModelIndex Gitter::RandZelle(bool erste) const {
  // Cells are scanned in reading order through one flat index: with 4 columns, n = 9 is row 2,
  // column 1. For the last cell the scan runs from the end.
  const int zellen = rowCount() * columnCount();
  for (int i = 0; i < zellen; ++i) {
    const int n = erste ? i : zellen - 1 - i;
    const int row = n / columnCount();
    const int col = n % columnCount();
    // Caption cells have no flags and are skipped; locked cells keep ItemIsEnabled and are found.
    if (!isRowHidden(row) && (Eintrag(col, row).flags() & Qt::ItemIsEnabled))
      return model()->index(row, col);
  }
  // Invalid when every row is hidden or every shown cell is a caption.
  return {};
}

// The column whose right border lies under `pos` in the caption row, or -1.
int Gitter::SpaltenRandBei(const QPoint& pos) const {
  // Only the caption row's height counts, so a pointer in any other row never grabs a border.
  if (pos.y() < 0 || pos.y() >= rowHeight(0)) return -1;
  for (int col = 0; col < columnCount(); ++col) {
    const int rand = columnViewportPosition(col) + columnWidth(col);
    // A border grabs within kRandFang pixels on either side: a border at x 80 takes x 77 to 83.
    // Where two borders lie that close, the lower column wins.
    if (std::abs(pos.x() - rand) <= kRandFang) return col;
  }
  return -1;
}

void Gitter::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // A left press on a border starts a column resize and is kept from the base class, so it
    // neither selects nor starts editing.
    ziehSpalte_ = SpaltenRandBei(pos);
    if (ziehSpalte_ >= 0) return;
    const int row = rowAt(pos.y());
    // A left press on a column-0 caption below row 0 starts a row drag; rowAt gives -1 below the
    // last row, which the check excludes.
    if (columnAt(pos.x()) == 0 && row >= 1) {
      ziehZeile_ = row;
      return;
    }
  }
  QTableWidget::mousePressEvent(event);
}

void Gitter::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (ziehSpalte_ >= 0) {
    // Width follows the pointer from the column's left edge: a column starting at 50 with the
    // pointer at 120 becomes 70 wide, never less than kMinSpalte.
    setColumnWidth(ziehSpalte_,
                   std::max(kMinSpalte, pos.x() - columnViewportPosition(ziehSpalte_)));
    return;
  }
  // During a row drag moves are swallowed, so the base class does not drag out a selection.
  if (ziehZeile_ >= 0) return;
  // The cursor changes only with no button held, so it stays as it is during any drag.
  if (event->buttons() == Qt::NoButton) {
    if (SpaltenRandBei(pos) >= 0) {
      viewport()->setCursor(Qt::SplitHCursor);
    } else {
      viewport()->unsetCursor();
    }
  }
  QTableWidget::mouseMoveEvent(event);
}

void Gitter::mouseReleaseEvent(QMouseEvent* event) {
  if (ziehSpalte_ >= 0) {
    // The width was already set during the moves; release only ends the resize.
    ziehSpalte_ = -1;
    return;
  }
  if (ziehZeile_ >= 0) {
    // The row under the pointer at release is the target; the caption row and a point outside the
    // rows (rowAt -1) move nothing.
    const int nach = rowAt(event->position().toPoint().y());
    if (nach >= 1 && nach != ziehZeile_) ZeileVerschieben(ziehZeile_, nach);
    // Reset in every case, so a later move is not taken as part of this drag.
    ziehZeile_ = -1;
    return;
  }
  QTableWidget::mouseReleaseEvent(event);
}

// Moves the texts of row `von` to row `nach`; the rows between shift by one. Only texts move:
// what the program knows about a position (locked cells, hidden rows) stays with the position.
void Gitter::ZeileVerschieben(int von, int nach) {
  // Shifts one column at a time: dragging row 2 to row 4 puts row 3's text in 2, row 4's in 3 and
  // the dragged text in 4; dragging 4 to 2 moves 3 to 4 and 2 to 3.
  const int schritt = nach > von ? 1 : -1;
  // The loop starts at column 0, so the caption texts of column 0 move with their row.
  for (int col = 0; col < columnCount(); ++col) {
    // Saved before the inner loop overwrites row von.
    const QString gezogen = Zelle(col, von);
    for (int row = von; row != nach; row += schritt) SetZelle(col, row, Zelle(col, row + schritt));
    SetZelle(col, nach, gezogen);
  }
}

ZellenDelegate::ZellenDelegate(Gitter* gitter) : QStyledItemDelegate(gitter), gitter_(gitter) {}

QWidget* ZellenDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
  // The QLineEdit is created on the parent Qt passes in, and Qt destroys it when editing ends.
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  // The validator is made only when a check was set, and belongs to the editor.
  if (gitter_->textPruefung())
    editor->setValidator(new TextPruefer(gitter_->textPruefung(), editor));
  // createEditor is const, but commitData is a signal of the delegate; the cast lets the lambda
  // emit it.
  auto* selbst = const_cast<ZellenDelegate*>(this);
  // Every textEdited emits commitData, so the cell holds the text after each keystroke or paste;
  // textEdited, unlike textChanged, does not fire when the editor is filled on opening.
  connect(editor, &QLineEdit::textEdited, selbst,
          [selbst, editor] { emit selbst->commitData(editor); });
  return editor;
}

const ZellenDelegate::Gesetzt& ZellenDelegate::Setzen(const QModelIndex& index,
                                                      const QStyleOptionViewItem& option) const {
  const std::size_t zellen = static_cast<std::size_t>(gitter_->rowCount()) *
                             static_cast<std::size_t>(gitter_->columnCount());
  // One entry per cell; when rowCount or columnCount changes, the whole cache is emptied and
  // resized, since flat indices then point at other cells.
  if (gesetzt_.size() != zellen) gesetzt_.assign(zellen, {});
  Gesetzt& g =
      gesetzt_[static_cast<std::size_t>(index.row() * gitter_->columnCount() + index.column())];
  // Reused only while text and font are both unchanged; a fresh entry has a null text and is
  // always laid out.
  if (g.text == option.text && g.schrift == option.font && !g.text.isNull()) return g;
  g.text = option.text;
  g.schrift = option.font;
  // Laid out as the style lays out one line: its natural width and the line's height.
  g.statisch = QStaticText(option.text);
  g.statisch.setTextFormat(Qt::PlainText);
  // prepare lays the text out once for this font with no transform; drawStaticText then reuses
  // that layout.
  g.statisch.prepare(QTransform(), option.font);
  g.breite = g.statisch.size().width();
  g.hoehe = g.statisch.size().height();
  return g;
}

void ZellenDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  // The copy is filled from the index first, so the text, features and alignment tested below are
  // the cell's own.
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  const QStyle* stil = widget ? widget->style() : QApplication::style();
  // Inset on each side by the focus frame margin plus one pixel; the fast path draws only a text
  // that fits in what remains.
  const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = opt.rect.adjusted(rand, 0, -rand, 0);
  // The fast path takes only a plain, left-aligned, vertically centred, left-to-right text with no
  // icon, check box or decoration, and not the focused or edited cell.
  const bool einfach = !(opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
                       opt.features == QStyleOptionViewItem::HasDisplay &&
                       (opt.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
                       (opt.displayAlignment & Qt::AlignVertical_Mask) == Qt::AlignVCenter &&
                       opt.direction == Qt::LeftToRight;
  const Gesetzt* g = einfach ? &Setzen(index, opt) : nullptr;
  // A text even one pixel wider than textRect goes to the style, which can elide it.
  if (!g || g->breite > textRect.width()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The style still draws the background and the selection highlight; only the text is drawn here.
  stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
  if (opt.text.isEmpty()) return;
  // Colour group as the style picks it: a disabled item uses Disabled, an enabled item in an
  // inactive window Inactive.
  QPalette::ColorGroup gruppe =
      opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (gruppe == QPalette::Normal && !(opt.state & QStyle::State_Active))
    gruppe = QPalette::Inactive;
  painter->save();
  // Clipped to the cell, so a line taller than the row does not spill into its neighbours.
  painter->setClipRect(opt.rect);
  painter->setPen(opt.palette.color(
      gruppe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(opt.font);
  // Centred as the style centres a line (between top and bottom pixel rows, not sub-rounded).
  const qreal y = (textRect.top() + textRect.bottom() - g->hoehe) / 2.0;
  painter->drawStaticText(QPointF(textRect.x(), y), g->statisch);
  painter->restore();
}

bool ZellenDelegate::eventFilter(QObject* editor, QEvent* event) {
  // The grid's character filter sees each key press before the editor; an event it uses up is not
  // delivered to the line edit.
  if (event->type() == QEvent::KeyPress &&
      TasteFiltern(editor, static_cast<QKeyEvent*>(event), gitter_->zeichenFilter()))
    return true;
  if (event->type() != QEvent::FocusOut) return QStyledItemDelegate::eventFilter(editor, event);
  // The editor hands its text to the cell and closes first; then the grid may drop its
  // selection, which would otherwise close the editor under the delegate's feet.
  const bool erledigt = QStyledItemDelegate::eventFilter(editor, event);
  gitter_->FokusVerlorenPruefen(static_cast<QFocusEvent*>(event)->reason());
  return erledigt;
}

}  // namespace tarolin
