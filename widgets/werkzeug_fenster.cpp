#include "widgets/werkzeug_fenster.h"

#include <algorithm>

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarolin {

WerkzeugFenster::WerkzeugFenster(QWidget* parent)
    : QWidget(parent, Qt::Window), rolle_(new QScrollArea(this)), inhalt_(new QWidget) {
  rolle_->setFrameShape(QFrame::NoFrame);
  rolle_->setWidgetResizable(true);
  rolle_->setWidget(inhalt_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rolle_);
}

QSize WerkzeugFenster::sizeHint() const {
  return inhalt_->sizeHint().expandedTo(minimumSizeHint());
}

QSize WerkzeugFenster::minimumSizeHint() const {
  return inhalt_->minimumSizeHint();
}

void WerkzeugFenster::Zeigen() {
  // Only the first time: afterwards it opens where it was last, also when the user moved it.
  if (!platziert_) NebenDasHauptfenster();
  platziert_ = true;
  show();
  raise();
  activateWindow();
}

void WerkzeugFenster::NebenDasHauptfenster() {
  const QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* bildschirm = haupt ? haupt->screen() : screen();
  if (!haupt || !bildschirm) return;
  // The contents' sizes as they will be shown: styled, and measured anew (a hidden child's
  // change of size does not reach its parent's layout before it is shown).
  ensurePolished();
  for (QWidget* w : inhalt_->findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : inhalt_->findChildren<QLayout*>()) l->invalidate();
  const QRect frei = bildschirm->availableGeometry();
  const QRect neben = haupt->frameGeometry();
  // This window has no frame before it is first shown; it will get one like the main window's.
  const QSize rahmen = neben.size() - haupt->size();
  // The least size at which nothing scrolls.
  const QSize ohneRollen = minimumSize().expandedTo(minimumSizeHint()) + rahmen;
  const QSize aussen = size().expandedTo(minimumSize()) + rahmen;

  const int rechts = frei.right() - neben.right();
  const int links = neben.left() - frei.left();
  const int platz = std::max(rechts, links);
  int breite = aussen.width();
  int x;
  if (platz >= ohneRollen.width()) {
    breite = std::min(breite, platz);
    x = rechts >= links ? neben.right() + 1 : neben.left() - breite;
  } else {
    // Over the main window: right of what must stay in sight, narrowed to the room there (the
    // contents scroll); with less room than kKleinsteBreite it covers some of that part anyway,
    // then at least without scrolling, moved left only as far as the screen's right edge
    // demands.
    const QRect schutz = freihalten_.isValid()
                             ? QRect(haupt->mapToGlobal(freihalten_.topLeft()), freihalten_.size())
                             : neben;
    const int dahinter = frei.right() - schutz.right();
    const int kleinste = std::max(minimumWidth() + rahmen.width(), kKleinsteBreite);
    const int ziel = dahinter >= kleinste ? dahinter : std::max(dahinter, ohneRollen.width());
    breite = std::min({breite, frei.width(), ziel});
    x = std::clamp(schutz.right() + 1, frei.left(), frei.right() + 1 - breite);
  }
  const int hoehe = std::min(aussen.height(), frei.height());
  const int y = std::clamp(neben.top(), frei.top(), frei.bottom() + 1 - hoehe);
  resize(breite - rahmen.width(), hoehe - rahmen.height());
  move(x, y);  // the position of a window is that of its frame
}

void WerkzeugFenster::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tarolin
