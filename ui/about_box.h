// The Info box: product, version and a short note. Created once, hidden; "Info" shows it
// without blocking the main window, its "OK" button and close box hide it again.
#pragma once

#include <QDialog>
#include <QIcon>

namespace tarolin {

// The program's icon: a model aircraft seen from above with its centre of gravity marked.
QIcon ProgrammSymbol();

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent);

  void Zeigen();  // shows the box, or brings it to the front
  void OKButtonClick() { hide(); }
};

}  // namespace tarolin
