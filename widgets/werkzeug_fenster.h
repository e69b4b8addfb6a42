// The base of every window beyond the main window: a non-modal window of its own that opens
// beside the main window (its parent's window) and later where it was last, and that Escape
// closes (it keeps its contents for the next opening).
//
// Placement the first time: on the side of the main window with more room, narrowed to that
// room down to the window's minimum size; where neither side has room for it, over the main
// window, but clear of the part it must keep in sight (Freihalten: in the main window the
// inputs and "Rechnen") as far as the screen allows, i.e. over the results. The height is the
// window's own, at most the screen's, level with the main window's top where it fits.
#pragma once

#include <QRect>
#include <QWidget>

namespace tarolin {

class WerkzeugFenster : public QWidget {
 public:
  explicit WerkzeugFenster(QWidget* parent = nullptr);

  // Shows the window, or brings it to the front when it is open already.
  void Zeigen();

  // The part of the main window, in the main window's own coordinates, that this window leaves
  // uncovered when it must stand over it; by default the whole main window.
  void Freihalten(const QRect& imHauptfenster) { freihalten_ = imHauptfenster; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void NebenDasHauptfenster();

  QRect freihalten_;
  bool platziert_ = false;
};

}  // namespace tarolin
