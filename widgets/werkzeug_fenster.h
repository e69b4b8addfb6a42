// The base of every window beyond the main window: a non-modal window of its own that opens
// beside the main window (its parent's window) and later where it was last, and that Escape
// closes (it keeps its contents for the next opening).
//
// Its contents stand on Inhalt(), inside a scroll area: a screen that gives the window less room
// than its contents need shows them in full all the same, scrolled, and a window whose
// contents grow (longer texts) keeps its size and place.
//
// Placement the first time: on the side of the main window with more room, narrowed to that
// room down to the contents' minimum size; where neither side has room for them, over the main
// window, right of the part it must keep in sight (Freihalten: in the main window the inputs
// and "Rechnen"), narrowed to the room there and scrolled, down to kKleinsteBreite; where not
// even that is left, over the kept part at the contents' minimum size, as far right as the
// screen allows. The height is the window's own, at most the screen's (scrolled), level with
// the main window's top where it fits.
#pragma once

#include <QRect>
#include <QWidget>

class QScrollArea;

namespace tarolin {

class WerkzeugFenster : public QWidget {
 public:
  explicit WerkzeugFenster(QWidget* parent = nullptr);

  // Shows the window, or brings it to the front when it is open already.
  void Zeigen();

  // The part of the main window, in the main window's own coordinates, that this window leaves
  // uncovered when it must stand over it; by default the whole main window.
  void Freihalten(const QRect& imHauptfenster) { freihalten_ = imHauptfenster; }

  // The contents' own size, and their least size: the window is at least that large wherever
  // the screen allows, and nothing then scrolls.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The narrowest a tool window is made, scrolled, to stand beside what the main window keeps in
  // sight, px (frame included).
  static constexpr int kKleinsteBreite = 320;

 protected:
  // Where the window's layout and controls go.
  QWidget* Inhalt() const { return inhalt_; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void NebenDasHauptfenster();

  QScrollArea* rolle_;
  QWidget* inhalt_;
  QRect freihalten_;
  bool platziert_ = false;
};

}  // namespace tarolin
